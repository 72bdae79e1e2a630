#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine
class Customer;
class CustomerMood;
class FacialExpression;

// A customer's face follows its mood: angrier as hearts drain, happier as they fill; an angry customer of
// likes type A posts "#waiting !" once per life. The face shows on the head's blend shapes and, in the 2D
// drawing, as the picture of `faceRenderer`, one sprite per expression.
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
    // The face picture and the sprite it takes with each expression; a missing sprite keeps the picture.
    engine::Ref<engine::SpriteRenderer> faceRenderer;
    engine::Ref<engine::Sprite> veryAngrySprite;
    engine::Ref<engine::Sprite> angrySprite;
    engine::Ref<engine::Sprite> neutralSprite;
    engine::Ref<engine::Sprite> happySprite;
    engine::Ref<engine::Sprite> veryHappySprite;

private:
    enum class Face { VeryAngry, Angry, Neutral, Happy, VeryHappy };
    // The share of hearts shown and the game parameters' angry and happy thresholds.
    struct Levels {
        float ratio, angry, happy;
    };
    Levels MoodLevels() const;
    // Blends in the expression on the head and puts its sprite on the face picture.
    void ShowFace(Face face);
    void SetAngriness(int value);
    engine::Routine AngryPost();
    engine::RoutineHandle angryPostRoutine;
};
