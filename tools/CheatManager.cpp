/*
 * Runs development cheats from an on-screen menu, from key shortcuts or by label. These ways meet
 * in RunFromMenuOrKey, which executes a cheat without parameters at once and otherwise leaves a
 * CallBuilder in builder; OnGuiPass then drives that builder pass after pass until its call is
 * completed, cancelled or failed. While builder is set, it takes the menu's place on screen and
 * holds back the shortcuts. The last completed builder moves to runtime-local storage, where
 * RepeatLastCheat finds it. CheatManager adds the game's own cheats, its builder type, the choice
 * of listed categories and a single instance that outlives scene loads.
 */
#include "tools/CheatManager.h"

#if GAME_DEVELOPMENT
#include <stdexcept>

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/LogCheck.h"
#include "engine/LogViewer.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "framework/StringExtensions.h"
#include "framework/debug/CheatKeys.h"
#include "framework/debug/CheatMessages.h"
#include "level/LevelScheduler.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"
#include "tools/MorvaneCallBuilder.h"

namespace KTN {

namespace {
// The builder of the last completed call, for RepeatLastCheat.
struct LastBuilder {
    std::unique_ptr<CallBuilder> builder;
};
// The menu's look, made on first use: the black of the item frames and the item style.
struct MenuLook {
    const engine::Texture* black = nullptr;
    engine::DebugGui::Style buttonStyle;
    bool styleMade = false;
};
// The order here is the order of the buttons in the category column. A category missing from this
// list gets no button.
constexpr CheatCategory kCategories[] = {CheatCategory::Time, CheatCategory::Global, CheatCategory::InGame,
                                         CheatCategory::Debug, CheatCategory::Data};
}  // namespace

void BaseCheatManager::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("show", show);
}

void BaseCheatManager::Reflect(engine::Reflection<BaseCheatManager>& r) {
    r.Add(Cheat(engine::StaticMethod("RepeatLastCheat", &BaseCheatManager::RepeatLastCheat),
                CheatCategory::Global));
}

bool BaseCheatManager::keysActive() {
    return CheatKeys::Active();
}

void BaseCheatManager::keysActive(bool value) {
    CheatKeys::SetActive(value);
}

// Opening or closing the menu also drops a parameter entry in progress, so code that wants a
// builder must set it after this call.
void BaseCheatManager::Show(bool value) {
    show = value;
    builder.reset();
}

void BaseCheatManager::Toggle() {
    Show(!show);
}

// Without a settings asset the cheats stay enabled; only an asset can switch them off.
bool BaseCheatManager::Disabled() const {
    return cheatSettings != nullptr && cheatSettings->disableCheat;
}

// A cheat with parameters is not run here. Its builder replaces any earlier one and collects the
// values in the following GUI passes.
void BaseCheatManager::Call(const std::shared_ptr<CheatInfo>& cheatInfo) {
    if (!cheatInfo->TakesParameters()) {
        cheatInfo->Execute({});
        return;
    }
    builder = GetBuilder(cheatInfo);
}

void BaseCheatManager::RunFromMenuOrKey(const std::shared_ptr<CheatInfo>& cheatInfo) {
    // The menu is closed before the call, not after it: Show resets builder and would throw away
    // the one that Call has just made.
    if (cheatInfo->autoCloseMenu) Show(false);
    Call(cheatInfo);
}

// Takes the first cheat whose label matches exactly. An unknown name does nothing and reports
// nothing.
void BaseCheatManager::StartCheat(const std::string& cheatName) {
    for (const std::shared_ptr<CheatInfo>& cheat : CheatSettings::CheatInfos()) {
        if (cheat->label == cheatName) {
            RunFromMenuOrKey(cheat);
            return;
        }
    }
}

// Repeats the last call completed through a builder, with the values that builder holds. Cheats
// without parameters never pass through a builder, so they leave the stored call as it is, and
// this cheat can be run from the menu without replacing it.
void BaseCheatManager::RepeatLastCheat() {
    LastBuilder& last = engine::RuntimeLocal<LastBuilder>::Get();
    if (last.builder)
        last.builder->ExecuteAgain();
    else
        CheatMessages::Display("No previous cheat", 0.0f);
}

