/*
 * Plays a queue of safety instructions, each a set of buttons to tap, then a gesture game, then a
 * move by the hero. The window fills instructionsToPlay from the preset, and the front entry is
 * the one in play. Its animator and the queue drive each other: the play state calls
 * StartNextInstruction, which runs Go on the front or triggers "victory" when none is left, and
 * animPlayed removes the front and triggers "done". Init must come before Go, since it sets the
 * owner and collects the buttons.
 */
#include "minigames/SafetyInstructions/SafetyInstructionMiniGame.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "app/localization/Localization.h"
#include "characters/Character.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/gestures/BaseGesture.h"
#include "minigames/gestures/GestureDrawing.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameRunner.h"

namespace SafetyInstructions {

namespace {
// Seconds a finished note takes to travel to postItsRoot.
constexpr float kPostItLeaves = 1.0f;

void Show(Character* character, bool shown) {
    if (character != nullptr) character->GetSceneObject()->SetActive(shown);
}
}  // namespace

void SafetyInstructionPreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("instructions", instructions);
}

void PostIt::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("heroImage", heroImage);
    visitor.Field("title", title);
    visitor.Field("animator", animator);
}

void PostIt::Init(engine::Sprite* heroSprite, const std::string& titleText) {
    if (title != nullptr) title->text = KTN::Localization::Localize(titleText);
    if (heroImage != nullptr) {
        heroImage->sprite = heroSprite;
        // Follows the sprite assignment because the native size is taken from the sprite.
        heroImage->SetNativeSize();
    }
    // Keeps the note still until Blink enables the animator.
    if (animator != nullptr) animator->SetEnabled(false);
}

void PostIt::Blink() {
    if (animator != nullptr) animator->SetEnabled(true);
}

void SafetyInstruction::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("safetyAnim", safetyAnim);
    visitor.Field("title", title);
    visitor.Field("heroSprite", heroSprite);
    visitor.Field("displayDuration", displayDuration);
    visitor.Field("simpleGame", simpleGame);
    visitor.Field("gestureTransform", gestureTransform);
    visitor.Field("phantomShowsAnimAtTime", phantomShowsAnimAtTime);
}

// Covers an instruction destroyed in the middle of its gesture game, before OnEndGame has removed
// the progress listener.
void SafetyInstruction::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Counts slots from the last child backwards: with 5 children, index 0 is child 4 and index 4 is
// child 0. Index 5 gives -1 and so null, as does a missing owner or root.
engine::Transform* SafetyInstruction::GetPostItPosition(int instructionIndex) const {
    engine::Transform* root = owner ? owner->postItsRoot : nullptr;
    const int child = root ? root->ChildCount() - 1 - instructionIndex : -1;
    if (child < 0) return nullptr;
    return root->GetChild(child);
}

void SafetyInstruction::Init(int instructionIndex, SafetyInstructionWindow* window) {
    // Set first, because GetPostItPosition reads the root through the owner.
    owner = window;
    engine::Transform* slot = GetPostItPosition(instructionIndex);
    if (slot != nullptr && window->postItTemplate != nullptr) {
        postIt = engine::Instantiate(window->postItTemplate, window->postItsRoot);
        engine::Transform* note = postIt->GetTransform();
        note->SetPosition(slot->GetPosition());
        note->SetRotation(slot->GetRotation());
        note->localScale = slot->localScale;
        // Notes share their parent with the slots. Going in front shifts every slot by one but
        // keeps its distance from the end, so GetPostItPosition still finds it. With 3 slots, slot
        // 0 is child 2; after one note it is child 3 of 4, and 4 - 1 - 0 is again 3.
        note->SetSiblingIndex(0);
        postIt->GetSceneObject()->SetActive(true);
        postIt->Init(heroSprite, title);
    }
    myButtons = GetSceneObject()->GetComponentsInChildren<engine::Button>(true);
    buttonsToClick = static_cast<int>(myButtons.size());
    for (engine::Button* button : myButtons) button->GetSceneObject()->SetActive(false);
}

void SafetyInstruction::Go() {
    for (engine::Button* button : myButtons) {
        button->GetSceneObject()->SetActive(true);
        button->onClick.AddListener(
            [self = engine::Ref<SafetyInstruction>(this), tapped = engine::Ref<engine::Button>(button)] {
                if (self && tapped) self->OnButtonClicked(tapped.Get());
            });
    }
    if (owner == nullptr) return;
    Show(owner->armsCharacter, true);
    // A single sample, so the arms hold one still pose of the move. It is the same pose the
    // gesture later brings the hero to.
    if (owner->armsCharacter != nullptr)
        TimedAnimationPlayer::SampleAnimation(safetyAnim, owner->armsCharacter, phantomShowsAnimAtTime);
    owner->HeroRests();
}

// Buttons may be tapped in any order, and each counts once because it stops being interactable.
// With 3 buttons the count goes 2, 1, 0, and the third tap starts the gesture game.
void SafetyInstruction::OnButtonClicked(engine::Button* button) {
    if (button == nullptr || !button->interactable || buttonsToClick <= 0) return;
    buttonsToClick -= 1;
    button->interactable = false;
    if (buttonsToClick > 0) return;
    onAllButtonsClicked.Invoke();
    StartSimpleGame();
}

