/*
 * Shows and hides a building picture by driving one alpha value over its sprites and material
 * tints. Show and Hide either set the end state at once or start a frame-by-frame fade, and the
 * single handle `fading` makes sure that only the latest request is still at work. The extra
 * objects switch at once in both cases and do not wait for the fade.
 */
#include "meta/mainscreen/HotelExterior.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

void HotelExterior::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("spriteRenderers", spriteRenderers);
    v.Field("renderers", renderers);
    v.Field("objectsToDeactivate", objectsToDeactivate);
    v.Field("tintColorParamName", tintColorParamName);
    v.Field("fadeTime", fadeTime);
}

void HotelExterior::StartFade(engine::Routine fade) {
    // Without this stop a fade in and a fade out could both write the alpha in the same frame.
    fading.Stop();
    fading = StartRoutine(std::move(fade));
}

void HotelExterior::Show(bool insta) {
    GetSceneObject()->SetActive(true);
    if (insta) {
        fading.Stop();
        SetAlpha(1.0f);
    } else {
        StartFade(FadeIn());
    }
    SetObjectsActive(true);
}

void HotelExterior::Hide(bool insta) {
    if (insta) {
        // A fade in left running would raise the alpha again after it was set to 0.
        fading.Stop();
        SetAlpha(0.0f);
        GetSceneObject()->SetActive(false);
    } else {
        StartFade(FadeOut());
    }
    SetObjectsActive(false);
}

void HotelExterior::SetAlpha(float alpha) {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : spriteRenderers)
        if (engine::SpriteRenderer* s = sprite.Get()) s->color.a = alpha;
    for (const engine::Ref<engine::Renderer>& each : renderers) {
        engine::Renderer* renderer = each.Get();
        engine::Material* material = renderer ? renderer->material() : nullptr;
        if (material == nullptr) continue;
        // The tint is read back first so that only its alpha changes and the material keeps its
        // colour.
        engine::Color tint = material->GetColor(tintColorParamName);
        tint.a = alpha;
        material->SetColor(tintColorParamName, tint);
    }
}

void HotelExterior::SetObjectsActive(bool active) {
    for (const engine::Ref<engine::SceneObject>& object : objectsToDeactivate)
        if (object) object->SetActive(active);
}

engine::Routine HotelExterior::FadeIn() {
    GetSceneObject()->SetActive(true);
    float alpha = 0.0f;
    SetAlpha(alpha);
    while (alpha < 1.0f) {
        co_await engine::WaitForNextFrame{};
        // The step is the frame's share of `fadeTime`: a 0.1 second frame at 0.5 seconds adds 0.2,
        // so five such frames complete the fade. The clamp makes the last value exactly 1, which
        // ends the loop.
        alpha = std::min(1.0f, alpha + engine::Time::DeltaTime() / fadeTime);
        SetAlpha(alpha);
    }
}

engine::Routine HotelExterior::FadeOut() {
    float alpha = 1.0f;
    SetAlpha(alpha);
    while (alpha > 0.0f) {
        co_await engine::WaitForNextFrame{};
        alpha = std::max(0.0f, alpha - engine::Time::DeltaTime() / fadeTime);
        SetAlpha(alpha);
    }
    // The object goes inactive only once it is fully transparent. A Show during the fade stops
    // this routine, so this line is then never reached and cannot hide the picture again.
    GetSceneObject()->SetActive(false);
}
