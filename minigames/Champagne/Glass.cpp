/*
 * Draws one glass and turns its fill level into colours and events. MoveToAndAddFillRange brings
 * the glass to the pouring place while its marker fades in, and SetFillRangeValues then gives it
 * the good range. After that, repeated calls to Fill move the liquid, each compared with
 * previousFill so that events come on a crossing and not on every frame. The marker's tint and its
 * alpha are set separately, so recolouring does not disturb the fade.
 */
#include "minigames/Champagne/Glass.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "minigames/Champagne/ChampagneMiniGameWindow.h"

namespace ChampagneMiniGame {

void Glass::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("fillImage", fillImage);
    visitor.Field("minFillPosition", minFillPosition);
    visitor.Field("maxFillPosition", maxFillPosition);
    visitor.Field("liquidTop", liquidTop);
    visitor.Field("fullFillRatio", fullFillRatio);
    visitor.Field("emptyFillRatio", emptyFillRatio);
    visitor.Field("rangeBackTransform", rangeBackTransform);
    visitor.Field("rangeFrontTransform", rangeFrontTransform);
    visitor.Field("rangeBackImage", rangeBackImage);
    visitor.Field("rangeFrontImage", rangeFrontImage);
    visitor.Field("onFillGood", onFillGood);
    visitor.Field("onFillBad", onFillBad);
    visitor.Field("onEmpty", onEmpty);
    visitor.Field("goodColor", goodColor);
    visitor.Field("normalColor", normalColor);
}

void Glass::OnCreated() {
    KTNComponent::OnCreated();
    HideFillRange();
    previousFill = 0.0f;
    Fill(0.0f);
    // Set by hand because the Fill above chooses no colour: both range ends are still 0, so a
    // level of 0 is neither below the range nor inside it.
    SetRangeColor(normalColor);
    animator = GetComponent<engine::Animator>();
}

engine::Animator* Glass::GetAnimator() const {
    return animator.Get();
}

void Glass::Fill(float value) {
    // Only the drawing uses the clamped value, while the range tests below use the raw one. With
    // the default ratios, 0.5 gives an image amount of 0.183 + 0.644 * 0.5 = 0.505.
    const float t = std::clamp(value, 0.0f, 1.0f);
    if (engine::Image* image = fillImage.Get())
        image->SetFillAmount(emptyFillRatio + (fullFillRatio - emptyFillRatio) * t);
    if (liquidTop && minFillPosition && maxFillPosition)
        liquidTop->SetPosition(glm::mix(minFillPosition->GetPosition(), maxFillPosition->GetPosition(), t));
    // Raised only on the change from some liquid to exactly 0, so emptying an empty glass is
    // silent.
    if (value == 0.0f && previousFill != 0.0f) onEmpty.Invoke();
    // With a range of 0.6 to 0.8, a step from 0.58 to 0.61 raises onFillGood and one from 0.79 to
    // 0.81 raises onFillBad. A single jump from 0.5 to 0.9 raises only onFillBad.
    if (value < minRange) {
        SetRangeColor(normalColor);
    } else if (value < maxRange) {
        SetRangeColor(goodColor);
        if (previousFill < minRange) onFillGood.Invoke();
    } else if (previousFill < maxRange) {
        onFillBad.Invoke();
    }
    // Stored last, since the tests above need the level from the call before.
    previousFill = value;
}

void Glass::MoveToAndAddFillRange(engine::Transform* position, float length, const FillData& fillData) {
    // Without a place the glass stays put, but its marker still appears.
    if (position != nullptr) {
        engine::Transform* own = GetTransform();
        engine::Tweens::RotateTo(own, position->GetEulerAngles(), length);
        engine::Tweens::MoveTo(own, position->GetPosition(), length);
    }
    StartRoutine(SpawnFillRange(length, &fillData));
}

engine::Routine Glass::SpawnFillRange(float length, const FillData* fillData) {
    // The entry is read here, before the first wait, and not touched again during the fade.
    ShowFillRange(*fillData);
    float elapsed = 0.0f;
    // With no length the marker is solid at once and the loop is skipped, which also avoids
    // dividing by 0. With a length of 0.5, the alpha is 0.25 after 0.125 seconds.
    SetRangeAlpha(length > 0.0f ? 0.0f : 1.0f);
    while (elapsed < length) {
        co_await engine::WaitForNextFrame{};
        elapsed += engine::Time::DeltaTime();
        SetRangeAlpha(std::min(elapsed / length, 1.0f));
    }
    SetRangeAlpha(1.0f);
}

void Glass::ShowFillRange(const FillData& fillData) {
    const FillRange* range = fillData.fillRange;
    for (engine::Image* image : {rangeBackImage.Get(), rangeFrontImage.Get()}) {
        if (image == nullptr) continue;
        image->SetEnabled(true);
        // An entry without a marker asset keeps the pictures the images already have, and they are
        // still switched on.
        if (range != nullptr)
            SetSprite(image, (image == rangeBackImage.Get() ? range->back : range->front).Get());
    }
    SetRangePosition(fillData.fillHeight);
}

void Glass::HideFillRange() {
    if (engine::Image* image = rangeBackImage.Get()) image->SetEnabled(false);
    if (engine::Image* image = rangeFrontImage.Get()) image->SetEnabled(false);
}

void Glass::SetRangePosition(float fillHeight) {
    if (!minFillPosition || !maxFillPosition) return;
    // The height is not clamped, so a value above 1 puts the marker beyond the full mark.
    const glm::vec3 at = glm::mix(minFillPosition->GetPosition(), maxFillPosition->GetPosition(), fillHeight);
    if (engine::Transform* back = rangeBackTransform.Get()) back->SetPosition(at);
    if (engine::Transform* front = rangeFrontTransform.Get()) front->SetPosition(at);
}

void Glass::SetRangeColor(engine::Color colour) {
    // Each image keeps its own alpha, because the colour may change while SpawnFillRange is still
    // fading the marker in.
    for (engine::Image* image : {rangeBackImage.Get(), rangeFrontImage.Get()})
        if (image != nullptr) image->color = {colour.r, colour.g, colour.b, image->color.a};
}

void Glass::SetRangeAlpha(float alpha) {
    for (engine::Image* image : {rangeBackImage.Get(), rangeFrontImage.Get()})
        if (image != nullptr) image->color.a = alpha;
}

void Glass::SetSprite(engine::Image* image, engine::Sprite* sprite) {
    if (image == nullptr) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

// Nothing is redrawn here; the new range takes effect at the next Fill.
void Glass::SetFillRangeValues(float minFill, float maxFill) {
    minRange = minFill;
    maxRange = maxFill;
}

void Glass::TriggerAnimator(const std::string& name) {
    if (engine::Animator* own = animator.Get()) own->SetTrigger(name);
}

}  // namespace ChampagneMiniGame
