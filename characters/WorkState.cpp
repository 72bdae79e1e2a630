#include "characters/WorkState.h"

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/Hero.h"
#include "characters/HeroRestockStateParam.h"
#include "characters/TimedAnimationPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/BaseObjective.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/WaitForLevelTime.h"
#include "level/objectives/DeliveryObjective.h"
#include "level/objectives/RequestAttentionObjective.h"
#include "stations/CheckoutStation.h"
#include "stations/CookerButton.h"
#include "stations/IngredientButton.h"
#include "stations/ProductButton.h"
#include "stations/Restock.h"
#include "stations/RestockButton.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/Station.h"

template <class T>
void WorkState<T>::begin() {
    CharacterState::begin();
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->HeroWorkSFX, parameters->compoundAMG);
    myParam = std::dynamic_pointer_cast<WorkStateParam<T>>(baseParam);
    _hero = dynamic_cast<Hero*>(this->_context);
    waitForCustomer = false;
    workStation = nullptr;
    T* button = myParam ? myParam->Button() : nullptr;
    if (IsAbleToWorkOnButton(button)) this->StartRoutine(DoTheWork());
}

namespace {
// Work at a station is made for the customer there when the tap came. When another customer holds the
// station by the time the hero works, the work serves that one only if it is the work its order asks
// for (the parameter then names it); otherwise the work no longer fits: a simple game queued for a
// guest who has left would wait for a game that the next guest, asking for a product, never starts.
bool FitsTheStationsCustomer(KTN::Core::BaseParam* param) {
    auto* work = dynamic_cast<StationWorkStateParam*>(param);
    Station* station = work ? work->Button() : nullptr;
    if (station == nullptr) return true;
    Customer* present = station->IsOccupied() ? station->GetOccupant() : station->GetCustomerReservation();
    if (present == nullptr || work->customer.Get() == present) return true;
    const std::shared_ptr<KTN::Core::BaseParam> asked = station->CreateStateParam(present);
    if (!asked || asked->stateType != work->stateType) return false;
    work->customer = present;
    return true;
}
}  // namespace

template <class T>
bool WorkState<T>::IsAbleToWorkOnButton(GameButton* button) {
    if (!FitsTheStationsCustomer(myParam.get())) {
        if (_hero) _hero->StopCurrentState();
        return false;
    }
    const bool able = button != nullptr && button->CanHeroWorkOnButton(_hero);
    workStation = dynamic_cast<Station*>(button);
    if (able) return true;
    Station* station = workStation.Get();
    if (auto* checkout = dynamic_cast<CheckoutStation*>(station)) {
        if (checkout->ACustomerIsWaitingToCheckout())
            waitForCustomer = true;
        else if (_hero)
            _hero->StopCurrentState();
        return false;
    }
    if (station != nullptr && station->IsReserved()) {
        waitForCustomer = true;
        return false;
    }
    if (dynamic_cast<RestockButton*>(button) || dynamic_cast<CookerButton*>(button) ||
        dynamic_cast<SelfCookingItemButton*>(button)) {
        if (_hero) _hero->StopCurrentState();
        return false;
    }
    KTN::GameEventSystem::Events().heroMistake.Invoke(button);
    return false;
}

template <class T>
void WorkState<T>::update(float deltaTime) {
    CharacterState::update(deltaTime);
    if (!waitForCustomer) return;
    Station* station = workStation.Get();
    if (station == nullptr || !station->IsOccupied()) return;
    waitForCustomer = false;
    if (IsAbleToWorkOnButton(myParam->Button())) this->StartRoutine(DoTheWork());
}

template <class T>
engine::Routine WorkState<T>::DoTheWork() {
    GameButton* button = myParam->Button();
    KTN::GameEventSystem::Events().workStarting.Invoke(button);
    engine::Routine work = WaitForEndOfWork();
    co_await std::move(work);
    FinishedWorking();
}

template <class T>
engine::Routine WorkState<T>::WaitForEndOfWork() {
    engine::Routine play =
        TimedAnimationPlayer::PlayOn(myParam->animation, this->_context->GetCharacter(), 0);
    co_await std::move(play);
}

template <class T>
void WorkState<T>::FinishedWorking() {
    KTN::GameEventSystem::Events().workFinished.Invoke(static_cast<GameButton*>(myParam->Button()));
    StopWorking();
}

template <class T>
void WorkState<T>::StopWorking() {
    this->_context->OnActionFinished();
}

template class WorkState<ProductButton>;
template class WorkState<IngredientButton>;
template class WorkState<Station>;
template class WorkState<RestockButton>;
template class WorkState<CookerButton>;
template class WorkState<SelfCookingItemButton>;
template class WorkState<BaseObjective>;
template class WorkState<DeliveryObjective>;
template class WorkState<RequestAttentionObjective>;

HeroRestockStateParam::HeroRestockStateParam(RestockButton* button, const TimedAnimation& animation)
    : WorkStateParam<RestockButton>(button, animation) {
    stateType = typeid(HeroRestockState);
}

engine::Routine HeroRestockState::WaitForEndOfWork() {
    RestockButton* button = myParam->Button();
    Restock& restock = button->restock;
    if (!restock.AnyItemNeedsRestocking()) co_return;
    const TimedAnimation animation = myParam->animation;
    Character* character = _context->GetCharacter();
    auto wait = std::make_shared<KTN::WaitForDurationInLevel>(animation.duration);
    TimedAnimationPlayer::StartPlayOn(animation, character);
    if (!button->BlockHeroRestockStateCall) {
        while (restock.AnyItemNeedsRestocking()) {
            co_await wait;
            restock.Execute();
            if (!restock.loop) break;
            wait->Set(animation.duration);
        }
    }
    engine::Routine stop = TimedAnimationPlayer::Stop(animation, character, {});
    co_await std::move(stop);
}
