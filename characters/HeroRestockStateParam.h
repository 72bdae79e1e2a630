#pragma once
#include <typeindex>
#include <typeinfo>

#include "characters/BaseParam.h"
#include "characters/TimedAnimation.h"
#include "engine/Object.h"
#include "stations/RestockButton.h"

// The hero's restock work on a restock button, with a copy of the button's work animation. It selects
// the state registered under StateKey().
class HeroRestockStateParam : public KTN::Core::BaseParam {
public:
    HeroRestockStateParam(RestockButton* button, const TimedAnimation& animation)
        : BaseParam(typeid(HeroRestockStateParam)), button(button), animation(animation) {}

    static std::type_index StateKey() { return typeid(HeroRestockStateParam); }

    engine::Ref<RestockButton> button;
    TimedAnimation animation;
};
