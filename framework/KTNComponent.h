#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Transform;
}

namespace KTN {

// Base of most of the game's components: a cached transform, the `Init` routine run on the first frame,
// a set-up check and time-stamped log lines.
class KTNComponent : public engine::Component {
    ENGINE_TYPE(KTNComponent, engine::Component)
    // The transform, looked up once and kept while it is alive.
    engine::Transform* transformCached();

    // Runs `Init` nested, ending when it ends.
    engine::Routine OnFirstFrame() override;
    // Set-up of the subclass; may wait on frames, seconds or conditions. The base ends at once.
    virtual engine::Routine Init();
    // Checks the component's own set-up; overrides call the base.
    virtual void SanityCheck() {}

    // One log line: the time stamp in grey markup, a blank, then the message.
    static void Log(std::string_view message, engine::LogType logType = engine::LogType::Log);
    // Local time as "MM/dd/yyyy hh:mm:ss.fff tt" (12-hour clock, AM or PM).
    static std::string TimeStamp(std::chrono::system_clock::time_point time);

protected:
    KTNComponent() = default;

private:
    engine::Ref<engine::Transform> _transformCached;
};

}  // namespace KTN
