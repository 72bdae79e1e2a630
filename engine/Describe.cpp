// Field descriptions of the engine's own object types.
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

// Describes the engine's own object types to a visitor that either takes the field values or fills
// them in; SceneObject and Transform pass on to their base first, so its fields lead the walk.
void Object::Describe(FieldVisitor&) {}

void SceneObject::Describe(FieldVisitor& visitor) {
    Object::Describe(visitor);
    // Goes through a local because the name is reached by getter and setter; it is stored back
    // only when reading.
    std::string objectName = GetName();
    visitor.Field("name", objectName);
    if (visitor.IsReading()) SetName(std::move(objectName));
    visitor.Field("layer", layer);
    visitor.Field("tag", tag);
}

void SceneObject::Reflect(Reflection<SceneObject>& r) {
    r.Add(Method("SetActive", &SceneObject::SetActive, {"value"}));
}

void Transform::Describe(FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("localPosition", localPosition);
    visitor.Field("localRotation", localRotation);
    visitor.Field("localScale", localScale);
}

}  // namespace engine
