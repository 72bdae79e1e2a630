#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class SceneObject;
}

// The handle of a luggage piece: retracted it shows its closed mesh, extended its opened one.
class RetractableHandle : public KTN::KTNComponent {
public:
    ENGINE_TYPE(RetractableHandle, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    // Starts extended: the opened mesh shown.
    void OnCreated() override;

    bool Retracted() const { return retracted; }
    void Retracted(bool value);

    engine::Ref<engine::SceneObject> closedMesh;
    engine::Ref<engine::SceneObject> openedMesh;

private:
    bool retracted = false;
};