// Null until a call with parameters has been completed. The storage keeps ownership, and the next
// completed call replaces the builder.
const CallBuilder* BaseCheatManager::lastBuilder() {
    return engine::RuntimeLocal<LastBuilder>::Get().builder.get();
}

std::unique_ptr<CallBuilder> BaseCheatManager::GetBuilder(const std::shared_ptr<CheatInfo>& cheatInfo) {
    return std::make_unique<CallBuilder>(cheatInfo);
}

bool BaseCheatManager::ShouldShowCategory(CheatCategory category) {
    (void)category;
    return true;
}

glm::vec2 BaseCheatManager::MenuOffset() const {
    // Without a settings asset, the asset's default offset.
    return cheatSettings ? cheatSettings->menuItemPosInInch : glm::vec2{150.0f, 0.0f};
}

glm::mat4 BaseCheatManager::GetGUIMatrix() {
    glm::mat4 matrix = engine::DebugGui::Matrix();
    const glm::vec2 offset = MenuOffset();
    // Column 3 of a glm matrix holds the translation. It is overwritten, not added to, so setting
    // the result as the GUI matrix on every pass does not make the menu drift; the rest of the
    // matrix is kept.
    matrix[3][0] = offset.x;
    matrix[3][1] = offset.y;
    return matrix;
}

// Returns the one shared style by reference. DrawRect writes the font and the fixed size of the
// current item into it, and Button and Label draw with it right afterwards, so the style is valid
// for the last measured item only.
engine::DebugGui::Style& BaseCheatManager::ButtonStyle() {
    MenuLook& look = engine::RuntimeLocal<MenuLook>::Get();
    if (!look.styleMade) {
        look.styleMade = true;
        // A copy of the skin's box style, so the changes below leave the skin as it is.
        engine::DebugGui::Style style = engine::DebugGui::CurrentSkin().box;
        style.overflow = true;
        style.richText = true;
        style.alignment = engine::TextAnchor::MiddleCenter;
        style.border = style.padding = style.margin = 0.0f;
        style.background = engine::DebugGui::SolidTexture(engine::Color::white);
        style.textColor = engine::Color::black;
        style.pressedBackground = engine::DebugGui::SolidTexture(engine::Color::black);
        style.pressedTextColor = engine::Color::cyan;
        look.buttonStyle = style;
    }
    return look.buttonStyle;
}

// Reserves the place of one item, paints its black frame and returns the area inside. For 3 by 1
// inches at 100 dpi the item is 300 by 100 pixels and the font starts at 66.
engine::Rect BaseCheatManager::DrawRect(const std::string& label, glm::vec2 sizeInInch) {
    MenuLook& look = engine::RuntimeLocal<MenuLook>::Get();
    if (!look.black) look.black = engine::DebugGui::SolidTexture(engine::Color::black);
    const float dpi = engine::Screen::dpi();
    engine::DebugGui::Style& style = ButtonStyle();
    const int fontSize = static_cast<int>(sizeInInch.y * dpi * 0.66f);
    style.fontSize = fontSize;
    // This changes the skin itself: text fields drawn later take the font size of the last item,
    // before any shrinking to fit its label.
    engine::DebugGui::CurrentSkin().textField.fontSize = fontSize;
    // The shared style still has the fixed width of the item before, so it is cleared to measure
    // the label's natural width.
    style.fixedWidth = 0.0f;
    const float natural = engine::DebugGui::CalcSize(style, label).x;
    const float width = sizeInInch.x * dpi;
    style.fixedWidth = width;
    style.fixedHeight = sizeInInch.y * dpi;
    // A label that is too wide is shrunk in proportion: 600 pixels of text in a 300 pixel item
    // bring the font from 66 down to 33.
    if (natural > width)
        style.fontSize = static_cast<int>(width * static_cast<float>(style.fontSize) / natural);
    engine::Rect rect = engine::DebugGui::GetRect(label, style, width);
    engine::DebugGui::DrawTexture(rect, look.black);
    // One pixel is left free on each side, where the black texture stays visible as the frame.
    return {rect.x + 1.0f, rect.y + 1.0f, rect.width - 2.0f, rect.height - 2.0f};
}

