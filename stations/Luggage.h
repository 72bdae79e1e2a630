#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// A kind of luggage and the piece a customer carries.
class Luggage : public engine::Asset {
public:
    ENGINE_TYPE(Luggage, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Instantiates the carried piece under parent; none without a template.
    engine::SceneObject* InstantiateForGameIn3D(engine::Transform* parent) const;

    // The piece as carried by a customer (an object template).
    engine::SceneObject* template3D = nullptr;
};
