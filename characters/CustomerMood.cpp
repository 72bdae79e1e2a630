/*
 * Keeps a customer's mood as a number of full hearts plus one current heart that drains by level
 * time. SetState() stamps the start of each phase, and UpdateMood() compares the level clock with
 * that stamp to move between waiting and draining, taking a heart or ending in Dead. Gains and
 * losses raise events while MoodChangeSource tells listeners the cause. Once the state is Golden
 * or Dead, SetState() refuses further changes.
 */
#include "characters/CustomerMood.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/Customer.h"
#include "engine/FieldVisitor.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/LevelClock.h"

void CustomerMood::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("ignoreMood", ignoreMood);
}

void CustomerMood::InitWithHeartsAndCustomer(int initialHearts, int maxHeartsValue, Customer* aCustomer) {
    customer = aCustomer;
    maxHearts = maxHeartsValue < 2 ? 1 : maxHeartsValue;
    // The current heart is one of the initial hearts: 3 of 5 gives 2 full hearts plus a current
    // heart of 1.0, a mood of 3.
    _fullHearts = std::clamp(initialHearts - 1, 0, maxHearts);
    currentHeart = 1.0f;
    SetState(State::Frozen);
}

void CustomerMood::SetState(State state) {
    if (ignoreMood || Final()) return;
    _currentState = state;
    switch (state) {
        case State::BeforeMoodDropping:
            beforeMoodDroppingStartTime = LevelClock::levelTime();
            break;
        case State::MoodDropping:
            moodDroppingStartTime = LevelClock::levelTime();
            break;
        case State::Golden:
            beforeMoodDroppingDuration = moodDroppingDuration = -1;
            // Raised after the state is set, so listeners already see a golden mood.
            KTN::GameEventSystem::Events().customerBecomesGolden.Invoke(customer.Get());
            break;
        // Whoever resumes the countdown must set the durations again. With -1 left in them both
        // waits count as over at once, and hearts would go within a few updates.
        case State::Frozen:
        case State::Dead:
            beforeMoodDroppingDuration = moodDroppingDuration = -1;
            break;
        case State::None:
            break;
    }
}

void CustomerMood::SetStateToBeforeMoodDropping(int beforeDuration, int droppingDuration) {
    if (ignoreMood) return;
    beforeMoodDroppingDuration = beforeDuration;
    moodDroppingDuration = droppingDuration;
    elapsedTime = 0;
    SetState(State::BeforeMoodDropping);
}

void CustomerMood::UpdateMood() {
    if (ignoreMood) return;
    const int now = LevelClock::levelTime();
    if (_currentState == State::MoodDropping) {
        elapsedTime = now - moodDroppingStartTime;
        // Guards the division. With a duration of 4000 and 1000 elapsed the heart stands at 0.75.
        if (moodDroppingDuration > 0) {
            currentHeart =
                std::clamp(1.0f - static_cast<float>(elapsedTime) / static_cast<float>(moodDroppingDuration),
                           0.0f, 1.0f);
        }
        if (elapsedTime < moodDroppingDuration) return;
        if (_fullHearts <= 0) {
            currentHeart = 0.0f;
            // Dead is set before the event, so listeners can tell the final loss from an ordinary
            // one.
            SetState(State::Dead);
            RaiseMoodDecreased(MoodSource::None);
        } else {
            // Must come before the state change, since DecreaseMood() does nothing outside
            // MoodDropping. With 2 full hearts and an empty current one, this leaves 1 full and a
            // current heart of 1.0, so the mood stays at 2. The next cycle counts from the present
            // time, and any overshoot is not carried over.
            DecreaseMood(MoodSource::None, 1);
            SetState(State::BeforeMoodDropping);
        }
    } else if (_currentState == State::BeforeMoodDropping) {
        if (now - beforeMoodDroppingStartTime >= beforeMoodDroppingDuration) SetState(State::MoodDropping);
    }
}

void CustomerMood::IncreaseMood(MoodSource source, int hearts) {
    if (hearts <= 0 || ignoreMood || Final()) return;
    MoodChangeSource = source;
    // Listeners see the hearts as they were before the increase.
    if (_fullHearts < maxHearts) KTN::GameEventSystem::Events().moodIncreased.Invoke(customer.Get());
    MoodChangeSource = MoodSource::None;
    _fullHearts += hearts;
    // With 4 full hearts of 5, one more makes the customer golden; a larger gain is cut to the
    // maximum.
    if (_fullHearts >= maxHearts) {
        _fullHearts = maxHearts;
        currentHeart = 0.0f;
        SetState(State::Golden);
        return;
    }
    currentHeart = 1.0f;
}

// Works only while a heart is draining. It cannot kill the mood: taking 3 from 1 full heart leaves
// 0 full and a fresh current heart, and Dead comes from UpdateMood() when that one drains.
void CustomerMood::DecreaseMood(MoodSource source, int hearts) {
    if (_currentState != State::MoodDropping || hearts <= 0 || ignoreMood) return;
    _fullHearts = std::clamp(_fullHearts - hearts, 0, maxHearts);
    currentHeart = 1.0f;
    RaiseMoodDecreased(source);
}

void CustomerMood::RaiseMoodDecreased(MoodSource source) {
    MoodChangeSource = source;
    KTN::GameEventSystem::Events().moodDecreased.Invoke(customer.Get());
    MoodChangeSource = MoodSource::None;
}

void CustomerMood::RefillCurrentHeart() {
    if (ignoreMood || Final()) return;
    currentHeart = 1.0f;
}

void CustomerMood::FreezeMood() {
    if (ignoreMood || Final()) return;
    SetState(State::Frozen);
}

void CustomerMood::SetCurrentHeartValue(float heartValue) {
    if (_currentState != State::MoodDropping || ignoreMood) return;
    currentHeart = std::clamp(heartValue, 0.0f, 1.0f);
}

void CustomerMood::Reset() {
    customer.Reset();
    maxHearts = 0;
    _fullHearts = 0;
    currentHeart = 0.0f;
    SetState(State::None);
}

void CustomerMood::fullHearts(int value) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // Setting the maximum here does not make the customer golden.
    _fullHearts = std::clamp(value, 0, std::max(maxHearts, 0));
}

float CustomerMood::GetCurrentMood() const {
    // The current heart is left out at the maximum, so 5 full hearts of 5 read as 5 whatever it
    // holds.
    if (_fullHearts == maxHearts) return static_cast<float>(maxHearts);
    return static_cast<float>(_fullHearts) + currentHeart;
}

int CustomerMood::GetnumberOfFilledHearts() const {
    if (_fullHearts == maxHearts) return _fullHearts;
    // A heart that has begun to drain still counts as one: 2 full and 0.1 left gives 3, and 2 full
    // with an empty one gives 2.
    return _fullHearts + (currentHeart > 0.0f ? 1 : 0);
}

int CustomerMood::GetTotalHearts() const {
    return IsGolden() ? maxHearts + 1 : GetnumberOfFilledHearts();
}

std::string CustomerMood::ToString() const {
    if (IsDead()) return "Dead";
    if (IsGolden()) return "Golden";
    return fmt::format("{:.2f}/{}", GetCurrentMood(), maxHearts);
}
