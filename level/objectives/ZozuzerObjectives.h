#pragma once
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

class LevelComposition;

// Zozuzer must not stand idle too long: while he is idle a countdown of `objectiveCountdownDuration`
// level ms runs, restarted at each change of his state (`zozuzerAfkState`); running out while idle fails.
// Success comes only from the level-end rule.
class ZozuzerObjective : public BaseObjective {
public:
    ENGINE_TYPE(ZozuzerObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return _maxCount; }
    // False once finished or while Zozuzer works, else the base's.
    bool ShouldUpdate() override;
    void End(bool success) override;
    void OnFrame() override;

    void StartOfShift(LevelComposition* composition);
    void ToggleObjective(bool afk);

    int objectiveCountdownDuration = 0;
    int startTime = 0;
    int endTime = 0;
    bool isZozuzerAfk = false;
    int _maxCount = 0;
};

// Zozuzer must rest before working: his rest gauge fills while he is idle and empties while he works;
// taking luggage on a gauge below full fails, and the end of service succeeds.
class ZozuzerRestingObjective : public BaseObjective {
public:
    ENGINE_TYPE(ZozuzerRestingObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return _maxCount; }
    bool ShouldUpdate() override;
    // On success the base's End with a gauge above 0; `ended` either way.
    void End(bool success) override;
    void OnFrame() override;

    void StartOfShift(LevelComposition* composition);
    void ToggleObjective(bool afk);
    void EndOfShift();

    int objectiveCountdownDuration = 0;
    float fillUpSpeed = 1.2f;
    float fillDownSpeed = 0.8f;
    bool isZozuzerAfk = false;
    int _maxCount = 0;
    float fillAmount = 0.0f;
    float fillSpeed = 1.0f;
    bool ended = false;
};
