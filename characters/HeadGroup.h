#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

// Keeps a character's head group on its parent bone and its outline width right on a scaled head.
class HeadGroup : public engine::Component {
public:
    ENGINE_TYPE(HeadGroup, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The identifier of the material property "_OutlineWidth".
    static int outlineWidthHash();

    // Takes the skeleton bone's scale unless it compensates the scale itself.
    void OnCreated() override;
    void OnLateFrame() override;
    // The head material's outline width becomes the body's over the mean scales of group and head.
    void AutoCorrectHeadOutlineWidth();

    engine::Ref<engine::Transform> theParent;
    bool scaleCompensate = false;
    engine::Ref<engine::Transform> skeletonScaleBone;
    engine::Ref<engine::Transform> head;
    engine::Material* headMaterial = nullptr;
    engine::Material* bodyMaterial = nullptr;
};
