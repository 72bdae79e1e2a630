#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class Customer;

// A customer's hearts, draining on the level clock: after a customer starts waiting its current heart
// stays full for a while, then empties over a set time, a full heart is lost and the cycle starts again;
// when the last heart empties the mood is dead. Good service refills or adds hearts; reaching the maximum
// makes the customer golden. Golden and Dead are final.
class CustomerMood : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CustomerMood, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    enum class State { None = 0, Frozen = 1, BeforeMoodDropping = 2, MoodDropping = 3, Golden = 4, Dead = 5 };
    enum class MoodSource { None = 0, Station = 1, Hero = 2, MiniGame = 3, Cheat = 4 };

    // The initial hearts count the current (full) heart; a maximum below 2 gives one heart.
    void InitWithHeartsAndCustomer(int initialHearts, int maxHearts, Customer* aCustomer);
    void SetState(State state);
    // Starts the countdown with these durations (ms).
    void SetStateToBeforeMoodDropping(int beforeMoodDroppingDuration, int moodDroppingDuration);
    // One step of the countdown; called by the customer's tick.
    void UpdateMood();
    void IncreaseMood(MoodSource source, int hearts);
    void DecreaseMood(MoodSource source, int hearts);
    void RefillCurrentHeart();
    void FreezeMood();
    void SetCurrentHeartValue(float heartValue);
    void Reset();

    State currentState() const { return _currentState; }
    State GetState() const { return _currentState; }
    bool IsGolden() const { return _currentState == State::Golden; }
    bool IsDead() const { return _currentState == State::Dead; }
    int fullHearts() const { return _fullHearts; }
    void fullHearts(int value);
    int GetMaxHearts() const { return maxHearts; }
    int GetNumberOfFullHearts() const { return _fullHearts; }
    float GetCurrentHeart() const { return currentHeart; }
    float GetElapsedTime() const { return static_cast<float>(elapsedTime); }
    float GetMoodDroppingDuration() const { return static_cast<float>(moodDroppingDuration); }
    Customer* GetCustomer() const { return customer.Get(); }
    // The mood in hearts: full hearts plus the current heart, exactly maxHearts once every heart is full.
    float GetCurrentMood() const;
    int GetnumberOfFilledHearts() const;
    // The hearts paid at checkout: one more than the row when golden.
    int GetTotalHearts() const;
    // "Dead", "Golden", or the mood with two decimals, "/" and the maximum ("2.35/5").
    std::string ToString() const;

    bool ignoreMood = false;
    int maxHearts = 0;
    float currentHeart = 0.0f;
    int beforeMoodDroppingDuration = -1;
    int moodDroppingDuration = -1;
    int beforeMoodDroppingStartTime = 0;
    int moodDroppingStartTime = 0;
    engine::Ref<Customer> customer;
    int elapsedTime = 0;
    // The source of the change while moodIncreased or moodDecreased is raised; None otherwise.
    MoodSource MoodChangeSource = MoodSource::None;

private:
    bool Final() const { return _currentState == State::Golden || _currentState == State::Dead; }
    void RaiseMoodDecreased(MoodSource source);

    State _currentState = State::None;
    int _fullHearts = 0;
};
