/*
 * Keeps a table of methods by name and component type, and calls the matching ones for an
 * animation event. Entries are filled through `Put` and read by `Dispatch`, both on the one shared
 * table.
 */
#include "engine/AnimationEventMethods.h"

#include "engine/AnimationClip.h"
#include "engine/SceneObject.h"

namespace engine {

AnimationEventMethods& AnimationEventMethods::Global() {
    static AnimationEventMethods methods;
    return methods;
}

void AnimationEventMethods::Put(std::string_view name, bool (*matches)(Component*),
                                std::function<void(Component&, const AnimationEvent&)> call) {
    // The address of `Matches<T>` stands for the type, so two types can list the same name side by
    // side.
    for (Entry& entry : entries)
        if (entry.name == name && entry.matches == matches) {
            entry.call = std::move(call);
            return;
        }
    entries.push_back({std::string(name), matches, std::move(call)});
}

bool AnimationEventMethods::Dispatch(SceneObject& object, const AnimationEvent& event) const {
    // A method may add or destroy components: call those there were, while they live.
    std::vector<Ref<Component>> components;
    for (const auto& c : object.Components()) components.emplace_back(c.get());
    bool listed = false;
    // Calls follow listing order, then component order. A component matching two entries of the
    // name, its own type's and a base's, is called for both.
    for (const Entry& entry : entries) {
        if (entry.name != event.functionName) continue;
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (!c || !entry.matches(c)) continue;
            listed = true;
            entry.call(*c, event);
        }
    }
    return listed;
}

}  // namespace engine
