#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// Fades the canvas group on its object in or out over fadeTime.
class FadeInOut : public engine::Component {
public:
    ENGINE_TYPE(FadeInOut, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    float fadeTime = 0.5f;  // seconds
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the one on this object, taken at creation

    // To alpha 1: at once with `insta`, otherwise a fade that starts now (`delay` is not used).
    void FadeIn(float delay, bool insta);
    // To alpha 0 after `delay` seconds, then the object is switched off with `deactivateOnfinish`, on
    // without; at once with `insta`. A group already at alpha 0 is left as it is (unless `insta`).
    void FadeOut(float delay, bool insta, bool deactivateOnfinish);

private:
    engine::CanvasGroup* Group() const;
};
