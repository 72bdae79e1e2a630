/*
 * Runs the balloons through which a tutorial speaks: one that steps through texts by click, one
 * closed by a tap, a yes/no question that can start a timeline, and one that shows a picture. The
 * two hint balloons attach their click handler and then await the base opening; finishing either
 * raises a close request followed by dialogSkipped. The question balloon raises dialogSkipped on
 * both answers, and its yes first loads its timeline into the shared cinematics director. These
 * classes reach the rest of the game mainly through the global event holder, so the order in which
 * events are raised is part of their behaviour.
 */
#include "level/hints/TutorialBalloons.h"

#include <fmt/format.h>

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TimelineAsset.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/CustomInvoke.h"
#include "level/hints/TextLineLimitFitter.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
constexpr size_t kMaxTexts = 32;
constexpr size_t kMaxImages = 32;
constexpr float kRefitDelay = 0.05f;
// Where a tutorial timeline started from its question balloon begins, in seconds.
constexpr double kTutorialTimelineStart = 0.15;

// Without loaded game parameters there is no clip to play, so the click stays silent while the
// caller's other steps still run.
void PlayClick(engine::AudioMixerGroup* group) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->tutorialBalloonClick, group);
}
// The hint is done: the tutorial hint lets go of the arrow and the dialog clip lets its timeline go on.
void CloseHint() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.tutorialHintCloseRequest.Invoke();
    events.dialogSkipped.Invoke();
}
}  // namespace

// TutorialMultiTextBalloon

void TutorialMultiTextBalloon::Describe(engine::FieldVisitor& visitor) {
    TutorialHintBalloon::Describe(visitor);
    visitor.Field("mutliHintBalloonTexts", mutliHintBalloonTexts, kMaxTexts);
    visitor.Field("clickButton", clickButton);
    visitor.Field("audioMixerGroup", audioMixerGroup);
}

// The click listener and the removal of the opening text both come before the await, so a click
// that arrives while the base opening is suspended already finds the following text at the front.
// An empty list is logged, yet the balloon still opens and its first click closes the hint.
engine::Routine TutorialMultiTextBalloon::Init() {
    if (engine::Button* click = clickButton.Get())
        click->onClick.AddListener(KTN::Listener::Of(this, &TutorialMultiTextBalloon::Clickpek));
    // The opening uses up the first text; the hint balloon's opening announces and places the balloon.
    if (mutliHintBalloonTexts.empty())
        engine::Debug::LogError("Multi balloon getting 0 strings");
    else
        mutliHintBalloonTexts.erase(mutliHintBalloonTexts.begin());
    co_await TutorialHintBalloon::Init();
}

void TutorialMultiTextBalloon::SetText(const std::string& text) {
    TutorialHintBalloon::SetText(text);
    if (!mutliHintBalloonTexts.empty()) mutliHintBalloonTexts.erase(mutliHintBalloonTexts.begin());
}

// The list holds only texts still to be shown. With two left after the opening, the first and
// second clicks show one each and the third closes the hint.
void TutorialMultiTextBalloon::Clickpek() {
    PlayClick(audioMixerGroup);
    if (mutliHintBalloonTexts.empty()) {
        CloseHint();
        return;
    }
    // Copied, not referenced: SetText erases the front element, which would leave a reference into
    // the list dangling.
    const std::string next = mutliHintBalloonTexts.front();
    SetText(next);
}

// TutorialTapBalloon

void TutorialTapBalloon::Describe(engine::FieldVisitor& visitor) {
    TutorialHintBalloon::Describe(visitor);
    visitor.Field("button", button);
    visitor.Field("audioMixerGroup", audioMixerGroup);
}

engine::Routine TutorialTapBalloon::Init() {
    if (engine::Button* tap = button.Get())
        tap->onClick.AddListener(KTN::Listener::Of(this, &TutorialTapBalloon::Clickpek));
    co_await TutorialHintBalloon::Init();
}

void TutorialTapBalloon::Clickpek() {
    CloseHint();
    PlayClick(audioMixerGroup);
}

// TutorialBalloon

void TutorialBalloon::Describe(engine::FieldVisitor& visitor) {
    DialogBalloon::Describe(visitor);
    visitor.Field("textOffset", textOffset);
    visitor.Field("timelineAsset", timelineAsset);
}

// Calls Balloon's version directly, so any DialogBalloon override is bypassed. The depth is
// assigned after that call and therefore replaces a value the base may have set.
void TutorialBalloon::OnEnabled() {
    Balloon::OnEnabled();
    KTN::CustomInvoke::Invoke(
        this, [this] { FitToText(); }, kRefitDelay);
    zPosition = BalloonZPosition::overCharacter;
    KTN::GameEventSystem::Events().tutorialBalloonOpened.Invoke();
}

void TutorialBalloon::OnYesButtonPressed() {
    if (CineDirectorController* cinematics = CineDirectorController::Instance()) {
        if (engine::PlayableDirector* director = cinematics->Director()) {
            // The old timeline is stopped before its asset is swapped, and the tracks are rebound
            // while the new asset is in place but not yet playing.
            director->Stop();
            director->playableAsset = timelineAsset;
            cinematics->RebindTracks();
            director->SetTime(kTutorialTimelineStart);
            director->Play();
        }
    } else {
        engine::Debug::LogError(
            fmt::format("TutorialBalloon on '{}': no cinematics director to play the tutorial",
                        GetSceneObject()->GetName()));
    }
    // Raised on every path, even when no director was found, so whoever waits on the question is
    // released although no tutorial plays.
    KTN::GameEventSystem::Events().dialogSkipped.Invoke();
}

void TutorialBalloon::OnNoButtonPressed() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.dialogSkipped.Invoke();
    events.tutorialNotStarted.Invoke();
}

void TutorialBalloon::Close() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.overlayDialog.Invoke(true);
    events.tutorialBalloonClosed.Invoke();
    DialogBalloon::Close(false);
}

// TutorialServiceBalloon

void TutorialServiceBalloon::Describe(engine::FieldVisitor& visitor) {
    DialogBalloon::Describe(visitor);
    visitor.Field("serviceImage", serviceImage);
    visitor.Field("closeButton", closeButton);
    visitor.Field("colorImages", colorImages, kMaxImages);
}

void TutorialServiceBalloon::ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) {
    if (engine::Image* image = serviceImage.Get()) image->sprite = newSprite;
}

// An unforced request is dropped here without reaching the base, so ordinary dialog closing leaves
// the picture standing.
void TutorialServiceBalloon::Close(bool isForced) {
    if (isForced) DialogBalloon::Close(isForced);
}

void TutorialServiceBalloon::Dye(engine::Color colour) {
    for (const auto& ref : colorImages)
        if (engine::Image* image = ref.Get()) image->color = colour;
}

void TutorialServiceBalloon::OnClick() {
    engine::Debug::LogError(fmt::format("OnClick {0}", GetSceneObject()->GetName()));
}
