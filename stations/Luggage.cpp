#include "stations/Luggage.h"

#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

void Luggage::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("template3D", template3D);
}

engine::SceneObject* Luggage::InstantiateForGameIn3D(engine::Transform* parent) const {
    if (!engine::IsAlive(template3D)) return nullptr;
    return engine::Instantiate(template3D, parent);
}
