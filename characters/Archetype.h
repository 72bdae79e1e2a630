#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

// One outfit piece: the mesh and material its renderer takes.
class Outfit : public engine::Asset {
public:
    ENGINE_TYPE(Outfit, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Mesh* mesh = nullptr;
    engine::Material* material = nullptr;
};

// One kind of person for the character generator: body and head, eye placement, whether it is a child,
// and the outfit pieces of each category.
class Archetype : public engine::Asset {
public:
    ENGINE_TYPE(Archetype, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Mesh* body = nullptr;
    engine::Material* bodyMaterial = nullptr;
    engine::Mesh* head = nullptr;
    engine::Material* headMaterial = nullptr;
    glm::vec3 eyeOffset{0.0f};
    bool child = false;
    std::vector<Outfit*> hats;
    std::vector<Outfit*> hair;
    std::vector<Outfit*> props;
    std::vector<Outfit*> ups;
    std::vector<Outfit*> downs;
    std::vector<Outfit*> shoes;
};
