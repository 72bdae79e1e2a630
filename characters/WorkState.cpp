#include "characters/WorkState.h"

#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/HeroRestockStateParam.h"
#include "characters/TimedAnimationPlayer.h"
#include "characters/WorkStateImpl.h"
#include "level/clock/WaitForLevelTime.h"
#include "stations/CookerButton.h"
#include "stations/IngredientButton.h"
#include "stations/ProductButton.h"
#include "stations/Restock.h"
#include "stations/RestockButton.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/Station.h"

// Work at a station is made for the customer there when the tap came. When another customer holds the
// station by the time the hero works, the work serves that one only if it is the work its order asks
// for (the parameter then names it); otherwise the work no longer fits: a simple game queued for a
// guest who has left would wait for a game that the next guest, asking for a product, never starts.
bool WorkFitsTheStationsCustomer(KTN::Core::BaseParam* param) {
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

template class WorkState<ProductButton>;
template class WorkState<IngredientButton>;
template class WorkState<Station>;
template class WorkState<RestockButton>;
template class WorkState<CookerButton>;
template class WorkState<SelfCookingItemButton>;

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
