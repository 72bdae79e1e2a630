/*
 * Opens and closes a tutorial balloon through optional references, and steps a multi-text variant
 * through its localized hints. Init shows the first hint in the lower field, and each NextText
 * writes the following one into the upper field and fades it in. After a fade the two field
 * references swap, so the upper one is again the hidden field the next hint goes into. Once the
 * hints run out, NextText runs the stored close action.
 */
#include "level/hints/UITutorialBalloon.h"

#include <utility>

#include "app/localization/Localization.h"
#include "app/ui/SpotHighlight.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void UITutorialBalloon::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("animator", animator);
    visitor.Field("go", go);
    visitor.Field("blocker", blocker);
    visitor.Field("spotHighlight", spotHighlight);
    visitor.Field("ClickButton", ClickButton);
}

void UITutorialBalloon::Init() {
    engine::SceneObject* balloon = go.Get();
    if (balloon == nullptr) return;
    balloon->SetActive(true);
    if (engine::Animator* balloonAnimator = animator.Get()) balloonAnimator->SetTrigger("Open");
    if (engine::SceneObject* screenBlocker = blocker.Get()) screenBlocker->SetActive(true);
    if (SpotHighlight* spot = spotHighlight.Get()) {
        spot->GetSceneObject()->SetActive(true);
        spot->Init();
    }
}

void UITutorialBalloon::Init(std::function<void()> action) {
    Init();
    // An empty action is not added to the button, so nothing empty gets called on a click.
    if (engine::Button* button = ClickButton.Get(); button && action)
        button->onClick.AddListener(std::move(action));
}

void UITutorialBalloon::Close() {
    if (go.Get() == nullptr) return;
    if (engine::Animator* balloonAnimator = animator.Get()) balloonAnimator->SetTrigger("Close");
    if (engine::SceneObject* screenBlocker = blocker.Get()) screenBlocker->SetActive(false);
    if (SpotHighlight* spot = spotHighlight.Get()) spot->GetSceneObject()->SetActive(false);
}

void UITutorialMultiTextBalloon::Describe(engine::FieldVisitor& visitor) {
    UITutorialBalloon::Describe(visitor);
    visitor.Field("lowerHintTextfield", lowerHintTextfield);
    visitor.Field("upperHintTextfield", upperHintTextfield);
    visitor.Field("hints", hints);
}

void UITutorialMultiTextBalloon::Reflect(engine::Reflection<UITutorialMultiTextBalloon>& r) {
    r.Add(engine::Method("NextText", &UITutorialMultiTextBalloon::NextText));
}

void UITutorialMultiTextBalloon::Init() {
    if (go.Get() == nullptr) return;
    // A single key is left in the list and the fields keep their text; isMultiText stays false, so
    // the first tap already runs the close action. With three keys, two taps show the rest and the
    // third runs the action.
    if (hints.size() > 1) {
        isMultiText = true;
        if (engine::TextGraphic* lower = lowerHintTextfield.Get())
            lower->text = KTN::Localization::Localize(hints.front());
        hints.erase(hints.begin());
    }
    UITutorialBalloon::Init();
}

void UITutorialMultiTextBalloon::Init(std::function<void()> action) {
    Init();
    onBalloonClose = std::move(action);
}

void UITutorialMultiTextBalloon::NextText() {
    if (!blocked && isMultiText && !hints.empty()) {
        SetNextText();
        return;
    }
    if (onBalloonClose) onBalloonClose();
}

void UITutorialMultiTextBalloon::SetNextText() {
    if (engine::TextGraphic* upper = upperHintTextfield.Get())
        upper->text = KTN::Localization::Localize(hints.front());
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(CrossFade(2.0f));
    hints.erase(hints.begin());
    // Clearing the flag sends the next tap past the text branch to the close action.
    if (hints.empty()) isMultiText = false;
}

// The speed is alpha per second, so 2 takes a hidden field to full in half a second.
engine::Routine UITutorialMultiTextBalloon::CrossFade(float speed) {
    blocked = true;
    engine::TextGraphic* upper = upperHintTextfield.Get();
    engine::TextGraphic* lower = lowerHintTextfield.Get();
    float alpha = upper ? upper->color.a : 0.0f;
    while (alpha < 1.0f) {
        if (upper) upper->color.a = alpha;
        if (lower) lower->color.a = 1.0f - alpha;
        co_await engine::WaitForNextFrame{};
        // Both fields are looked up again after each wait, since either may have gone in the
        // meantime.
        upper = upperHintTextfield.Get();
        lower = lowerHintTextfield.Get();
        alpha += engine::Time::DeltaTime() * speed;
    }
    if (upper) upper->color.a = 1.0f;
    if (lower) {
        lower->color.a = 0.0f;
        // The field that has just faded out is the next to fade in, so it moves last among its
        // siblings to be drawn over the other.
        lower->GetTransform()->SetAsLastSibling();
    }
    blocked = false;
    std::swap(lowerHintTextfield, upperHintTextfield);
}
