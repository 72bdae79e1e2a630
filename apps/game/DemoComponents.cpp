/*
 * Logs a greeting, then a timed series of progress reports, and can end the run after the last
 * one. The fields named in Describe drive it: OnCreated uses the message, while OnFirstFrame is a
 * coroutine that waits between reports.
 */
#include "DemoComponents.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

void DemoGreeter::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("message", message);
    visitor.Field("reportEverySeconds", reportEverySeconds);
    visitor.Field("reports", reports);
    visitor.Field("quitWhenDone", quitWhenDone);
}

void DemoGreeter::OnCreated() {
    engine::Debug::Log(fmt::format("{} from {}", message, GetSceneObject()->GetName()));
}

engine::Routine DemoGreeter::OnFirstFrame() {
    // With the defaults this logs three times, a second of waiting before each. A count of zero or
    // less skips the loop and goes straight to the quit check.
    for (int i = 1; i <= reports; ++i) {
        co_await engine::WaitForSeconds{reportEverySeconds};
        engine::Debug::Log(fmt::format("{}: {:.2f} s played, frame {}", GetSceneObject()->GetName(),
                                       engine::Time::TimeSinceStart(), engine::Time::FrameCount()));
    }
    if (quitWhenDone) {
        engine::Debug::Log("Demo finished");
        engine::Runtime::Current().Quit();
    }
}

void RegisterDemoTypes(engine::TypeRegistry& registry) {
    registry.Register<DemoGreeter>();
}
