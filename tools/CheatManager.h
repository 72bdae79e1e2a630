#pragma once
// Development builds only: the cheat menu and its key shortcuts do not exist in a release build.
#if GAME_DEVELOPMENT
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DebugGui.h"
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
    // The builder of the last completed parameter entry, or none.
    static const CallBuilder* lastBuilder();

    virtual std::unique_ptr<CallBuilder> GetBuilder(const std::shared_ptr<CheatInfo>& cheatInfo);
    // The GUI matrix with its x and y translation set to the menu's offset (the settings asset's
    // menuItemPosInInch, used as pixels; 150, 0 without an asset).
    virtual glm::mat4 GetGUIMatrix();
    virtual bool ShouldShowCategory(CheatCategory category);

    // One menu item of `sizeInInch` for the label: a button (true when clicked) or a label in the button
    // style, framed by one black pixel.
    static bool Button(const std::string& label, glm::vec2 sizeInInch);
    static void Label(const std::string& label, glm::vec2 sizeInInch);
    // Lays the item out: the font follows the item's height and shrinks so a wide label fits its width;
    // fills it black and returns it one pixel smaller on every side.
    static engine::Rect DrawRect(const std::string& label, glm::vec2 sizeInInch);
    // The style of every menu item, made once per runtime.
    static engine::DebugGui::Style& ButtonStyle();

    // Keeps the parameter entry in progress; at its end, a completed call becomes the last one and the
    // entry is dropped. Returns whether the entry ended.
    bool GatherBuilderParameters();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    // Draws the on-screen messages, then the parameter entry in progress or the shown menu.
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
    glm::vec2 MenuOffset() const;
    glm::vec2 ItemSize() const { return {menuItemSizeInInch.x, menuItemSizeInInch.y}; }
    void BeginMenuScrollView();
    void DrawCategoryColumn();
    void DrawCheatColumn();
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
    // Opens the console of the in-game log viewer of the scenes.
    static void ShowDebugConsole();

    // The game's builder, with pickers for its own assets.
    std::unique_ptr<KTN::CallBuilder> GetBuilder(const std::shared_ptr<KTN::CheatInfo>& cheatInfo) override;
    // The in-level category shows only while a level runs.
    bool ShouldShowCategory(KTN::CheatCategory category) override;
    engine::Routine OnFirstFrame() override;
};
#endif
