#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class Customer;
class CustomerMood;
class FacialExpression;

// A customer's face follows its mood: angrier as hearts drain, happier as they fill; an angry customer of
// likes type A posts "#waiting !" once per life.
class CustomerMoodExpression : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CustomerMoodExpression, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // The full path hash of the animator state in which the customer posts.
    static constexpr int kPostingStateHash = -1695943162;
    // The hash of the animator int "angriness".
    static int angrinessParamHash();

    // Shows the neutral face and listens to its customer's mood and selection.
    engine::Routine Init() override;
    void OnDisabled() override;

    // Hearts shown: the full ones, plus the current one when it is not empty and not every heart is full.
    int CountedHearts() const;
    void OnMoodDecreased(Customer* changed);
    void OnMoodIncreased(Customer* changed);

    engine::Ref<CustomerMood> customerMood;
    engine::Ref<Customer> customer;
    FacialExpression* veryAngryFace = nullptr;
    FacialExpression* angryFace = nullptr;
    FacialExpression* neutralFace = nullptr;
    FacialExpression* happyFace = nullptr;
    FacialExpression* veryHappyFace = nullptr;
    bool isAngryPostDone = false;

private:
    // The share of hearts shown and the game parameters' angry and happy thresholds.
    struct Levels {
        float ratio, angry, happy;
    };
    Levels MoodLevels() const;
    void ShowFace(FacialExpression* face);
    void SetAngriness(int value);
    engine::Routine AngryPost();
    engine::RoutineHandle angryPostRoutine;
};
