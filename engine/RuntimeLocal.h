#pragma once
#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
// The current runtime's values by slot (with no runtime current, the process's own), kept up to date by
// the runtime so that a read costs no call.
struct LocalTable {
    void* const* values = nullptr;
    size_t size = 0;
};
extern LocalTable currentLocals;

size_t NewLocalSlot();
// Stores the current runtime's value in `slot` (with no runtime current, the process's own).
void* SetLocal(size_t slot, std::shared_ptr<void> value);
void PublishDetached();
}  // namespace detail

// Class-wide state that lives as long as its runtime: one T per runtime, made on first use and destroyed
// with the runtime (after its objects, newest first), so tests and a second runtime start clean. Not
// stepped (PerRuntime<T> is for what runs each frame). With no runtime current, one process-wide T serves.
// Hold the class's values in one small struct and keep the class's own static accessors in front of it,
// so callers go on naming the class, never the struct.
template <class T>
class RuntimeLocal {
public:
    static T& Get() {
        if (T* held = TryGet()) [[likely]]
            return *held;
        // Made before it is stored: T's constructor may itself make other values.
        return *static_cast<T*>(detail::SetLocal(Slot(), std::make_shared<T>()));
    }
    // The current T when it has been made (and is not being destroyed); never makes one.
    static T* TryGet() {
        const detail::LocalTable& table = detail::currentLocals;
        const size_t slot = Slot();
        return slot < table.size ? static_cast<T*>(table.values[slot]) : nullptr;
    }

private:
    // Numbered on first use: a value asked for while other files' statics are still being made must not
    // read a slot that is not numbered yet (and so share slot 0 with another type).
    static size_t Slot() {
        static const size_t slot = detail::NewLocalSlot();
        return slot;
    }
};

}  // namespace engine
