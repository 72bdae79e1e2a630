/*
 * Lists the live loaded objects and runs an action over those of one exact type. Matches are
 * collected before the first call, so objects that an action creates are not visited.
 */
#include "framework/ForEach.h"

#include <unordered_set>

#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace KTN {

std::vector<engine::Object*> LoadedObjects() {
    engine::Runtime& runtime = engine::Runtime::Current();
    std::vector<engine::Object*> out;
    std::unordered_set<engine::Object*> seen;
    // An object reached twice keeps its first position.
    auto add = [&](engine::Object* object) {
        if (engine::IsAlive(object) && seen.insert(object).second) out.push_back(object);
    };
    for (engine::SceneObject* object : runtime.AllObjects()) {
        add(object);
        for (auto& component : object->Components()) add(component.get());
    }
    for (engine::Object* asset : runtime.GetResources().Loaded()) add(asset);
    return out;
}

void ForEach<void>::DoOnType(const std::type_info& type, const std::function<void(engine::Object*)>& action) {
    std::vector<engine::Object*> found;
    for (engine::Object* object : LoadedObjects())
        if (typeid(*object) == type) found.push_back(object);
    // Matches found as A, B, C are visited as C, B, A.
    for (auto it = found.rbegin(); it != found.rend(); ++it) action(*it);
}

}  // namespace KTN
