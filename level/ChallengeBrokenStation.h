#pragma once
#include <memory>
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/GameEvent.h"
#include "framework/WaitForEvent.h"
#include "level/ChallengeBase.h"
#include "level/clock/WaitForLevelTime.h"

namespace engine {
class Animator;
class SceneObject;
class Sprite;
}  // namespace engine
class ObjectiveBallon;
class Service;

// At intervals of level time the stations offering some services break down: they are out of order, the
// balloons of those services show a replacement sprite, the alarm rings and a repair balloon shows. The
// hero's work on the challenge repairs them; the next breakdown comes `breakPeriodicity` plus a random
// delay after the repair. `levelFinished` ends the game at its next check, a breakdown left as it is.
class ChallengeBrokenStation : public ChallengeBase {
public:
    ENGINE_TYPE(ChallengeBrokenStation, ChallengeBase)
    void Describe(engine::FieldVisitor& visitor) override;

    // The listeners and waits of one run of Play, all owned by the challenge; Dispose removes every
    // listener the challenge owns.
    struct Disposable {
        explicit Disposable(ChallengeBrokenStation* owner);
        void Dispose();

        ChallengeBrokenStation* context;
        std::shared_ptr<KTN::WaitForEvent<KTN::GameEvent<>>> waitRepair;
        std::shared_ptr<KTN::WaitForDurationInLevel> waitDuration;
    };

    engine::Routine Play(LevelComposition* level) override;
    engine::Routine BreakStation();
    void FixStation();
    void SwitchAlarm(bool on);
    void SetServicesState();
    void SetBalloonSprites();
    void OnServiceBalloonCreated(engine::SceneObject* balloonObject);
    void OnLevelFinished();
    // `objectiveClicked` with the challenge while the repair balloon is there.
    void Clicked();
    // The button's click, then Clicked.
    void OnClicked() override;
    ParamList CreateStateParams() override;
    engine::Routine Work(CharacterBehaviour* worker) override;
    bool ReturnToGivenPoint() const { return !returnToPreviousPosition; }
    // The engine's hash of "alarm".
    static int alarmID();

    engine::Ref<engine::Animator> alarmAnimator;
    engine::Sprite* replacementSprite = nullptr;
    int breakPeriodicity = 10000;
    int breakRandomDelay = 5000;
    std::vector<Service*> unavailableServices;
    AnchorReference balloonPoint;
    bool returnToPreviousPosition = true;
    AnchorReference returnPosition;
    bool isBroken = false;
    engine::Ref<ObjectiveBallon> balloon;
    bool levelFinished = false;
    std::unique_ptr<Disposable> disposable;

private:
    void ApplyBalloonSprite(engine::SceneObject* balloonObject);
};
