#pragma once

namespace engine {
class FieldVisitor;
class Material;
}  // namespace engine

// One look of a customer model.
struct CustomerOutfit {
    engine::Material* headMaterial = nullptr;
    engine::Material* bodyMaterial = nullptr;
    void Describe(engine::FieldVisitor& visitor);
};
