#pragma once
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

namespace engine {
class SceneObject;
}
class LevelComposition;
class ObjectiveBallon;
class WorkGauge;

// An object the hero repairs or builds by working on it for `workDuration` game ms in total, in stints
// that add up: its stages advance with the work, and the last one succeeds. Its balloon shows
// `startDelay` level ms into the shift and it can be tapped `waitBalloonDelay` later. A world-space gauge
// made at the first work shows the work done until it is complete.
class FixCreateObjective : public BaseObjective {
public:
    ENGINE_TYPE(FixCreateObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return 0; }
    void Initialize() override;
    // The objective's tap.
    void OnClicked() override;
    void Clicked();
    ParamList CreateStateParams() override;
    engine::Routine Work(CharacterBehaviour* worker) override;

    int currentState() const { return _cu; }
    // The stage at that index alone on; the same index or one outside the stages is ignored.
    void currentState(int value);
    void ShowObjects(bool show);
    void StartOfShift(LevelComposition* composition);
    void OnWorkStarting(GameButton* button);
    void OnWorkFinished(GameButton* button);
    void OnWorkInterrupted(GameButton* button);
    void DisableObjective(bool started);

    std::vector<engine::SceneObject*> states;
    int startDelay = 1000;
    int workDuration = 10000;
    int waitBalloonDelay = 300;
    std::vector<engine::SceneObject*> objectsToHideWhileWorking;
    bool heroLookAtCamera = false;
    bool balloonReady = false;
    AnchorReference gaugePoint;
    AnchorReference balloonPoint;
    AnchorReference checkmarkPoint;
    int workedTime = 0;
    engine::Ref<WorkGauge> workGauge;
    engine::Ref<ObjectiveBallon> balloon;
    int _cu = -1;

private:
    engine::Routine DelayedStart();
    // The first work starts the stages and the count from 0.
    bool workBegun = false;
};
