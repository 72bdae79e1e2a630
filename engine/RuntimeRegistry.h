#pragma once
// The enabled components of one type, kept by the type itself: a component joins in its OnEnabled and
// leaves in its OnDisabled, so that an observer reads who is there without searching the scene. One list
// per runtime, in the order they joined.
#include <algorithm>
#include <vector>

#include "engine/RuntimeLocal.h"

namespace engine {

template <class T>
class RuntimeRegistry {
public:
    static void Join(T* member) { RuntimeLocal<Members>::Get().items.push_back(member); }
    static void Leave(T* member) {
        if (Members* members = RuntimeLocal<Members>::TryGet()) std::erase(members->items, member);
    }
    // The members now; empty when none ever joined in this runtime.
    static const std::vector<T*>& Enabled() {
        static const std::vector<T*> none;
        const Members* members = RuntimeLocal<Members>::TryGet();
        return members ? members->items : none;
    }

private:
    struct Members {
        std::vector<T*> items;
    };
};

}  // namespace engine
