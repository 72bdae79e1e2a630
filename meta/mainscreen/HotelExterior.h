#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Renderer;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

// A chapter's hotel exterior picture on the main screen, shown or hidden with the chapter, at once or with
// an alpha fade of `fadeTime` over its sprites and the tint colour of its renderers' materials. A new fade
// stops the one running: a fade in starts from 0, a fade out from 1.
class HotelExterior : public KTN::KTNComponent {
public:
    ENGINE_TYPE(HotelExterior, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void Show(bool insta);
    void Hide(bool insta);
    void SetAlpha(float alpha);
    void SetObjectsActive(bool active);
    engine::Routine FadeIn();
    engine::Routine FadeOut();

    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDeactivate;
    std::string tintColorParamName = "_TintColor";
    float fadeTime = 0.5f;

private:
    void StartFade(engine::Routine fade);
    engine::RoutineHandle fading;
};
