#include "tools/CheatManager.h"

#if GAME_DEVELOPMENT
#include <stdexcept>

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "framework/StringExtensions.h"
#include "framework/debug/CheatMessages.h"
#include "level/LevelScheduler.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"

namespace KTN {

namespace {
struct CheatKeys {
    bool active = true;
};
// The builder of the last completed call, for RepeatLastCheat.
struct LastBuilder {
    std::unique_ptr<CallBuilder> builder;
};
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
    return engine::RuntimeLocal<CheatKeys>::Get().active;
}

void BaseCheatManager::keysActive(bool value) {
    engine::RuntimeLocal<CheatKeys>::Get().active = value;
}

void BaseCheatManager::Show(bool value) {
    show = value;
    builder.reset();
}

void BaseCheatManager::Toggle() {
    Show(!show);
}

bool BaseCheatManager::Disabled() const {
    return cheatSettings != nullptr && cheatSettings->disableCheat;
}

void BaseCheatManager::Call(const std::shared_ptr<CheatInfo>& cheatInfo) {
    if (!cheatInfo->TakesParameters()) {
        cheatInfo->Execute({});
        return;
    }
    builder = GetBuilder(cheatInfo);
}

void BaseCheatManager::RunFromMenuOrKey(const std::shared_ptr<CheatInfo>& cheatInfo) {
    if (cheatInfo->autoCloseMenu) Show(false);
    Call(cheatInfo);
}

void BaseCheatManager::StartCheat(const std::string& cheatName) {
    for (const std::shared_ptr<CheatInfo>& cheat : CheatSettings::CheatInfos()) {
        if (cheat->label == cheatName) {
            RunFromMenuOrKey(cheat);
            return;
        }
    }
}

void BaseCheatManager::RepeatLastCheat() {
    LastBuilder& last = engine::RuntimeLocal<LastBuilder>::Get();
    if (last.builder)
        last.builder->ExecuteAgain();
    else
        CheatMessages::Display("No previous cheat", 0.0f);
}

std::unique_ptr<CallBuilder> BaseCheatManager::GetBuilder(const std::shared_ptr<CheatInfo>& cheatInfo) {
    return std::make_unique<CallBuilder>(cheatInfo);
}

bool BaseCheatManager::ShouldShowCategory(CheatCategory category) {
    (void)category;
    return true;
}

bool BaseCheatManager::GatherBuilderParameters() {
    if (!builder) return false;
    const glm::vec2 size{menuItemSizeInInch.x, menuItemSizeInInch.y};
    if (!builder->GatherParametersForCall(size)) return false;
    // Only a completed call can be repeated: a cancelled entry would call the method short of values.
    if (builder->Completed()) engine::RuntimeLocal<LastBuilder>::Get().builder = std::move(builder);
    builder.reset();
    return true;
}

void BaseCheatManager::OnEnabled() {
    cheatShortcuts.clear();
    menuItemSizeInInch = {3.0f, 1.0f, 0.0f};
    cheatSettings = CheatSettings::HasAsset() ? CheatSettings::Instance() : nullptr;
    if (!cheatSettings) return;
    menuItemSizeInInch = {cheatSettings->menuItemSizeInInch.x, cheatSettings->menuItemSizeInInch.y, 0.0f};
    CheatSettings::Setup();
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
    const bool releasedTopLeft = input.PointerUp() && p.y > 0.75f * h && p.x < 0.25f * w;
    if (input.PointerDown()) {
        touchedDown = p.y < 0.25f * h && p.x > 0.75f * w;
        if (touchedDown && releasedTopLeft) Toggle();
    } else if (touchedDown && releasedTopLeft) {
        Toggle();
    }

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
        if (cheat->TakesParameters()) break;
    }
}

void BaseCheatManager::OnGuiPass() {
    if (Disabled()) return;
    GatherBuilderParameters();
}

}  // namespace KTN

namespace {
struct RecordedManager {
    engine::Ref<CheatManager> manager;
};
}  // namespace

void CheatManager::Reflect(engine::Reflection<CheatManager>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockAll", &CheatManager::UnlockAll), KTN::CheatCategory::Debug));
}

CheatManager* CheatManager::Instance() {
    RecordedManager& recorded = engine::RuntimeLocal<RecordedManager>::Get();
    if (CheatManager* existing = recorded.manager.Get()) return existing;
    engine::SceneObject* object = engine::SceneObject::Create("Cheat");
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
            return engine::Runtime::Current().FindObjectOfType<LevelScheduler>() != nullptr;
        case KTN::CheatCategory::Time:
        case KTN::CheatCategory::Global:
        case KTN::CheatCategory::Debug:
        case KTN::CheatCategory::Data:
            return true;
    }
    throw std::out_of_range("category");
}

engine::Routine CheatManager::OnFirstFrame() {
    CheatManager* recorded = engine::RuntimeLocal<RecordedManager>::Get().manager.Get();
    if (recorded != nullptr && recorded != this) throw std::logic_error("instance already existing");
    co_await KTNComponent::OnFirstFrame();
}
#endif
