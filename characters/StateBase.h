#pragma once

// What every state of a character machine shares: its animator state hash, its machine and its context,
// and the hooks around an activation. Created once and reused for every activation.
template <class Machine, class T>
class StateBase {
public:
    StateBase() = default;
    explicit StateBase(int animatorStateHash) : _animatorStateHash(animatorStateHash) {}
    virtual ~StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    // Stores machine and context, then calls onInitialized.
    void setMachineAndContext(Machine* machine, T* context) {
        _machine = machine;
        _context = context;
        onInitialized();
    }

    // Called once when the state is added to a machine.
    virtual void onInitialized() {}
    virtual void begin() {}
    // Called every update before the state's update; may change the state.
    virtual void reason() {}
    virtual void end() {}

    int _animatorStateHash = 0;
    Machine* _machine = nullptr;
    T* _context = nullptr;
};
