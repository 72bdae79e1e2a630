/*
 * Fades an object by changing the alpha of the canvas group found on it at creation, and can
 * switch the object off once it is invisible. Both fades fetch the group first and, without one,
 * stop after logging an error. FadeIn touches alpha alone and leaves the object's active state as
 * it is.
 */
#include "app/ui/FadeInOut.h"

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

void FadeInOut::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("fadeTime", fadeTime);
    v.Field("rect", rect);
}

void FadeInOut::OnCreated() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

engine::CanvasGroup* FadeInOut::Group() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) engine::Debug::LogError("FadeInOut on " + GetSceneObject()->GetName() + ": no CanvasGroup");
    return group;
}

void FadeInOut::FadeIn(float, bool insta) {
    engine::CanvasGroup* group = Group();
    if (!group) return;
    if (insta)
        group->alpha = 1.0f;
    else
        engine::Tweens::FadeTo(group, 1.0f, fadeTime);
}

void FadeInOut::FadeOut(float delay, bool insta, bool deactivateOnfinish) {
    engine::CanvasGroup* group = Group();
    if (!group) return;
    // The completion callback runs after the fade, when this component may be gone, so it captures
    // the object reference and the flag instead of `this`, and tests the reference before use.
    engine::Ref<engine::SceneObject> object = GetSceneObject();
    if (insta) {
        group->alpha = 0.0f;
        object->SetActive(!deactivateOnfinish);
        return;
    }
    if (group->alpha <= 0.0f) return;
    engine::Tweens::FadeTo(group, 0.0f, fadeTime)->SetDelay(delay).OnComplete([object, deactivateOnfinish] {
        if (object) object->SetActive(!deactivateOnfinish);
    });
}
