/*
 * Drives the skip interface from game events and button clicks. Events start delayed routines that
 * reveal the panel, and the hiding handlers stop those routines so that nothing appears late. The
 * cutscene button leads through SkipFade to the director and the cinematicSkipped event, while the
 * dialogue button only raises dialogSkipped. The fade flag, the after-dialogue flag and the
 * current panel live in one SkipState, so the static accessors work without a panel; the remaining
 * state belongs to the component.
 */
#include "story/cinematics/Skip.h"

#include <algorithm>

#include "app/data/ContentBounds.h"
#include "app/effects/CameraGroup.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/PlayableDirector.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/CheatFunction.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
struct SkipState {
    bool fading = false;
    // Starts false, so an overlay dialogue that ends before any intro or outro has started does
    // not bring the panel up.
    bool showSkipAfterDialog = false;
    engine::Ref<Skip> instance;
};
SkipState& State() {
    return engine::RuntimeLocal<SkipState>::Get();
}

constexpr float kShowDelay = 0.5f;
constexpr float kFadeSeconds = 0.5f;
// Seconds the skip controls stay fully transparent after a timeline disables skipping; the fade
// back over kDisableFadeIn follows.
constexpr float kDisableHold = 2.0f;
constexpr float kDisableFadeIn = 1.0f;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(active);
}
// A button is switched through its scene object, so the whole object disappears rather than just
// its click handling.
void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* shown = button.Get()) shown->GetSceneObject()->SetActive(active);
}
}  // namespace

void Skip::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("clickToContinue", clickToContinue);
    visitor.Field("DialogSkipPanel", DialogSkipPanel);
    visitor.Field("disabled", disabled);
    visitor.Field("hideSkipButtonDuration", hideSkipButtonDuration, 0, ContentBounds::kMaxStepMs);
    visitor.Field("MainPanel", MainPanel);
    visitor.Field("showPanel", showPanel);
    visitor.Field("skipButtonCanvasGroup", skipButtonCanvasGroup);
    visitor.Field("SkipCutSceneButton", SkipCutSceneButton);
    visitor.Field("SkipDialogButton", SkipDialogButton);
    visitor.Field("skipScreenTapImage", skipScreenTapImage);
}

Skip* Skip::Instance() {
    return State().instance.Get();
}

bool Skip::Fading() {
    return State().fading;
}

void Skip::Fading(bool value) {
    State().fading = value;
}

bool Skip::ShowSkipAfterDialog() {
    return State().showSkipAfterDialog;
}

void Skip::ShowSkipAfterDialog(bool value) {
    State().showSkipAfterDialog = value;
}

#if GAME_DEVELOPMENT
void Skip::CheatSkip() {
    if (Skip* panel = Instance()) panel->StartRoutine(panel->SkipFade());
}

void Skip::Reflect(engine::Reflection<Skip>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("CheatSkip", &Skip::CheatSkip), KTN::CheatCategory::InGame));
}
#endif

