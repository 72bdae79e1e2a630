/*
 * Lays four panels round a rectangular hole and fades the result out on request; a second
 * component fades its own element after a wait. The shorter Init overloads fill in a position or
 * size and end in the longest one, which places the hole first and then derives the panel edges
 * from it. OnCreated has to run before the shorter overloads, because the size they pass on is
 * stored there.
 */
#include "app/ui/SpotHighlight.h"

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace {
// The reference canvas the panels are laid out for.
constexpr float kWidth = 1920.0f;
constexpr float kHeight = 1080.0f;

void Offsets(engine::RectTransform* panel, glm::vec2 lowerLeft, glm::vec2 upperRight) {
    if (panel == nullptr) return;
    panel->SetOffsetMin(lowerLeft);
    panel->SetOffsetMax(upperRight);
}
}  // namespace

void SpotHighlight::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("leftSide", leftSide);
    visitor.Field("upSide", upSide);
    visitor.Field("rightSide", rightSide);
    visitor.Field("downSide", downSide);
    visitor.Field("pinHole", pinHole);
}

void SpotHighlight::OnCreated() {
    // Taken before an Init can resize the hole, so a later call without a size returns to the
    // original one. Without a hole the size stays 0.
    if (const engine::RectTransform* hole = pinHole.Get()) pinHoleDefaultSize = hole->rect().size();
}

void SpotHighlight::Init() {
    const engine::RectTransform* hole = pinHole.Get();
    Init(hole ? hole->anchoredPosition() : glm::vec2(0.0f), pinHoleDefaultSize);
}

void SpotHighlight::Init(glm::vec2 position) {
    Init(position, pinHoleDefaultSize);
}

void SpotHighlight::Init(glm::vec2 position, glm::vec2 size) {
    engine::RectTransform* hole = pinHole.Get();
    if (hole == nullptr) return;
    hole->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    hole->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    hole->SetAnchoredPosition(position);
    const engine::Transform* parent = GetTransform()->GetParent();
    const engine::RectTransform* frame = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // A parent without a rectangle transform counts as having size 0, so the panel edges then come
    // from the hole's offsets alone.
    const glm::vec2 parentSize = frame ? frame->rect().size() : glm::vec2(0.0f);
    const float w = parentSize.x, h = parentSize.y;
    // Read only after the size and position are set, since both change the offsets.
    const glm::vec2 holeMin = hole->offsetMin(), holeMax = hole->offsetMax();
    // The sums take the hole's offsets as measured from the parent's centre and turn them into
    // distances from the edge a panel belongs to. For a parent 1920 wide and a hole from x = 0 to
    // 200, the left panel ends at 960 + 0 = 960 and the right one starts at -(960 - 200) = -760,
    // which is 1160 from the left. The full canvas size on the outer sides lets the panels reach
    // well past the screen.
    Offsets(leftSide.Get(), {-kWidth, -kHeight}, {w * 0.5f + holeMin.x, kHeight});
    Offsets(upSide.Get(), {-kWidth, -(h * 0.5f - holeMax.y)}, {kWidth, kHeight});
    Offsets(rightSide.Get(), {-(w * 0.5f - holeMax.x), -kHeight}, {kWidth, kHeight});
    Offsets(downSide.Get(), {-kWidth, -kHeight}, {kWidth, h * 0.5f + holeMin.y});
}

void SpotHighlight::FadeOut(float delay) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        GetSceneObject()->SetActive(false);
        return;
    }
    // Only the alpha is changed here; the object stays active after the fade.
    engine::Tweens::FadeTo(group, 0.0f, 0.3f)->SetDelay(delay);
}

void TimedFadeOut::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("playOnStart", playOnStart);
    visitor.Field("destroyOnFadeOut", destroyOnFadeOut);
    visitor.Field("stayTime", stayTime);
    visitor.Field("fadeOutTime", fadeOutTime);
}

engine::Routine TimedFadeOut::OnFirstFrame() {
    if (playOnStart) return FadeOutRoutine();
    return {};
}

void TimedFadeOut::StartFadeOut() {
    StartRoutine(FadeOutRoutine());
}

engine::Routine TimedFadeOut::FadeOutRoutine() {
    // The wait counts game time, so it stands still while the time scale is 0.
    co_await engine::WaitForSeconds{stayTime};
    if (engine::Graphic* element = GetComponent<engine::Graphic>())
        engine::Tweens::FadeTo(element, 0.0f, fadeOutTime);
    // The extra 0.1 s lets the fade finish before the object goes: with the default times it is
    // destroyed 2 + 1 + 0.1 = 3.1 s after the start. This also happens when there is no graphic to
    // fade.
    if (destroyOnFadeOut) engine::Destroy(GetSceneObject(), fadeOutTime + 0.1f);
}
