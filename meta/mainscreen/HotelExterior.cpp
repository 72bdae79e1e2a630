#include "meta/mainscreen/HotelExterior.h"

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"

void HotelExterior::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("objectsToDeactivate", objectsToDeactivate);
    v.Field("fadeTime", fadeTime);
}

void HotelExterior::Show(bool /*insta*/) {
    GetSceneObject()->SetActive(true);
    SetObjectsActive(true);
}

void HotelExterior::Hide(bool /*insta*/) {
    SetObjectsActive(false);
    GetSceneObject()->SetActive(false);
}

void HotelExterior::SetObjectsActive(bool active) {
    for (const engine::Ref<engine::SceneObject>& object : objectsToDeactivate)
        if (object) object->SetActive(active);
}
