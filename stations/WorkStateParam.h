#pragma once
#include <typeindex>
#include <typeinfo>

#include "app/data/TimedAnimation.h"
#include "characters/BaseParam.h"
#include "engine/Object.h"

// The hero's work on a game button of type T: the button and the work animation, copied. It selects
// the state registered under StateKey(); the hero's work state for T answers that key.
template <class T>
class WorkStateParam : public KTN::Core::BaseParam {
public:
    WorkStateParam(T* button, const TimedAnimation& animation)
        : BaseParam(typeid(WorkStateParam<T>)), button(button), animation(animation) {}

    static std::type_index StateKey() { return typeid(WorkStateParam<T>); }
    T* Button() const { return button.Get(); }

    engine::Ref<T> button;
    TimedAnimation animation;
};