// DrawRect has to run before the draw call, as it also sets up the style used there. Clicks count
// inside the frame only.
bool BaseCheatManager::Button(const std::string& label, glm::vec2 sizeInInch) {
    const engine::Rect rect = DrawRect(label, sizeInInch);
    return engine::DebugGui::Button(rect, label, ButtonStyle());
}

void BaseCheatManager::Label(const std::string& label, glm::vec2 sizeInInch) {
    const engine::Rect rect = DrawRect(label, sizeInInch);
    engine::DebugGui::Label(rect, label, ButtonStyle());
}

// The menu's scroll view: it fills the screen beyond the menu's offset; the bars are as thick as an item
// is high, black with white thumbs.
void BaseCheatManager::BeginMenuScrollView() {
    const float thickness = engine::Screen::dpi() * menuItemSizeInInch.y;
    const engine::DebugGui::Skin& skin = engine::DebugGui::CurrentSkin();
    // The four bar styles are copies, so thickness and colours apply to this view and not to the
    // skin. Each call must be matched by an EndScrollView.
    engine::DebugGui::Style horizontalBar = skin.horizontalScrollbar;
    engine::DebugGui::Style horizontalThumb = skin.horizontalScrollbarThumb;
    engine::DebugGui::Style verticalBar = skin.verticalScrollbar;
    engine::DebugGui::Style verticalThumb = skin.verticalScrollbarThumb;
    horizontalBar.fixedHeight = horizontalThumb.fixedHeight = thickness;
    verticalBar.fixedWidth = verticalThumb.fixedWidth = thickness;
    horizontalBar.background = verticalBar.background = engine::DebugGui::SolidTexture(engine::Color::black);
    horizontalThumb.background = verticalThumb.background =
        engine::DebugGui::SolidTexture(engine::Color::white);
    const glm::vec2 offset = MenuOffset();
    // The position is handed in and stored again on every pass; without that the view would jump
    // back to its old place.
    scrollPos =
        engine::DebugGui::BeginScrollView(scrollPos, static_cast<float>(engine::Screen::width()) - offset.x,
                                          static_cast<float>(engine::Screen::height()) - offset.y,
                                          horizontalBar, verticalBar, horizontalThumb, verticalThumb);
}

void BaseCheatManager::DrawCategoryColumn() {
    const glm::vec2 size = ItemSize();
    engine::DebugGui::BeginVertical();
    for (const CheatCategory category : kCategories) {
        if (!ShouldShowCategory(category)) continue;
        if (Button(CheatCategoryName(category), size)) {
            // A click on the open category closes it, which leaves no cheat column; a click on
            // another one switches over.
            if (currentCategory == category)
                currentCategory.reset();
            else
                currentCategory = category;
        }
    }
    engine::DebugGui::BeginHorizontal();
    // Both buttons use the same factor, so one undoes the other: 3 inches become 3.15 and then 3
    // again. Together they are as wide as one item.
    if (Button("+", {size.x / 2.0f, size.y})) menuItemSizeInInch *= 1.05f;
    if (Button("-", {size.x / 2.0f, size.y})) menuItemSizeInInch /= 1.05f;
    engine::DebugGui::EndHorizontal();
    engine::DebugGui::EndVertical();
}

// Needs a chosen category, since currentCategory is dereferenced without a test; OnGuiPass checks
// it before the call.
void BaseCheatManager::DrawCheatColumn() {
    const glm::vec2 size = ItemSize();
    engine::DebugGui::BeginVertical();
    const std::vector<std::shared_ptr<CheatInfo>>& cheats = CheatSettings::CheatInfos();
    for (size_t i = 0; i < cheats.size(); ++i) {
        if (cheats[i]->category != *currentCategory) continue;
        if (Button(cheats[i]->GetContent(), size)) {
            // Hold the cheat: running it may rebuild the registry. No further cheat is listed this pass.
            const std::shared_ptr<CheatInfo> cheat = cheats[i];
            RunFromMenuOrKey(cheat);
            break;
        }
    }
    engine::DebugGui::EndVertical();
}

