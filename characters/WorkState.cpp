#include "characters/WorkState.h"

#include "characters/Character.h"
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
