#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class SceneObject;
}

// Shows the mask under the scene's "UlvoMaskParent" (its first child) while this component is enabled.
class UlvosLittleMaskScript : public engine::Component {
public:
    ENGINE_TYPE(UlvosLittleMaskScript, engine::Component)
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::SceneObject> mask;  // found when enabled
};
