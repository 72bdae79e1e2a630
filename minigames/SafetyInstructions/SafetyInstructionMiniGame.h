#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/data/GestureTemplate.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"

namespace engine {
class Button;
class Camera;
class Image;
class Sprite;
class TextGraphic;
}  // namespace engine
class Character;
class SimpleGame;
class SimpleGameRunner;

// The safety instructions minigame: the hero demonstrates one instruction after the other. Each has a note
// stacked on the window and a panel of buttons; the phantom arms show the move, the player taps every
// button, then plays the instruction's gestures, whose progress drives the hero's pose towards the move.
// Then the hero plays the move, the note flies off and the others move up a slot; with none left the game
// is won. The base window times, scores and closes.
namespace SafetyInstructions {

class SafetyInstruction;
class SafetyInstructionWindow;

class SafetyInstructionPreset : public MiniGamePreset {
public:
    ENGINE_TYPE(SafetyInstructionPreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The instruction templates, played in this order.
    std::vector<SafetyInstruction*> instructions;
};

// An instruction's note: the hero's picture and a localized title; its animator plays once it leaves.
class PostIt : public KTN::KTNComponent {
public:
    ENGINE_TYPE(PostIt, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    using KTN::KTNComponent::Init;  // the first-frame set-up routine, beside this one
    // The localized title, the picture at its native size, the animator off.
    void Init(engine::Sprite* heroSprite, const std::string& titleText);
    void Blink();

    engine::Image* heroImage = nullptr;
    engine::TextGraphic* title = nullptr;
    engine::Animator* animator = nullptr;
};

// One instruction, the data provider of its own gesture sequence.
class SafetyInstruction : public KTN::KTNComponent, public ISimpleGameDataProvider {
public:
    ENGINE_TYPE(SafetyInstruction, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnDestroyed() override;

    using KTN::KTNComponent::Init;  // the first-frame set-up routine, beside this one
    // Its note made in its slot, its buttons found and hidden.
    void Init(int instructionIndex, SafetyInstructionWindow* window);
    // Slot i: child (child count - 1 - i) of the notes' root.
    engine::Transform* GetPostItPosition(int instructionIndex) const;
    // Its turn: the buttons shown and listened to, the phantom arms posed, the hero at rest.
    void Go();
    // One button less to tap (a tapped one takes no more taps); the sequence starts after the last.
    void OnButtonClicked(engine::Button* button);
    void StartSimpleGame();
    // The running sequence's popup closed and its runner gone.
    void Cancel();
    // The note flies to the notes' root and plays; the instruction goes once it is there.
    void HidePostIt();
    void MoveToSlot(int slot, float duration);
    // The hero plays the move for displayDuration, then rests; animPlayed.
    engine::Routine PlayMove();

    void OnStartGame() override;
    void OnEndGame(int quickActionDeadLine) override;
    void OnNewGesture(int index, BaseGesture* gesture) override;
    // The sequence's own order stands.
    void Randomize(const std::vector<int>&) override {}
    BaseGesture* GetTemplate(GestureType type) override;

    TimedAnimation safetyAnim;
    std::string title;
    engine::Sprite* heroSprite = nullptr;
    int displayDuration = 0;
    SimpleGame* simpleGame = nullptr;
    engine::Transform* gestureTransform = nullptr;
    float phantomShowsAnimAtTime = 0.0f;
    PostIt* postIt = nullptr;
    std::vector<engine::Button*> myButtons;
    int buttonsToClick = 0;
    engine::Listeners<> onAllButtonsClicked;
    engine::Listeners<> animPlayed;
    SafetyInstructionWindow* owner = nullptr;
    engine::Ref<SimpleGameRunner> runner;
    bool startedInterpolation = false;

private:
    void OnGestureProgress(BaseGesture* gesture);
};

class SafetyInstructionWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(SafetyInstructionWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(SafetyInstructionPreset); }
    // The preset, the hero at rest, a copy of each instruction with its note; throws when the notes' root
    // has fewer slots than there are instructions.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The base's step, then "start".
    void OnOpened() override;
    // Every instruction left cancelled, then the base's finish.
    void OnGameFinished() override;

    // "victory" when none is left, else the first one's turn.
    void StartNextInstruction();
    // The first note leaves, the others move up after the delay; "done".
    void OnAnimPlayed();
    BaseGesture* GetGestureTemplate(GestureType type);
    engine::Routine SwitchPostIts();

    Character* heroCharacter = nullptr;
    Character* armsCharacter = nullptr;
    TimedAnimation heroIdle;
    engine::Transform* instructionsRoot = nullptr;
    engine::Transform* postItsRoot = nullptr;
    PostIt* postItTemplate = nullptr;
    engine::Camera* RTTCamera = nullptr;
    int switchPostItsDelay = 500;
    int switchDuration = 500;
    SafetyInstructionPreset* selectedGame = nullptr;
    std::vector<SafetyInstruction*> instructionsToPlay;
    std::vector<GestureTemplate> templatesForGestureTypes;
    std::unique_ptr<TimedAnimation::IInterpolable> animInterpol;

    // The hero at rest, animating in minigames.
    void HeroRests();
    // The gameplay animator's trigger.
    void Trigger(const char* name);
};

class SafetyInstructionState : public BaseMinigameState<SafetyInstructionWindow> {
public:
    ENGINE_TYPE(SafetyInstructionState, BaseMinigameState<SafetyInstructionWindow>)
};

// One instruction's turn.
class SafetyInstructionPlayState : public SafetyInstructionState {
public:
    ENGINE_TYPE(SafetyInstructionPlayState, SafetyInstructionState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Completed on entering, finished on leaving.
class SafetyInstructionVictory : public SafetyInstructionState {
public:
    ENGINE_TYPE(SafetyInstructionVictory, SafetyInstructionState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace SafetyInstructions
