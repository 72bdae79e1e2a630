#include "engine/LogCheck.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {

std::string Where(const Component* component, std::string_view text) {
    const SceneObject* object = component ? component->GetSceneObject() : nullptr;
    std::string line = component ? component->TypeName() : "Component";
    line += " on '";
    line += object ? object->GetName() : std::string("(no object)");
    line += "': ";
    line += text;
    return line;
}

}  // namespace engine
