#pragma once
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

class ICharacterDestination;
class LevelComposition;

// A meter that wants a busy hero: full at the start, it refills while the hero walks and drains while
// the hero stands, emptying in `objectiveCountdownDuration` ms of game time; standing on an empty meter
// fails. Each stop freezes the meter for `stayTime` seconds of game time. No success of its own: the
// level-end rule gives it.
class HeroMovingObjective : public BaseObjective {
public:
    ENGINE_TYPE(HeroMovingObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return _maxCount; }
    // False once finished or while frozen, else the base's.
    bool ShouldUpdate() override;
    // The base's End, then on success the first progress event.
    void End(bool success) override;
    void OnFrame() override;

    void StartOfShift(LevelComposition* composition);
    void OnHeroStartsMoving(ICharacterDestination* destination);
    void OnHeroStoppedMoving(ICharacterDestination* destination);

    int objectiveCountdownDuration = 10000;
    float stayTime = 2.0f;
    float fillUpSpeed = 1.0f;
    float dropSpeed = 1.0f;
    bool isHeroMoving = false;
    int _maxCount = 0;
    float fillAmount = 1.0f;
    float fillSpeed = 0.0f;
    bool blocked = true;

private:
    engine::Routine Grace();
};
