#pragma once
#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "characters/BaseParam.h"
#include "characters/StringHashCode.h"

template <class T>
class SKStateMachine;

// One state of an SKStateMachine<T>: created once, reused for every activation. T is the context.
template <class T>
class SKState {
public:
    SKState() = default;
    explicit SKState(int animatorStateHash) : _animatorStateHash(animatorStateHash) {}
    explicit SKState(std::string_view animatorStateName)
        : _animatorStateHash(StringHashCode(animatorStateName)) {}
    virtual ~SKState() = default;
    SKState(const SKState&) = delete;
    SKState& operator=(const SKState&) = delete;

    // Stores machine and context, then calls onInitialized.
    void setMachineAndContext(SKStateMachine<T>* machine, T* context) {
        _machine = machine;
        _context = context;
        onInitialized();
    }

    virtual void onInitialized() {}
    virtual void begin() {}
    // Called every update before DoUpdate; may change the state.
    virtual void reason() {}
    virtual void update(float deltaTime) = 0;
    virtual void DoUpdate(float deltaTime) { update(deltaTime); }
    virtual void end() {}
    virtual bool IsInteruptible() { return false; }
    // The key this state registers under: its own run-time type unless overridden.
    virtual std::type_index GetStateType() const { return typeid(*this); }

    int _animatorStateHash = 0;
    SKStateMachine<T>* _machine = nullptr;
    T* _context = nullptr;
    // The parameter of the current activation.
    std::shared_ptr<KTN::Core::BaseParam> baseParam;
};
