#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class SceneObject;
}

// The handle of a luggage: the closed mesh while retracted, the opened one otherwise. Customers retract it
// when they put their luggage down and extend it when they pick it up.
class RetractableHandle : public KTN::KTNComponent {
public:
    ENGINE_TYPE(RetractableHandle, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    // Starts opened.
    void OnCreated() override;

    bool Retracted() const { return _retracted; }
    // Shows the closed mesh and hides the opened one when true, the reverse when false.
    void Retracted(bool value);

    engine::Ref<engine::SceneObject> openedMesh;
    engine::Ref<engine::SceneObject> closedMesh;

private:
    bool _retracted = false;
};
