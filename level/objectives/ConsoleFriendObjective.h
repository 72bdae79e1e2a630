#pragma once
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

class Customer;
class FacialExpression;
class LevelComposition;

// A friend of the hero sits down and wants company: its contentment (the gauge, full at the start)
// drains a while after it sat down; a tap sends the hero over, whose visit fills it again and restarts the
// wait. Running dry sends the friend out and fails the objective; still there at the end of the shift, it
// succeeds. The friend's face follows the contentment.
class ConsoleFriendObjective : public BaseObjective {
public:
    ENGINE_TYPE(ConsoleFriendObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    // An expression shown once the contentment is above its threshold.
    struct FacialExpressionInfo {
        void Describe(engine::FieldVisitor& visitor);
        float progressValue = 0.0f;
        FacialExpression* facialExpression = nullptr;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    int MaxCount() const override { return maxCount; }
    bool ShouldUpdate() override;
    // The objective's tap: sends the hero while unfinished and not full.
    void Clicked();
    ParamList CreateStateParams() override;
    // The hero's visit: 1000 game ms, or until the player queues something else.
    engine::Routine Work(CharacterBehaviour* worker) override;
    void End(bool success) override;
    // The first expression above `progress` that is not the current one becomes current.
    void UpdateFacialExpression(float progress);
    // The drain starts `dropTimeDelay` level ms after the friend sat down.
    void CustomerArrivedAtPoint(CharacterBehaviour* character);

    AnchorReference FriendPoint;
    AnchorReference ExitPoint;
    AnchorReference SpawnPlace;
    Customer* friendTemplate = nullptr;
    // Level milliseconds.
    int dropTimeDelay = 5000;
    float dropSpeed = 1.0f;
    // Game milliseconds for a full gauge to drain at dropSpeed 1.
    int dropTimeDuration = 10000;
    std::vector<FacialExpressionInfo> facialExpressionInfos;
    int maxCount = 1;
    engine::Ref<Customer> friendCharacter;
    bool dropping = false;
    float fillAmount = 1.0f;
    bool heroMoving = false;
    const FacialExpression* currentFacialExpression = nullptr;

private:
    void StartOfShift(LevelComposition* composition);
    void EndOfShift();
    void StartDropping() { dropping = true; }
    void ShowOnGauge(float value);
};
