#pragma once
// The object table of a runtime and the activation of its components, a part of engine::Runtime: every
// scene object the runtime owns, by instance id, and the hooks that run as objects and components come
// alive, are switched on and off, and change their hierarchy's activity.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class Runtime::Objects {
public:
    explicit Objects(Runtime& runtime) : runtime(runtime) {}

    SceneObject* Create(std::string name, Transform* parent, bool activeSelf, size_t componentCount,
                        size_t childCount);
    void Activate(Component* component, bool hierarchyKnown);
    void Deactivate(Component* component);
    void OnHierarchyActivationChanged(SceneObject* object, bool active);

    ObjectMap byId;  // creation order

private:
    Runtime& runtime;
};

}  // namespace engine
