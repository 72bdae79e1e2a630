#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

// Dresses a customer's head and body in the skin of one index.
class CustomerSkinSetter : public engine::Component {
public:
    ENGINE_TYPE(CustomerSkinSetter, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // Each renderer takes its material of skinIndex; an index outside its array leaves it as it is.
    void OnFrame() override;
    void SetIndex(int index) { skinIndex = index; }

    engine::Ref<engine::SkinnedMeshRenderer> head;
    engine::Ref<engine::SkinnedMeshRenderer> body;
    std::vector<engine::Material*> headMaterials;
    std::vector<engine::Material*> bodyMaterials;
    int skinIndex = 0;
};
