#pragma once
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

class CinematicCharacter;
class LevelComposition;
class WorkGauge;

// A character asking for attention: from full, after `looseAgainDelay` level ms, the attention drains to
// 0 over `emptyTime` level ms and then fails the objective. A tap freezes it and sends the hero, whose
// work there brings it back to full and starts the drain again after the pause. Attention left when the
// level finishes succeeds. A world-space gauge at `gaugePoint` shows the attention while it drains.
class RequestAttentionObjective : public BaseObjective {
public:
    ENGINE_TYPE(RequestAttentionObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    // While draining: the drain stops, `objectiveClicked`, the receiver blinks.
    void OnClicked() override;
    ParamList CreateStateParams() override;
    engine::Routine Work(CharacterBehaviour* worker) override;
    int MaxCount() const override { return 0; }
    void Initialize() override;
    // The gauge, the progress sound and the progress events, without `objectiveProgress`.
    void SetProgress(float progress) override;
    // The base's end, then the work gauge fades out.
    void End(bool success) override;

    float Attention() const { return _attention; }
    // A new value, at least 0, is stored, given to the receiver and shown as progress.
    void Attention(float value);
    // A new drain; one still running is an error line and is stopped first.
    void StartLoosing();
    void StopLoosing();
    bool IsLoosing() const { return looseRoutine.IsRunning(); }

    void OnStartOfShift(LevelComposition* composition);
    void EndOfLevel();

    AnchorReference gaugePoint;
    int emptyTime = 10000;
    int looseAgainDelay = 1000;
    engine::Ref<CinematicCharacter> receiver;
    engine::Ref<WorkGauge> workGauge;
    float _attention = 0.0f;

private:
    engine::Routine Loose();
    engine::RoutineHandle looseRoutine;
};
