#pragma once
// Development builds only: the cheat menu and its key shortcuts do not exist in a release build.
#if GAME_DEVELOPMENT
#include <string>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace KTN {

// The framework's cheat menu: shown or hidden, with key shortcuts that can be switched off class-wide.
class BaseCheatManager : public KTNComponent {
public:
    ENGINE_TYPE(BaseCheatManager, KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Class-wide switch of the key shortcuts; on when the class is first used.
    static bool keysActive();
    static void keysActive(bool value);

    bool Show() const { return show; }
    // Shows or hides the menu and drops any parameter entry in progress.
    void Show(bool value);

    bool show = false;
    // A cheat's parameter entry in progress (its cheat's name), or empty.
    std::string builder;
};

}  // namespace KTN

// The game's cheat manager, made on first need on an object "Cheat" kept across loads.
class CheatManager : public KTN::BaseCheatManager {
public:
    ENGINE_TYPE(CheatManager, KTN::BaseCheatManager)

    // The existing cheat manager, else a new one.
    static CheatManager* Instance();
};
#endif
