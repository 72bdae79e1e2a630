#pragma once

namespace engine {
class Transform;
}

// The debug and level-design tools (tools/) as the story and the meta game reach them: the tools fill the
// slots when they register their types. An empty slot does nothing and answers none. They hold plain
// functions and no state of a run, so they are process-wide, as the type registry is.
struct ToolsHook {
    // The transform of the scenes' EnvironmentChecker, the object above a level's environment sprites; none
    // without one.
    engine::Transform* (*environment)() = nullptr;
    // Hides the cheat menu (made when missing); development builds only.
    void (*hideCheatMenu)() = nullptr;

    // The slots in use.
    static ToolsHook& Installed();

    engine::Transform* Environment() const { return environment ? environment() : nullptr; }
    void HideCheatMenu() const {
        if (hideCheatMenu) hideCheatMenu();
    }
};
