#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/data/TimedAnimation.h"
#include "characters/AnchorPoint.h"
#include "characters/AnchorReference.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/MoveToState.h"
#include "characters/SKStateMachine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

class CinematicCharacter;
class LevelComposition;
class MoveToParam;

// A character that keeps running off: it waits, then runs along the escape path `gotoTarget`. A tap
// during the escape stops it; it waits for the hero, talks while the hero works on it and walks back to
// where it started, and the cycle begins again. Each return counts; `maxCount` returns succeed and the
// character rests. Reaching the last escape point fails and hides it. Its own state machine is advanced
// by the level frame time.
class StayAlertObjective : public BaseObjective {
public:
    ENGINE_TYPE(StayAlertObjective, BaseObjective)

    // A state playing one animation on the character, then handing over to the next.
    class AnimatedState : public CharacterState {
    public:
        AnimatedState(StayAlertObjective* owner, const TimedAnimation& animation)
            : owner(owner), animation(animation) {}
        void begin() override;
        void OnSelected() override {}
        void OnDeselected() override {}
        bool updateInStory() const override { return false; }

        StayAlertObjective* owner;
        TimedAnimation animation;

    protected:
        // By default the animation's duration in level ms.
        virtual engine::Routine Wait();
        virtual void Finish() = 0;

    private:
        engine::Routine Play();
    };
    class WaitToRunState : public AnimatedState {
    public:
        static constexpr const char* kName = "WaitToRunState";
        explicit WaitToRunState(StayAlertObjective* owner)
            : AnimatedState(owner, owner->waitingToRunAnimation) {}

    protected:
        void Finish() override;
    };
    class WaitForHeroState : public AnimatedState {
    public:
        static constexpr const char* kName = "WaitForHeroState";
        explicit WaitForHeroState(StayAlertObjective* owner)
            : AnimatedState(owner, owner->waitForHeroAnimation) {}

    protected:
        // Until the hero works on the objective, however long that takes.
        engine::Routine Wait() override;
        void Finish() override;
    };
    class TalkToHeroState : public AnimatedState {
    public:
        static constexpr const char* kName = "TalkToHeroState";
        explicit TalkToHeroState(StayAlertObjective* owner)
            : AnimatedState(owner, owner->talkToHeroAnimation) {}

    protected:
        void Finish() override;
    };
    class RestState : public AnimatedState {
    public:
        static constexpr const char* kName = "RestState";
        explicit RestState(StayAlertObjective* owner) : AnimatedState(owner, owner->idleAnimation) {}

    protected:
        // For ever.
        engine::Routine Wait() override;
        void Finish() override {}
    };
    class NoopState : public CharacterState {
    public:
        static constexpr const char* kName = "NoopState";
        void OnSelected() override {}
        void OnDeselected() override {}
    };
    // A walk to the objective's `moveToParam` with the moving animation; on arrival the animation stops
    // and `onArrived` runs. Each walking state registers under its own type.
    class GotoState : public MoveToState {
    public:
        GotoState(StayAlertObjective* owner, std::function<void()> onArrived)
            : owner(owner), onArrived(std::move(onArrived)), movingAnimation(owner->movingAnimation) {}
        std::type_index GetStateType() const override { return typeid(*this); }
        void begin() override;
        void OnStartMoving() override;
        void Arrived() override;

        StayAlertObjective* owner;
        std::function<void()> onArrived;
        TimedAnimation movingAnimation;

    protected:
        // Stops the moving animation, then calls `then`.
        void StopWalk(std::function<void()> then);
    };
    class RunAwayState : public GotoState {
    public:
        static constexpr const char* kName = "RunAwayState";
        explicit RunAwayState(StayAlertObjective* owner);
        void begin() override;
        void Arrived() override;
        void end() override;

        int currentIndex = 0;
    };
    class GoBackState : public GotoState {
    public:
        static constexpr const char* kName = "GoBackState";
        explicit GoBackState(StayAlertObjective* owner);
    };
    class GoToRestState : public GotoState {
    public:
        static constexpr const char* kName = "GoToRestState";
        explicit GoToRestState(StayAlertObjective* owner);
    };

    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void Initialize() override;
    int MaxCount() const override { return maxCount; }
    // While not finished: `objectiveClicked` and the character blinks.
    void OnClicked() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    ParamList CreateStateParams() override;
    engine::Routine Work(CharacterBehaviour* worker) override;
    // A point `heroOffsetToTalk` beside wherever the character stands.
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* hero) override;
    glm::vec3 MessagePosition() override;

    int Count() const { return _count; }
    // Clamped to 0..maxCount; a change shows the progress and `maxCount` succeeds.
    void Count(int value);
    // The pointable and the objective balloon on or off.
    void SetInteractible(bool value);

    void RunAway();
    void RanAway();
    void WaitForHero();
    void TalkToHero();
    void GoBackToStartPosition();
    void ArrivedBackToPosition();
    void GoToRest();
    void Idle();

    // Every transition: an error line when asked while the machine is advanced, then the change.
    template <class T>
    void ChangeState() {
        if (inupdate)
            engine::Debug::LogError(std::string("Changeing state ") + T::kName + " while in update");
        if (machine) machine->changeState<T>();
    }
    // The machine's current state, none before initialisation or after a failed escape.
    SKState<CharacterBehaviour>* CurrentState() const { return machine ? machine->currentState() : nullptr; }

    AnchorReference gotoTarget;
    TimedAnimation movingAnimation;
    TimedAnimation waitingToRunAnimation;
    TimedAnimation talkToHeroAnimation;
    TimedAnimation waitForHeroAnimation;
    TimedAnimation idleAnimation;
    float characterSpeed = 3.0f;
    engine::Ref<CinematicCharacter> character;
    int maxCount = 1;
    float heroOffsetToTalk = -0.75f;

    std::shared_ptr<SKStateMachine<CharacterBehaviour>> machine;
    std::shared_ptr<MoveToParam> moveToParam;
    AnchorPoint heroPoint;
    bool heroIsWorking = false;
    glm::vec3 originalPosition{0.0f};
    int _count = 0;
    bool inupdate = false;

private:
    void StartOfShift(LevelComposition* composition);
    // A dropped machine stays alive until the objective goes: one of its states may still be running.
    std::shared_ptr<SKStateMachine<CharacterBehaviour>> droppedMachine;
};
