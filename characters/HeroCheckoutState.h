#pragma once
#include "characters/CharacterState.h"
#include "characters/ParamForState.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class CheckoutStation;
class Customer;
class Hero;
class HeroCheckoutState;

// The hero's checkout work; no data.
class HeroCheckoutParam : public ParamForState<HeroCheckoutState> {};

// The hero checks out, one after another, every customer who reaches the checkout's head spot while it
// stays, counting them in a combo; more queued taps or an empty checkout end the series.
class HeroCheckoutState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;
    void OnSelected() override {}
    void OnDeselected() override {}

    // Animator hashes of "checkout" and "leftRight".
    static int checkoutAnimatorHash();
    static int leftRightAnimatorHash();

    std::shared_ptr<HeroCheckoutParam> myParam;
    Hero* _hero = nullptr;
    engine::Ref<CheckoutStation> checkoutStation;
    bool checkingOutSomeone = false;
    int checkoutCombo = 0;

private:
    void CheckOut();
    engine::Routine CheckoutRoutine();
    void OnCustomerCheckout(Customer* customer);
};
