#pragma once
// Development builds only: the cheat menu and its key shortcuts do not exist in a release build.
#if GAME_DEVELOPMENT
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/debug/CheatFunction.h"
#include "tools/CheatSettings.h"

namespace KTN {

// The framework's cheat menu: toggled by F1 or F7 or a drag from the bottom-right to the top-left corner,
// with single cheats bound to keys. It knows nothing of the game.
class BaseCheatManager : public KTNComponent {
public:
    ENGINE_TYPE(BaseCheatManager, KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<BaseCheatManager>& r);

    // Class-wide switch of the key shortcuts; on when the class is first used.
    static bool keysActive();
    static void keysActive(bool value);

    bool Show() const { return show; }
    // Shows or hides the menu and drops any parameter entry in progress.
    void Show(bool value);

    // Runs a cheat without parameters at once; one with parameters opens its parameter entry.
    void Call(const std::shared_ptr<CheatInfo>& cheatInfo);
    // Runs the first registered cheat whose method is `cheatName`; none does nothing.
    void StartCheat(const std::string& cheatName);
    // Runs the last cheat that went through a completed parameter entry again, with the same values.
    static void RepeatLastCheat();

    virtual std::unique_ptr<CallBuilder> GetBuilder(const std::shared_ptr<CheatInfo>& cheatInfo);
    virtual bool ShouldShowCategory(CheatCategory category);

    // Keeps the parameter entry in progress; at its end, a completed call becomes the last one and the
    // entry is dropped. Returns whether the entry ended.
    bool GatherBuilderParameters();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame();
    // The parameter entry in progress takes its value on each pass.
    void OnGuiPass() override;

    bool touchedDown = false;
    std::vector<CheatShortcut> cheatShortcuts;
    glm::vec2 scrollPos{0.0f, 0.0f};
    glm::vec3 menuItemSizeInInch{3.0f, 1.0f, 0.0f};
    bool show = false;
    std::optional<CheatCategory> currentCategory;
    CheatSettings* cheatSettings = nullptr;
    std::unique_ptr<CallBuilder> builder;

private:
    void Toggle();
    bool Disabled() const;
    void RunFromMenuOrKey(const std::shared_ptr<CheatInfo>& cheatInfo);
};

}  // namespace KTN

// The game's cheat manager, made on first need on an object "Cheat" kept across loads.
class CheatManager : public KTN::BaseCheatManager {
public:
    ENGINE_TYPE(CheatManager, KTN::BaseCheatManager)
    static void Reflect(engine::Reflection<CheatManager>& r);

    // The existing cheat manager, else a new one.
    static CheatManager* Instance();
    // Unlocks every level, shop upgrade and phone app.
    static void UnlockAll();

    // The in-level category shows only while a level runs.
    bool ShouldShowCategory(KTN::CheatCategory category) override;
    engine::Routine OnFirstFrame() override;
};
#endif
