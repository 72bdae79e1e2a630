#pragma once
#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
size_t NewLocalSlot();
// The current runtime's value in `slot` (empty until set); with no runtime current, the process's own.
void* GetLocal(size_t slot);
void* SetLocal(size_t slot, std::shared_ptr<void> value);
}  // namespace detail

// Class-wide state that lives as long as its runtime: one T per runtime, made on first use and destroyed
// with the runtime (after its objects, newest first), so tests and a second runtime start clean. Not
// stepped (PerRuntime<T> is for what runs each frame). With no runtime current, one process-wide T serves.
// Hold the class's values in one small struct and keep the Parts' static accessors in front of it.
template <class T>
class RuntimeLocal {
public:
    static T& Get() {
        if (void* held = detail::GetLocal(Slot())) return *static_cast<T*>(held);
        // Made before it is stored: T's constructor may itself make other values.
        return *static_cast<T*>(detail::SetLocal(Slot(), std::make_shared<T>()));
    }
    // The current T when it has been made (and is not being destroyed); never makes one.
    static T* TryGet() { return static_cast<T*>(detail::GetLocal(Slot())); }

private:
    static size_t Slot() {
        static const size_t slot = detail::NewLocalSlot();
        return slot;
    }
};

}  // namespace engine