// Returns false while there is no builder or it still waits for values, and true once the entry
// has ended, whether completed, cancelled or failed.
bool BaseCheatManager::GatherBuilderParameters() {
    if (!builder) return false;
    const glm::vec2 size{menuItemSizeInInch.x, menuItemSizeInInch.y};
    try {
        if (!builder->GatherParametersForCall(size)) return false;
    } catch (const std::exception& e) {
        // A cheat that fails ends its entry: kept, it would be called again on every pass.
        engine::Debug::LogError("Cheat " + builder->toBeCalled->label + " failed: " + e.what());
        builder.reset();
        return true;
    }
    // Only a completed call can be repeated: a cancelled entry would call the method short of values.
    if (builder->Completed()) engine::RuntimeLocal<LastBuilder>::Get().builder = std::move(builder);
    // After a completed call the pointer has been moved from and is already empty; for a cancelled
    // entry this is where the builder is destroyed.
    builder.reset();
    return true;
}

void BaseCheatManager::OnEnabled() {
    cheatShortcuts.clear();
    // The size for a run without a settings asset; in that case there are no shortcuts either, but
    // the menu still works.
    menuItemSizeInInch = {3.0f, 1.0f, 0.0f};
    cheatSettings = CheatSettings::HasAsset() ? CheatSettings::Instance() : nullptr;
    if (!cheatSettings) return;
    menuItemSizeInInch = {cheatSettings->menuItemSizeInInch.x, cheatSettings->menuItemSizeInInch.y, 0.0f};
    CheatSettings::Setup();
    // A copy taken after Setup, so the bindings are as Setup leaves them and the manager's own
    // list does not change with the asset's.
    cheatShortcuts = cheatSettings->cheatShortcuts;
    for (const CheatShortcut& binding : cheatShortcuts) {
        if (!binding.cheatInfo) {
            engine::Debug::LogWarning("Shortcut " + binding.name + " (" + binding.key +
                                      ") refers to an unknown function");
        }
    }
}

void BaseCheatManager::OnDisabled() {
    cheatShortcuts.clear();
    cheatSettings = nullptr;
}

void BaseCheatManager::OnFrame() {
    if (Disabled()) return;
    engine::Input& input = engine::Runtime::Current().GetInput();
    const glm::vec2 p = input.PointerPosition();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The corners are a quarter of the screen wide and high. At 1920 by 1080 a drag starts beyond
    // x 1440 and below y 270, and ends before x 480 and above y 810.
    const bool releasedTopLeft = input.PointerUp() && p.y > 0.75f * h && p.x < 0.25f * w;
    if (input.PointerDown()) {
        // Every press sets this anew, so a drag that began elsewhere does not toggle the menu even
        // if it ends in the right corner.
        touchedDown = p.y < 0.25f * h && p.x > 0.75f * w;
        if (touchedDown && releasedTopLeft) Toggle();
    } else if (touchedDown && releasedTopLeft) {
        Toggle();
    }

    // These keys work during a parameter entry too and end it, since Toggle resets builder. Any
    // other key is left to the entry, so typing a value cannot set off a shortcut.
    if (input.GetKeyDown("F1") || input.GetKeyDown("F7"))
        Toggle();
    else if (builder)
        return;

    for (const CheatShortcut& binding : cheatShortcuts) {
        if (!input.GetKeyDown(binding.key)) continue;
        if (!binding.cheatInfo) {
            CheatMessages::Display("Cheat shortcut " + StringExtensions::InBold(binding.key) +
                                       " linked to unknown function " + StringExtensions::InRed(binding.name),
                                   0.0f);
            continue;
        }
        // Hold the cheat: a cheat may rebuild the registry and with it the bindings.
        const std::shared_ptr<CheatInfo> cheat = binding.cheatInfo;
        RunFromMenuOrKey(cheat);
        // The cheat now waits in builder for its values; a second shortcut in the same frame could
        // replace that entry.
        if (cheat->TakesParameters()) break;
    }
}

