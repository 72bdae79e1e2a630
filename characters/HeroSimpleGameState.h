#pragma once
#include <memory>
#include <optional>
#include <typeindex>

#include "app/data/TimedAnimation.h"
#include "characters/WorkState.h"
#include "engine/Routine.h"

class BaseGesture;
class Customer;
class SimpleGame;

// The hero's part of a simple game at a station: the work animation until a simple game finishes, and
// while the player draws a gesture, the gesture's own hero animation following its progress. Leaving the
// state stops its routines, so a game that ends after the hero left finishes nothing. When the customer it
// plays for leaves (its game closed unfinished), the hero leaves its work without finishing it.
class HeroSimpleGameState : public WorkState<Station> {
public:
    // Waits until the first simpleGameFinished after its creation.
    class EndOfGameYieldInstruction : public engine::CustomWait {
    public:
        EndOfGameYieldInstruction();
        ~EndOfGameYieldInstruction() override;
        bool KeepWaiting() override { return _keepWaiting; }

        bool _keepWaiting = true;

    private:
        void OnSimpleGameFinished(SimpleGame* game);
    };

    std::type_index GetStateType() const override { return typeid(HeroSimpleGameState); }
    void begin() override;
    void end() override;
    engine::Routine WaitForEndOfWork() override;
    void OnGestureProgress(BaseGesture* gesture);
    void OnCustomerRageQuit(Customer* customer);

    std::shared_ptr<EndOfGameYieldInstruction> workYield;
    std::optional<TimedAnimation> gestureAnimation;
    bool startedGesture = false;
};
