/*
 * Polls the screen's ratio in a routine started by the level-loaded event and turns a notable
 * change into one pass of updates: location flags, top bar, camera zoom, projection, then the
 * event for other listeners. The applied entry is kept in a RuntimeLocal state, not in the
 * component, so code without a ScreenRatio at hand can read it. The start-of-shift event refreshes
 * only the location flags and leaves bar and camera alone.
 */
#include "hud/ScreenRatio.h"

#include <cmath>

#include "app/effects/CameraGroup.h"
#include "app/ui/PopupManager.h"
#include "characters/PlaneProj.h"
#include "engine/Camera.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "hud/GameBarUI.h"
#include "level/LevelScheduler.h"

namespace {
struct ScreenRatioState {
    ApplicationParameters::sScreenRatio current;
};
}  // namespace

ApplicationParameters::sScreenRatio& ScreenRatio::CurrentRatio() {
    return engine::RuntimeLocal<ScreenRatioState>::Get().current;
}

void ScreenRatio::OnCreated() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.levelLoaded.AddListener(KTN::Listener::Of(this, &ScreenRatio::OnLevelLoaded));
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ScreenRatio::OnStartOfShift));
}

void ScreenRatio::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

engine::Routine ScreenRatio::Init() {
    screenRatio = CameraGroup::MeasureRatio();
    co_return;
}

// The main camera's rig is preferred and CameraGroup::Instance() is the last resort. A failed
// lookup is not remembered, so the next call searches again, and callers must accept null.
CameraGroup* ScreenRatio::cameraGroup() {
    if (!_cameraGroup)
        if (engine::Camera* camera = PlaneProj::GetMainCamera())
            _cameraGroup = camera->GetComponent<CameraGroup>();
    if (!_cameraGroup) _cameraGroup = CameraGroup::Instance();
    return _cameraGroup.Get();
}

void ScreenRatio::OnLevelLoaded(LevelComposition*) {
    // One watch at a time; a new level starts it again so that its first pass runs now.
    watch.Stop();
    watch = StartRoutine(WatchRatio());
}

void ScreenRatio::OnStartOfShift(LevelComposition*) {
    LocationChecker();
}

engine::Routine ScreenRatio::WatchRatio() {
    while (true) {
        screenRatio = CameraGroup::MeasureRatio();
        // The comparison is with the ratio last acted on, not the last one measured, so slow drift
        // adds up: after acting on 1.770, a reading of 1.775 is ignored but 1.782 counts. The
        // initial -1 makes the first measurement of a real screen count as a change.
        if (std::fabs(previousScreenRatio - screenRatio) > 0.01f) {
            previousScreenRatio = screenRatio;
            if (const ApplicationParameters* parameters = ApplicationParameters::Instance())
                OnRatioChange(parameters->NearestRatio(screenRatio));
        }
        co_await engine::WaitForSeconds{0.3f};
    }
}

void ScreenRatio::OnRatioChange(const ApplicationParameters::sScreenRatio& newRatio) {
    LocationChecker();
    // Templates are compared by address. The old bar is closed before the new one opens, and an
    // entry without a template leaves no bar.
    if (newRatio.barTemplate != currentBarTemplate) {
        if (GameBarUI* bar = currentBar.Get()) bar->ForceClose();
        currentBarTemplate = newRatio.barTemplate;
        currentBar = currentBarTemplate
                         ? KTN::PopupManager::PopWindow<GameBarUI>(currentBarTemplate, false, false, "", true)
                         : nullptr;
    }
    if (CameraGroup* rig = cameraGroup()) rig->SetOrthographicSize(newRatio.cameraZoom);
    if (PlaneProj* projection = PlaneProj::Instance()) {
        projection->Setup();
        projection->SetAllPositions();
    }
    KTN::GameEventSystem::Events().ratioChanged.Invoke();
    CurrentRatio() = newRatio;
}

bool ScreenRatio::CheckScene(std::string_view sceneName) {
    const engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i)
        if (const engine::Scene* scene = scenes.GetSceneAt(i); scene && scene->name == sceneName) return true;
    return false;
}

void ScreenRatio::LocationChecker() {
    LevelScheduler* scheduler = LevelScheduler::Instance();
    if (!scheduler) return;
    // Both flags are cleared first so that nothing remains from an earlier level. With both scenes
    // loaded the bar wins, and with neither both stay false.
    scheduler->IsBar = false;
    scheduler->IsOffice = false;
    if (CheckScene("ZEV_MVP_Bar"))
        scheduler->IsBar = true;
    else if (CheckScene("Office"))
        scheduler->IsOffice = true;
}
