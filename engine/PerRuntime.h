#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

// One T for each runtime, made on first use and stepped by that runtime once a frame. The T lives in the
// step registered with its runtime, so it ends with the runtime; the weak links kept here answer "none"
// from then on, even for a new runtime at the same address.
template <class T>
class PerRuntime {
public:
    // The current runtime's T; none until something of that runtime made it.
    static T* TryCurrent() {
        Runtime* runtime = Runtime::TryCurrent();
        auto& entries = Entries();
        std::erase_if(entries, [](auto& entry) { return entry.second.expired(); });
        for (auto& [owner, made] : entries)
            if (owner == runtime) return made.lock().get();
        return nullptr;
    }

    // The current runtime's T. On first use `make()` gives it (a std::shared_ptr<T>) and
    // `step(T&, Runtime&)` is registered to run in `phase` every frame of the runtime.
    template <class Make, class Step>
    static T& Current(Runtime::Phase phase, Make make, Step step) {
        if (T* existing = TryCurrent()) return *existing;
        Runtime& runtime = Runtime::Current();
        std::shared_ptr<T> made = make();
        Entries().emplace_back(&runtime, made);
        runtime.AddSystem(phase, [made, &runtime, step] { step(*made, runtime); });
        return *made;
    }

private:
    static std::vector<std::pair<Runtime*, std::weak_ptr<T>>>& Entries() {
        static std::vector<std::pair<Runtime*, std::weak_ptr<T>>> entries;
        return entries;
    }
};

}  // namespace engine
