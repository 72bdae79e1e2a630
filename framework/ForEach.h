#pragma once
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

namespace KTN {

// Every object the engine has loaded: scene objects (inactive ones and templates included), their
// components and the loaded assets; destroyed ones are left out.
std::vector<engine::Object*> LoadedObjects();

// `ForEach<T>::Do(action)` applies an action to every loaded object of kind T, from the last found to the
// first; `ForEach<>::DoOnType(type, action)` does the same for a run-time type. For one-off passes only.
template <class T = void>
class ForEach {
public:
    ForEach() {
        for (engine::Object* object : LoadedObjects())
            if (T* t = dynamic_cast<T*>(object)) array.push_back(t);
    }
    static ForEach Do(const std::function<void(T*)>& action) {
        ForEach each;
        for (auto it = each.array.rbegin(); it != each.array.rend(); ++it) action(*it);
        return each;
    }

    std::vector<T*> array;
};

template <>
class ForEach<void> {
public:
    // Objects whose run-time type is exactly `type`.
    static void DoOnType(const std::type_info& type, const std::function<void(engine::Object*)>& action);
};

}  // namespace KTN
