#pragma once
#include <deque>
#include <memory>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/TypeInfo.h"

namespace engine {

// The in-game log viewer: while enabled it keeps the last `maxLines` lines of the log for an on-screen
// console (headless, tests read them).
class LogViewer : public Component {
public:
    ENGINE_TYPE(LogViewer, Component)
    LogViewer();
    ~LogViewer() override;
    void Describe(FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    // The kept lines, oldest first (those logged since the last frame included).
    const std::deque<LogLine>& Lines();
    // Opens the on-screen console of the kept lines; it stays open until closed.
    void ShowConsole() { consoleOpen = true; }
    void HideConsole() { consoleOpen = false; }
    bool ConsoleOpen() const { return consoleOpen; }

    int maxLines = 200;

private:
    void Collect();

    std::unique_ptr<LogCapture> capture;
    std::deque<LogLine> kept;
    bool consoleOpen = false;
};

}  // namespace engine