// The panel enabled last becomes the instance. Several events have two handlers on purpose: at
// introFinished, HidePanel closes the panel while SkipEnable resets the flags and the transparency
// for the next showing.
void Skip::OnEnabled() {
    State().instance = this;
    if (engine::Button* button = SkipCutSceneButton.Get())
        button->onClick.AddListener<&Skip::OnSkipCutsceneButtonPressed>(this);
    if (engine::Button* button = SkipDialogButton.Get())
        button->onClick.AddListener<&Skip::OnSkipDialogButtonPressed>(this);
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.introStarted.AddListener(KTN::Listener::Of(this, &Skip::OnCinematicStarted));
    events.introFinished.AddListener(KTN::Listener::Of(this, &Skip::HidePanel));
    events.introFinished.AddListener(KTN::Listener::Of(this, &Skip::SkipEnable));
    events.outroStarted.AddListener(KTN::Listener::Of(this, &Skip::OnCinematicStarted));
    events.outroFinished.AddListener(KTN::Listener::Of(this, &Skip::HidePanel));
    events.tellStoryStarted.AddListener(KTN::Listener::Of(this, &Skip::OnTellStoryStarted));
    events.tellStoryFinished.AddListener(KTN::Listener::Of(this, &Skip::HidePanel));
    events.dialogShown.AddListener(KTN::Listener::Of(this, &Skip::ShowDialogButton));
    events.overlayDialog.AddListener(KTN::Listener::Of(this, &Skip::HideAllPanel));
    events.hideSkipDialogPanel.AddListener(KTN::Listener::Of(this, &Skip::DialogSkipSet));
    events.timelineSkipDisable.AddListener(KTN::Listener::Of(this, &Skip::SkipDisable));
    events.mapQuitSkipEnable.AddListener(KTN::Listener::Of(this, &Skip::HidePanel));
    events.mapQuitSkipEnable.AddListener(KTN::Listener::Of(this, &Skip::EnableBoolsForQuitMap));
    events.restartLevel.AddListener(KTN::Listener::Of(this, &Skip::ShowPanelOnRestartInTimeline));
    events.restartLevel.AddListener(KTN::Listener::Of(this, &Skip::SkipEnable));
    events.animaticStart.AddListener(KTN::Listener::Of(this, &Skip::AnimaticStart));
    events.animaticEnd.AddListener(KTN::Listener::Of(this, &Skip::AnimaticEnd));
}

void Skip::OnDisabled() {
    // This covers the game events only; the button clicks are separate listeners and have to be
    // removed one by one.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    if (engine::Button* button = SkipCutSceneButton.Get())
        button->onClick.RemoveListener<&Skip::OnSkipCutsceneButtonPressed>(this);
    if (engine::Button* button = SkipDialogButton.Get())
        button->onClick.RemoveListener<&Skip::OnSkipDialogButtonPressed>(this);
}

// The after-dialogue flag is set for in-game cinematics as well, although the panel itself is not
// opened for them.
void Skip::OnCinematicStarted(bool inGame) {
    ShowSkipAfterDialog(true);
    if (!inGame) StartRoutine(ShowPanel(true, kShowDelay));
}

// The conditions are tested after the delay, so a change made during the wait still counts. A set
// `disabled` suppresses one showing only, because it is cleared at the end either way. With the
// defaults the panel opens at 0.5 s and the cutscene button at 0.5 + 2500 / 1000 = 3.0 s; with a
// duration of 0 this routine leaves the button hidden.
engine::Routine Skip::ShowPanel(bool showSkip, float showDelay) {
    co_await engine::WaitForSeconds{showDelay};
    if (!disabled && showPanel) {
        SetActive(MainPanel, true);
        SetActive(SkipCutSceneButton, false);
        if (showSkip && hideSkipButtonDuration > 0) StartRoutine(ShowSkipButtonLater());
    }
    disabled = false;
}

engine::Routine Skip::ShowSkipButtonLater() {
    SetActive(SkipCutSceneButton, false);
    co_await engine::WaitForSeconds{static_cast<float>(hideSkipButtonDuration) / 1000.0f};
    SetActive(SkipCutSceneButton, true);
}

// Story-telling timelines open the panel without a delay and without scheduling the cutscene
// button.
void Skip::OnTellStoryStarted() {
    StartRoutine(ShowPanel(false, 0.0f));
}

void Skip::HidePanel() {
    SetActive(SkipCutSceneButton, true);
    SetActive(MainPanel, false);
    // Cancels a ShowPanel or ShowSkipButtonLater that is still waiting; otherwise the panel could
    // open after its cinematic has ended.
    StopAllRoutines();
}

