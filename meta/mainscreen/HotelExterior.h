#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class SceneObject;
}

// A chapter's hotel exterior picture on the main screen, shown or hidden with the chapter. Holds for now
// the switch itself; the alpha fades come with the main screen's intro.
class HotelExterior : public KTN::KTNComponent {
public:
    ENGINE_TYPE(HotelExterior, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void Show(bool insta);
    void Hide(bool insta);
    void SetObjectsActive(bool active);

    std::vector<engine::Ref<engine::SceneObject>> objectsToDeactivate;
    float fadeTime = 0.5f;
};