void SafetyInstruction::StartSimpleGame() {
    if (simpleGame == nullptr) {
        engine::Debug::LogError("The safety instruction " + GetSceneObject()->GetName() +
                                " has no simple game");
        // Ends the gesture step at once, so the move still plays and the queue goes on instead of
        // waiting for a game that cannot start.
        OnEndGame(0);
        return;
    }
    runner = simpleGame->Play(this);
}

void SafetyInstruction::Cancel() {
    if (SimpleGameRunner* running = runner.Get()) running->Cancel();
    runner = nullptr;
}

// Without a note the instruction's object is switched off at once; otherwise that waits until the
// note has reached the root.
void SafetyInstruction::HidePostIt() {
    if (postIt == nullptr) {
        GetSceneObject()->SetActive(false);
        return;
    }
    engine::Transform* target = owner ? owner->postItsRoot : postIt->GetTransform()->GetParent();
    const glm::vec3 to = target ? target->GetPosition() : postIt->GetTransform()->GetPosition();
    engine::Tweens::MoveTo(postIt->GetTransform(), to, kPostItLeaves)
        ->OnComplete([self = engine::Ref<SafetyInstruction>(this)] {
            if (self) self->GetSceneObject()->SetActive(false);
        });
    // Has to precede Blink, which does nothing while the note has no animator.
    if (postIt->animator == nullptr)
        postIt->animator = postIt->GetSceneObject()->GetComponentInChildren<engine::Animator>(true);
    postIt->Blink();
}

void SafetyInstruction::MoveToSlot(int slot, float duration) {
    engine::Transform* place = GetPostItPosition(slot);
    if (postIt == nullptr || place == nullptr) return;
    engine::Transform* note = postIt->GetTransform();
    engine::Tweens::LocalMoveTo(note, place->localPosition, duration);
    // glm gives Euler angles in radians and the tween is fed degrees, so a quarter turn goes from
    // about 1.571 to 90. Local values fit here because note and slot have the same parent.
    engine::Tweens::LocalRotateTo(note, glm::degrees(glm::eulerAngles(place->localRotation)), duration);
    engine::Tweens::ScaleTo(note, place->localScale, duration);
}

void SafetyInstruction::OnStartGame() {
    KTN::GameEventSystem::Events().onGestureProgress.AddListener(
        KTN::Listener::Of(this, &SafetyInstruction::OnGestureProgress), this);
    // Makes the first progress of each gesture game set up the blend afresh.
    startedInterpolation = false;
}

void SafetyInstruction::OnNewGesture(int /*index*/, BaseGesture* gesture) {
    GestureDrawing::PlaceGestureAt(gesture, gestureTransform);
}

BaseGesture* SafetyInstruction::GetTemplate(GestureType type) {
    return owner ? owner->GetGestureTemplate(type) : GestureDrawing::TemplateFor({}, type);
}

// The first event with progress above zero only prepares the blend, stops the idle so that it does
// not compete for the hero's pose, and turns the camera off. Later events turn the camera on and
// apply the progress. If the first event reports 0.2 and the next 0.3, the hero is first posed at
// 0.3.
void SafetyInstruction::OnGestureProgress(BaseGesture* gesture) {
    if (gesture == nullptr || gesture->TotalProgress() <= 0.0f || owner == nullptr) return;
    Character* hero = owner->heroCharacter;
    if (!startedInterpolation) {
        if (owner->animInterpol)
            TimedAnimationPlayer::SetupInterpolationTo(safetyAnim, owner->animInterpol.get(),
                                                       phantomShowsAnimAtTime);
        if (hero != nullptr) {
            TimedAnimationPlayer::StopPlayOn(owner->heroIdle, hero);
            hero->AnimateInMinigames(false);
        }
        startedInterpolation = true;
        if (owner->RTTCamera != nullptr) owner->RTTCamera->SetEnabled(false);
        return;
    }
    if (owner->RTTCamera != nullptr) owner->RTTCamera->SetEnabled(true);
    if (owner->animInterpol) owner->animInterpol->Interpolate(gesture->TotalProgress());
}

void SafetyInstruction::OnEndGame(int /*quickActionDeadLine*/) {
    // Done before the move starts, so late gesture progress cannot pose the hero while PlayMove is
    // sampling the animation.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    StartRoutine(PlayMove());
    runner = nullptr;
}

engine::Routine SafetyInstruction::PlayMove() {
    if (owner != nullptr) Show(owner->armsCharacter, false);
    float elapsed = 0.0f;
    const float duration = static_cast<float>(displayDuration) / 1000.0f;
    while (elapsed < duration) {
        // Starts at the pose the gesture led to. With displayDuration 2000 and
        // phantomShowsAnimAtTime 0.5, the samples run from 0.5 s to just under 2.5 s. A duration
        // of 0 skips the loop and goes straight to animPlayed.
        if (owner != nullptr && owner->heroCharacter != nullptr)
            TimedAnimationPlayer::SampleAnimation(safetyAnim, owner->heroCharacter,
                                                  elapsed + phantomShowsAnimAtTime);
        elapsed += engine::Time::DeltaTime();
        co_await engine::WaitForNextFrame{};
    }
    if (owner != nullptr) owner->HeroRests();
    // Comes last, because the window's listener takes this instruction out of the queue and moves
    // the animator on.
    animPlayed.Invoke();
}

void SafetyInstructionWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("heroCharacter", heroCharacter);
    visitor.Field("armsCharacter", armsCharacter);
    visitor.Field("heroIdle", heroIdle);
    visitor.Field("instructionsRoot", instructionsRoot);
    visitor.Field("postItsRoot", postItsRoot);
    visitor.Field("postItTemplate", postItTemplate);
    visitor.Field("RTTCamera", RTTCamera);
    visitor.Field("switchPostItsDelay", switchPostItsDelay, 0, 60000);
    visitor.Field("switchDuration", switchDuration, 0, 60000);
    visitor.Field("templatesForGestureTypes", templatesForGestureTypes);
}

// Undoes what OnGestureProgress did to the hero, starting the idle again and turning
// AnimateInMinigames back on.
void SafetyInstructionWindow::HeroRests() {
    if (heroCharacter == nullptr) return;
    TimedAnimationPlayer::StartPlayOn(heroIdle, heroCharacter);
    heroCharacter->AnimateInMinigames(true);
}

void SafetyInstructionWindow::Trigger(const char* name) {
    if (engine::Animator* animator = gameplayAnimator.Get()) animator->SetTrigger(name);
}

void SafetyInstructionWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<SafetyInstructionPreset, SafetyInstructionState, SafetyInstructionWindow>(
        minigame, customer);
    const int count = static_cast<int>(selectedGame->instructions.size());
    // Counted before the loop below, as each Init adds a note under the same root and would
    // inflate the number of slots.
    const int slots = postItsRoot ? postItsRoot->ChildCount() : 0;
    if (slots < count)
        throw std::runtime_error(fmt::format("the window {} has {} note slots for {} safety instructions",
                                             GetSceneObject()->GetName(), slots, count));
    if (heroCharacter != nullptr)
        animInterpol = TimedAnimationPlayer::CreateInterpolable(heroIdle, heroCharacter);
    HeroRests();
    for (int i = 0; i < count; ++i) {
        const SafetyInstruction* instructionTemplate = selectedGame->instructions[static_cast<size_t>(i)];
        // A null entry is skipped but still uses up its index, so its slot stays empty until
        // SwitchPostIts closes the gap.
        if (instructionTemplate == nullptr) continue;
        SafetyInstruction* instruction = engine::Instantiate(instructionTemplate, instructionsRoot);
        instructionsToPlay.push_back(instruction);
        instruction->Init(i, this);
        instruction->animPlayed.AddListener<&SafetyInstructionWindow::OnAnimPlayed>(this);
    }
    Show(armsCharacter, false);
    if (postItTemplate != nullptr) postItTemplate->GetSceneObject()->SetActive(false);
}

void SafetyInstructionWindow::OnOpened() {
    MiniGameWindow::OnOpened();
    Trigger("start");
}

void SafetyInstructionWindow::StartNextInstruction() {
    if (instructionsToPlay.empty()) {
        Trigger("victory");
        return;
    }
    instructionsToPlay.front()->Go();
}

// The note is hidden while the finished instruction is still at the front. Erasing it then makes
// the remaining indices match their new slots. "done" is set without waiting for the notes to
// move.
void SafetyInstructionWindow::OnAnimPlayed() {
    if (instructionsToPlay.empty()) return;
    instructionsToPlay.front()->HidePostIt();
    instructionsToPlay.erase(instructionsToPlay.begin());
    StartRoutine(SwitchPostIts());
    Trigger("done");
}

engine::Routine SafetyInstructionWindow::SwitchPostIts() {
    co_await engine::WaitForSeconds{static_cast<float>(switchPostItsDelay) / 1000.0f};
    const float duration = static_cast<float>(switchDuration) / 1000.0f;
    // The queue is read after the delay, so each note goes to the slot of its present place: the
    // one waiting in slot 1 moves to slot 0.
    for (size_t i = 0; i < instructionsToPlay.size(); ++i)
        instructionsToPlay[i]->MoveToSlot(static_cast<int>(i), duration);
}

BaseGesture* SafetyInstructionWindow::GetGestureTemplate(GestureType type) {
    return GestureDrawing::TemplateFor(templatesForGestureTypes, type);
}

void SafetyInstructionWindow::OnGameFinished() {
    // A repeated call ends here, so the cancelling and the base's finish are not run again. For
    // instructions whose gesture game is not running, Cancel has nothing to stop.
    if (IsFinished()) return;
    for (SafetyInstruction* instruction : instructionsToPlay) instruction->Cancel();
    MiniGameWindow::OnGameFinished();
}

void SafetyInstructionPlayState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->StartNextInstruction();
}

// Completion is reported on entry and OnGameFinished follows only on exit, so the victory phase
// plays out between the two.
void SafetyInstructionVictory::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void SafetyInstructionVictory::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace SafetyInstructions
