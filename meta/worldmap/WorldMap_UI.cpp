/*
 * Runs the world map screen. Init starts the music and moves the scroll view to wantedPage; from
 * then on each late frame compares the view's page with displayedPage and, when they differ,
 * starts the routine that fades the title out and back in with the new name. The last played level
 * sits outside the component, as a name in runtime-local state, so its static accessors need no
 * map instance.
 */
#include "meta/worldmap/WorldMap_UI.h"

#include <algorithm>
#include <memory>

#include "app/data/LevelBalancing.h"
#include "app/ui/PopupBaseWindow.h"
#include "app/ui/PopupManager.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/MethodLookup.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/MusicManager.h"
#include "framework/ReflectionExtensions.h"
#include "framework/SavedType.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/ToolsHook.h"

namespace {
struct WorldMapState {
    KTN::SavedString lastSelectedLevelName{"LAST_PLAYED_LEVEL", ""};
};
}  // namespace

void WorldMap_UI::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("titleText", titleText);
    v.Field("titleTransitionSpeed", titleTransitionSpeed);
    v.Field("locationNames", locationNames);
    v.Field("wantedPage", wantedPage);
    v.Field("displayedPage", displayedPage);
}

engine::Routine WorldMap_UI::Init() {
#if GAME_DEVELOPMENT
    ToolsHook::Installed().HideCheatMenu();
#endif
    if (KTN::MusicManager* music = KTN::MusicManager::Instance())
        if (Location* location = Location::GetCurrentLocation()) music->FadeIn(location->locationMusic);
    scrollSnap = GetSceneObject()->GetComponent<engine::ScrollSnap>();
    // Until the lookup above, GotoPage can only record its page in wantedPage; applying it here
    // keeps such an early request from being lost.
    if (engine::ScrollSnap* snap = scrollSnap.Get()) snap->ChangePage(wantedPage);
    KTN::GameEventSystem::Events().pauseChanged.Invoke(false);
    co_await Singleton::Init();
}

LevelBalancing* WorldMap_UI::lastSelectedlevel() {
    const std::string& name = engine::RuntimeLocal<WorldMapState>::Get().lastSelectedLevelName.Value();
    return name.empty() ? nullptr : LevelsManifest::GetLevelByName(name);
}

void WorldMap_UI::lastSelectedlevel(const LevelBalancing* level) {
    engine::RuntimeLocal<WorldMapState>::Get().lastSelectedLevelName.SetValue(level ? level->GetName() : "");
}

void WorldMap_UI::GotoPage(int page) {
    wantedPage = page;
    if (engine::ScrollSnap* snap = scrollSnap.Get()) snap->ChangePage(page);
}

engine::Routine WorldMap_UI::GotoPage(int /*page*/, std::function<void()> onFinished) {
    co_await engine::WaitForSeconds{1.5f};
    if (onFinished) onFinished();
}

void WorldMap_UI::DisplayLocationName() {
    const engine::ScrollSnap* snap = scrollSnap.Get();
    if (snap == nullptr) return;
    const int page = snap->CurrentPage();
    // An unchanged page ends the per-frame check here. displayedPage starts at -1, so page 0 still
    // gets its title on the first pass; with three names, page 3 gives an empty title and one
    // warning, not one per frame.
    if (page == displayedPage) return;
    displayedPage = page;
    std::string title;
    if (page >= 0 && page < static_cast<int>(locationNames.size())) title = locationNames[page];
    if (title.empty())
        engine::Debug::LogWarning(
            "You haven't set enough locations in WorldMap_UI compared to the number of pages you need to "
            "display");
    // A fade still running would go on writing alpha and text beside the new one, so it is stopped
    // first.
    StopAllRoutines();
    StartRoutine(SetTitleText(std::move(title)));
}

// Takes the title by value because the routine outlives the call that started it. The label may be
// destroyed during a wait, so keep is tested after each one.
engine::Routine WorldMap_UI::SetTitleText(std::string title) {
    engine::RichText* label = titleText.Get();
    if (label == nullptr) co_return;
    engine::Ref<engine::RichText> keep = label;
    float alpha = 1.0f;
    // The floor keeps both loops finite for a zero or negative speed. A speed of 0.25 hides the
    // title in four frames and shows the new one in four more.
    const float step = std::max(titleTransitionSpeed, 0.001f);
    // One step at the end of each frame: down to hidden, the new text, then up to shown.
    while (alpha > 0.0f) {
        co_await engine::WaitForEndOfFrame{};
        if (!keep) co_return;
        alpha = std::clamp(alpha - step, 0.0f, 1.0f);
        keep->color.a = alpha;
    }
    keep->text = title;
    while (alpha < 1.0f) {
        co_await engine::WaitForEndOfFrame{};
        if (!keep) co_return;
        alpha = std::clamp(alpha + step, 0.0f, 1.0f);
        keep->color.a = alpha;
    }
}

void WorldMap_UI::Reflect(engine::Reflection<WorldMap_UI>& r) {
    r.Add(engine::Method("OnPauseButtonPressed", &WorldMap_UI::OnPauseButtonPressed));
}

void WorldMap_UI::OnPauseButtonPressed() {
    KTN::GameEventSystem::Events().pauseClicked.Invoke();
    // The menu belongs to the start-up shell: its registered DisableButton is reached by name.
    const std::vector<KTN::PopupBaseWindow*>& open = KTN::PopupManager::stack();
    // The stack is read after the event, so a menu opened by a listener is already at its back;
    // with nothing open there is no button to hide.
    if (open.empty()) return;
    const engine::TypeDescription* integer = engine::TypeRegistry::Global().Description(typeid(int));
    const engine::MethodInfo* disable =
        integer
            ? engine::FindMethod(*open.back(), "DisableButton", engine::Instance | engine::Public, {integer})
            : nullptr;
    if (auto call = KTN::ReflectionExtensions::MakeDelegate<std::function<void(int)>>(disable, open.back()))
        call(0);
}
