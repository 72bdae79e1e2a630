#pragma once
#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "characters/BaseParam.h"
#include "characters/StateBase.h"
#include "characters/StringHashCode.h"

template <class T>
class SKStateMachine;

// One state of an SKStateMachine<T>: created once, reused for every activation. T is the context.
template <class T>
class SKState : public StateBase<SKStateMachine<T>, T> {
public:
    SKState() = default;
    explicit SKState(int animatorStateHash) : StateBase<SKStateMachine<T>, T>(animatorStateHash) {}
    explicit SKState(std::string_view animatorStateName)
        : StateBase<SKStateMachine<T>, T>(StringHashCode(animatorStateName)) {}

    virtual void update(float deltaTime) = 0;
    virtual void DoUpdate(float deltaTime) { update(deltaTime); }
    virtual bool IsInteruptible() { return false; }
    // The key this state registers under: its own run-time type unless overridden.
    virtual std::type_index GetStateType() const { return typeid(*this); }

    // The parameter of the current activation.
    std::shared_ptr<KTN::Core::BaseParam> baseParam;
};
