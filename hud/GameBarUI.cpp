/*
 * Turns level events into what the top bar shows. OnEnabled subscribes the handlers; levelReady
 * fills the bar in for the level, starts the clock and opens it, and leaving the level stops the
 * clock and closes it. While `updateClock` is set, OnFrame reads the level progress from the
 * scheduler and moves hand and ring. Pausing goes through the pauseClicked event: Escape, lost
 * focus and an application pause can raise it, and PauseClick answers it. Cinematics change only
 * the alpha, so `opened` stays true while the bar is invisible.
 */
#include "hud/GameBarUI.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/data/LevelBalancing.h"
#include "app/ui/PauseMenuHook.h"
#include "app/ui/TimeManager.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "hud/ResultScreenPopup.h"
#include "hud/ScoreBar_UI.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/ScoreSystem.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/CinematicsHolder.h"

// smcMeter, updateClock and opened are left out: they are run-time state that the methods below
// set.
void GameBarUI::Describe(engine::FieldVisitor& v) {
    BaseWindow::Describe(v);
    v.Field("scoreBar", scoreBar);
    v.Field("clockImage", clockImage);
    v.Field("clockPointer", clockPointer);
    v.Field("blinkingAtPercentage", blinkingAtPercentage);
    v.Field("blinkSpeed", blinkSpeed);
    v.Field("blinkFactor", blinkFactor);
    v.Field("blinkColor", blinkColor);
    v.Field("normalColor", normalColor);
    v.Field("storyLevelBackground", storyLevelBackground);
    v.Field("challengeLevelBackground", challengeLevelBackground);
    v.Field("mouse", mouse);
    v.Field("levelText", levelText);
    v.Field("smcMeterHolder", smcMeterHolder);
    v.Field("smcMeterTemplate", smcMeterTemplate);
}

void GameBarUI::OnCreated() {
    BaseWindow::OnCreated();
    updateClock = false;
}

// OnDisabled undoes these subscriptions, so a bar that is switched off and on again does not get
// an event twice. levelLeft has two handlers, one for the clock and one for closing.
void GameBarUI::OnEnabled() {
    BaseWindow::OnEnabled();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.scoreChanged.AddListener(KTN::Listener::Of(this, &GameBarUI::OnScoreChanged));
    events.levelReady.AddListener(KTN::Listener::Of(this, &GameBarUI::OnStartOfService));
    events.endOfShift.AddListener(KTN::Listener::Of(this, &GameBarUI::ResetClock));
    events.levelFinished.AddListener(KTN::Listener::Of(this, &GameBarUI::ResetClock));
    events.levelLeft.AddListener(KTN::Listener::Of(this, &GameBarUI::ResetClock));
    events.levelLeft.AddListener(KTN::Listener::Of(this, &GameBarUI::CloseGameUI));
    events.mouseFound.AddListener(KTN::Listener::Of(this, &GameBarUI::OnMouseFound));
    events.pauseClicked.AddListener(KTN::Listener::Of(this, &GameBarUI::PauseClick));
    events.introStarted.AddListener(KTN::Listener::Of(this, &GameBarUI::HideIfNotTutorial));
    events.introFinished.AddListener(KTN::Listener::Of(this, &GameBarUI::ShowUi));
    events.tutorialAfterTimelineStarted.AddListener(KTN::Listener::Of(this, &GameBarUI::ShowUi));
    events.tellStoryFinished.AddListener(KTN::Listener::Of(this, &GameBarUI::ShowUi));
    events.outroStarted.AddListener(KTN::Listener::Of(this, &GameBarUI::OnCinematicStarted));
}

void GameBarUI::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    BaseWindow::OnDisabled();
}

void GameBarUI::OnScoreChanged(int score) {
    if (ScoreBar_UI* bar = scoreBar.Get()) bar->AnimateForScore(score);
}

// Sets the bar up for the level. A game intro returns before anything changes, so it does not open
// the bar. Without a composition or balancing the level counts as a normal one: the text shows 0,
// and the backgrounds, the mouse icon and the meter stay as they are.
void GameBarUI::OnStartOfService(LevelComposition* composition) {
    LevelBalancing* balancing = composition ? composition->balancing : nullptr;
    if (balancing && balancing->isGameIntro) return;
    updateClock = true;
    const bool challenge = balancing && balancing->isChallenge;
    if (challenge) {
        if (engine::SceneObject* story = storyLevelBackground.Get()) story->SetActive(false);
        if (engine::SceneObject* background = challengeLevelBackground.Get()) background->SetActive(true);
    }
    // A challenge hides the mouse icon even if its balancing has a mouse; another level hides it
    // only without one.
    if (challenge || (balancing && !balancing->hasMouse))
        if (engine::SceneObject* icon = mouse.Get()) icon->SetActive(false);
    // The clock reads its progress from the scheduler, so levelReady must not be raised before one
    // exists.
    if (!LevelScheduler::Instance()) throw std::runtime_error("GameBarUI created before level creation");
    if (ScoreBar_UI* bar = scoreBar.Get()) bar->InitWithBalancing(balancing);
    if (balancing && balancing->uiVisibility.smcMeter && smcMeterTemplate && smcMeterHolder) {
        engine::SceneObject* meter = engine::Instantiate(smcMeterTemplate, smcMeterHolder.Get());
        meter->GetTransform()->localPosition = glm::vec3(0.0f);
        smcMeter = meter;
    }
    if (engine::TextGraphic* text = levelText.Get())
        text->text = std::to_string(balancing ? balancing->levelNumber : 0);
    if (clockImage && clockPointer) ResetPointer();
    Open();
    opened = true;
}

