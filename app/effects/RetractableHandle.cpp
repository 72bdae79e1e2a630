/*
 * Keeps two scene objects in opposite active states: the setter stores the flag and switches
 * whichever of the two references is set, and creation runs that same setter once.
 */
#include "app/effects/RetractableHandle.h"

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"

void RetractableHandle::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("closedMesh", closedMesh);
    visitor.Field("openedMesh", openedMesh);
}

void RetractableHandle::OnCreated() {
    KTNComponent::OnCreated();
    Retracted(false);
}

void RetractableHandle::Retracted(bool value) {
    retracted = value;
    if (engine::SceneObject* closed = closedMesh.Get()) closed->SetActive(value);
    if (engine::SceneObject* opened = openedMesh.Get()) opened->SetActive(!value);
}