void BaseCheatManager::OnGuiPass() {
    if (Disabled()) return;
    // Messages are drawn before the matrix is set, so the menu's offset does not move them, and
    // they appear with the menu closed as well.
    CheatMessages::OnGuiPass();
    engine::DebugGui::SetMatrix(GetGUIMatrix());
    if (builder) {
        BeginMenuScrollView();
        // Exceptions derived from std::exception are caught inside, so a failing cheat still
        // reaches the EndScrollView that closes the view.
        GatherBuilderParameters();
        engine::DebugGui::EndScrollView();
    } else if (show) {
        BeginMenuScrollView();
        engine::DebugGui::BeginHorizontal();
        DrawCategoryColumn();
        if (currentCategory) DrawCheatColumn();
        engine::DebugGui::FlexibleSpace();
        engine::DebugGui::EndHorizontal();
        engine::DebugGui::EndScrollView();
    }
}

}  // namespace KTN

namespace {
// The reference is tested before use, so a manager that has been destroyed reads as null and
// Instance makes a new one.
struct RecordedManager {
    engine::Ref<CheatManager> manager;
};
}  // namespace

void CheatManager::Reflect(engine::Reflection<CheatManager>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockAll", &CheatManager::UnlockAll), KTN::CheatCategory::Debug));
    r.Add(KTN::Cheat(engine::StaticMethod("ShowDebugConsole", &CheatManager::ShowDebugConsole),
                     KTN::CheatCategory::Global));
}

void CheatManager::ShowDebugConsole() {
    engine::LogViewer* viewer = engine::Runtime::Current().FindObjectOfType<engine::LogViewer>();
    ENGINE_WARN_IF(viewer == nullptr, "ShowDebugConsole: no log viewer in the scenes");
    viewer->ShowConsole();
}

// The builders made in Call are of this type, so parameter entry for the game's cheats goes
// through MorvaneCallBuilder.
std::unique_ptr<KTN::CallBuilder> CheatManager::GetBuilder(const std::shared_ptr<KTN::CheatInfo>& cheatInfo) {
    return std::make_unique<MorvaneCallBuilder>(cheatInfo);
}

CheatManager* CheatManager::Instance() {
    RecordedManager& recorded = engine::RuntimeLocal<RecordedManager>::Get();
    if (CheatManager* existing = recorded.manager.Get()) return existing;
    engine::SceneObject* object = engine::SceneObject::Create("Cheat");
    // The object has to survive scene loads, or the recorded manager would be lost with the scene
    // it was created in.
    object->KeepAcrossLoads();
    recorded.manager = object->AddComponent<CheatManager>();
    return recorded.manager.Get();
}

void CheatManager::UnlockAll() {
    WorldMapDayButton_UI::UnlockAllLevels();
    UpgradeInfo::UnlockAllShopUpgrades();
}

bool CheatManager::ShouldShowCategory(KTN::CheatCategory category) {
    switch (category) {
        case KTN::CheatCategory::InGame:
            // In-game cheats are listed only while a level scheduler exists. The search runs for
            // each pass that draws the category column, so the button comes and goes with the
            // level.
            return engine::Runtime::Current().FindObjectOfType<LevelScheduler>() != nullptr;
        case KTN::CheatCategory::Time:
        case KTN::CheatCategory::Global:
        case KTN::CheatCategory::Debug:
        case KTN::CheatCategory::Data:
            return true;
    }
    // Reached only by a value that is none of the listed categories. A new category needs a case
    // above, or drawing the menu throws as soon as it is added to kCategories.
    throw std::out_of_range("category");
}

engine::Routine CheatManager::OnFirstFrame() {
    CheatManager* recorded = engine::RuntimeLocal<RecordedManager>::Get().manager.Get();
    // A second manager beside the recorded one is refused on its first frame. The recorded one
    // passes, and so does any manager while none is recorded.
    if (recorded != nullptr && recorded != this) throw std::logic_error("instance already existing");
    co_await KTNComponent::OnFirstFrame();
}
#endif