// Undoes what SkipDisableRoutine may have left behind: stopping that routine halfway would keep
// the controls transparent and the dialogue panel hidden, so both are restored here. MainPanel is
// left as it is.
void Skip::SkipEnable() {
    disabled = false;
    showPanel = true;
    if (engine::CanvasGroup* group = skipButtonCanvasGroup.Get()) group->alpha = 1.0f;
    StopAllRoutines();
    SetActive(DialogSkipPanel, true);
}

void Skip::EnableBoolsForQuitMap() {
    SkipEnable();
}

void Skip::ShowPanelOnRestartInTimeline() {
    if (CineDirectorController::CinePlaying()) SetActive(MainPanel, true);
}

// Despite its name, true shows the panel and false hides it. showPanel is stored first, so a
// ShowPanel still waiting obeys it too. When the after-dialogue flag is false, the first call with
// true only sets that flag and leaves the panel hidden; the next one shows it.
void Skip::HideAllPanel(bool show) {
    if (disabled) return;
    showPanel = show;
    if (show && !ShowSkipAfterDialog()) {
        ShowSkipAfterDialog(true);
        return;
    }
    SetActive(MainPanel, show);
}

void Skip::DialogSkipSet(bool hide) {
    SetActive(clickToContinue, !hide);
    // The tap image follows the prompt, so it stops catching taps once the prompt is hidden.
    if (engine::Image* image = skipScreenTapImage.Get()) image->raycastTarget = !hide;
}

void Skip::ShowDialogButton() {
    SetActive(SkipDialogButton, true);
}

void Skip::OnSkipDialogButtonPressed() {
    SetActive(SkipDialogButton, false);
    KTN::GameEventSystem::Events().dialogSkipped.Invoke();
}

void Skip::AnimaticStart() {
    SetActive(SkipCutSceneButton, false);
}

void Skip::AnimaticEnd() {
    SetActive(SkipCutSceneButton, true);
}

void Skip::SkipDisable(bool /*value*/) {
    StartRoutine(SkipDisableRoutine());
}

// Hides the controls by transparency for 2 s, then swaps the panels while they are still invisible
// and fades them in over 1 s.
engine::Routine Skip::SkipDisableRoutine() {
    engine::Ref<engine::CanvasGroup> group = skipButtonCanvasGroup;
    if (group) group->alpha = 0.0f;
    co_await engine::WaitForSeconds{kDisableHold};
    SetActive(SkipDialogButton, false);
    SetActive(MainPanel, true);
    SetActive(DialogSkipPanel, false);
    for (float elapsed = 0.0f; elapsed < kDisableFadeIn;) {
        co_await engine::WaitForNextFrame{};
        elapsed += engine::Time::DeltaTime();
        // Alpha follows the elapsed share, for example 0.25 after 0.25 s. The last frame usually
        // overshoots, say to 1.01, and the clamp keeps alpha at 1.
        if (group) group->alpha = std::min(1.0f, elapsed / kDisableFadeIn);
    }
}

void Skip::OnSkipCutsceneButtonPressed() {
    StartRoutine(SkipFade());
}

// The timeline is stopped only once the fade time has passed, so the cut happens behind black.
// Fading is true for exactly that wait.
engine::Routine Skip::SkipFade() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.destroyTimelineProps.Invoke();
    events.hideSkipDialogPanel.Invoke(false);
    SetActive(MainPanel, false);
    if (CameraGroup* cameras = CameraGroup::Instance()) cameras->FadeCamera(true, kFadeSeconds);
    Fading(true);
    co_await engine::WaitForSeconds{kFadeSeconds};
    Fading(false);
    CineDirectorController* director = CineDirectorController::Instance();
    if (director != nullptr)
        if (engine::PlayableDirector* timeline = director->Director()) timeline->Stop();
    // When a tutorial timeline follows, the skip ends here and cinematicSkipped is not raised.
    // Without a director the event is still raised.
    if (director != nullptr && director->StartTutorialTimeline()) co_return;
    KTN::GameEventSystem::Events().cinematicSkipped.Invoke();
}