// The quaternion is given w first, so this is the identity: the hand's place at progress 0.
void GameBarUI::ResetPointer() {
    if (engine::Image* pointer = clockPointer.Get())
        pointer->GetTransform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// The ring is optional, but it fills only together with a hand: without `clockPointer` the method
// returns before reaching it.
void GameBarUI::UpdateClock() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    engine::Image* pointer = clockPointer.Get();
    if (!updateClock || !pointer || !scheduler) return;
    const float p = scheduler->GetLevelProgressPercentage();
    // Progress 0.25 turns the hand by -90 degrees about z, progress 1 by a full turn.
    pointer->GetTransform()->localRotation =
        glm::angleAxis(glm::radians(-360.0f * p), glm::vec3(0.0f, 0.0f, 1.0f));
    engine::Image* ring = clockImage.Get();
    if (!ring) return;
    ring->SetFillAmount(p);
    const float a = blinkingAtPercentage;
    // Before the threshold the colour is not touched. With the default settings the sine's
    // argument is 0.5 * 50 * 1 = 25 radians at progress 0.9 and 1 * 50 * 2 = 100 at progress 1.
    // Its absolute value t mixes the colours: 0 is normalColor, 1 is blinkColor.
    if (p < a) return;
    // The argument grows with the square of the time past `a`: the blinking speeds up towards the end.
    const float t = std::fabs(std::sin(((p - a) / (1.0f - a)) * blinkSpeed * ((p - a) * blinkFactor)));
    ring->color = normalColor * (1.0f - t) + blinkColor * t;
}

// The colour has to be put back here because UpdateClock writes it only from the blink threshold
// on; otherwise the next level would start in the last blinking mix.
void GameBarUI::ResetClock() {
    updateClock = false;
    ResetPointer();
    if (engine::Image* ring = clockImage.Get()) ring->color = normalColor;
}

void GameBarUI::CloseGameUI() {
    opened = false;
    Close();
}

void GameBarUI::OnMouseFound(FindTheMouseGame*) {
    if (ScoreBar_UI* bar = scoreBar.Get()) bar->AnimateMouseFound();
}

void GameBarUI::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

// The argument is not used. Either of two cases hides the bar: the holder has no introTutorial, or
// it has a TutorialAfterStoryAsset, even beside an introTutorial. An in-game cinematic rules out
// both, and without a holder the alpha stays as it is.
void GameBarUI::HideIfNotTutorial(bool) {
    const CinematicsHolder* holder = engine::Runtime::Current().FindObjectOfType<CinematicsHolder>();
    const CineDirectorController* director = CineDirectorController::Instance();
    const bool inGameCine = director && director->inGameCine;
    if (holder && !holder->introTutorial && !inGameCine) SetAlpha(0.0f);
    if (holder && holder->TutorialAfterStoryAsset && !inGameCine) SetAlpha(0.0f);
}

void GameBarUI::ShowUi() {
    SetAlpha(1.0f);
}

void GameBarUI::OnCinematicStarted(bool inGame) {
    if (!inGame) SetAlpha(0.0f);
}

void GameBarUI::OnFrame() {
    UpdateClock();
    if (engine::Runtime::Current().GetInput().GetKeyDown("Escape")) OnPauseButtonPressed();
}

void GameBarUI::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) ApplicationPause();
}

void GameBarUI::OnPauseChanged(bool paused) {
    if (paused) ApplicationPause();
}

// Lost focus and an application pause can both arrive for one interruption; once the game is
// paused, the first test keeps the second from raising the event again. Without a scheduler
// nothing is raised, unlike in OnPauseButtonPressed.
void GameBarUI::ApplicationPause() {
    if (TimeManager::IsPaused()) return;
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    if (scheduler && !scheduler->IsInMinigame() && !scheduler->IsPlayingCinematic() &&
        !scheduler->IsLevelEnd())
        KTN::GameEventSystem::Events().pauseClicked.Invoke();
}

void GameBarUI::PauseClick() {
    // A press while the menu is open leaves it open: the menu's own buttons close it.
    const KTN::PauseMenuHook& pause = KTN::PauseMenuHook::Installed();
    if (!pause.MenuOpen()) pause.OnPauseClicked(true);
}

// At the level's end the press acts as the result popup's continue and does not reach the pause
// menu: one star or more raises endOfShiftContinuePressed, no star or no score system raises
// outroFinished. Before that, a minigame swallows the press, while a cinematic is not tested for.
// With no scheduler pauseClicked is still raised.
void GameBarUI::OnPauseButtonPressed() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    if (scheduler && scheduler->IsLevelEnd()) {
        // The result popup's continue, taken once whichever way it comes.
        ResultScreenPopup* popup = scheduler->GetResultPopup();
        if (!popup || !popup->TakeContinue()) return;
        popup->Close();
        const ScoreSystem* score = ScoreSystem::Instance();
        if (score && score->GetStarsReached() >= 1)
            KTN::GameEventSystem::Events().endOfShiftContinuePressed.Invoke();
        else
            KTN::GameEventSystem::Events().outroFinished.Invoke();
        return;
    }
    if (scheduler && scheduler->IsInMinigame()) return;
    KTN::GameEventSystem::Events().pauseClicked.Invoke();
}

engine::RectTransform* GameBarUI::GetScoreFillRectangle() {
    ScoreBar_UI* bar = scoreBar.Get();
    return bar ? bar->FillRectTransform() : nullptr;
}
