/*
 * Shows a text message balloon and keeps its body and pointer in step with the text and the
 * offset. Enabling the balloon and setting its text both lead to FitRoutine, which sizes the body
 * from the text area and then places the pointer. SetOffset places the pointer directly, from the
 * same bubbleOffset that SetPointer uses to pick the sprite.
 */
#include "story/dialogues/PhoneBalloon.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/CustomInvoke.h"
#include "story/dialogues/BalloonManager.h"

namespace {
constexpr float kFitDelay = 0.1f;
constexpr float kExclamationFontSize = 100.0f;
}  // namespace

void PhoneBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("pointerImage", pointerImage);
    visitor.Field("bubbleOffset", bubbleOffset);
    visitor.Field("captionText", captionText);
    visitor.Field("dialogText", dialogText);
    visitor.Field("textRect", textRect);
    visitor.Field("sizeFitter", sizeFitter);
    visitor.Field("balloonRect", balloonRect);
    visitor.Field("balloonMargins", balloonMargins);
    visitor.Field("phoneSendBGColor", phoneSendBGColor);
    visitor.Field("phoneSendTextColor", phoneSendTextColor);
    visitor.Field("phoneReceiveBGColor", phoneReceiveBGColor);
    visitor.Field("phoneReceiveTextColor", phoneReceiveTextColor);
    visitor.Field("thinkingDotsAnimator", thinkingDotsAnimator);
}

void PhoneBalloon::OnEnabled() {
    Balloon::OnEnabled();
    KTN::CustomInvoke::Invoke(
        this, [this] { StartRoutine(FitRoutine()); }, kFitDelay);
    KTN::GameEventSystem::Events().dialogShown.Invoke();
}

void PhoneBalloon::SetText(const std::string& text) {
    if (engine::RichText* shown = dialogText.Get()) shown->text = text;
    StartRoutine(FitRoutine());
}

void PhoneBalloon::SetCaption(const std::string& text) {
    if (engine::RichText* caption = captionText.Get()) caption->text = text;
}

engine::Routine PhoneBalloon::FitRoutine() {
    if (engine::RichText* shown = dialogText.Get()) shown->UpdateLayout();
    // The text area's size is read a frame after the layout update, not in the same call.
    co_await engine::WaitForNextFrame{};
    if (engine::RichText* shown = dialogText.Get()) {
        std::string stripped;
        // Spaces are dropped for the comparison only, so " ! " gets the large font while "!!" does
        // not; the shown text is unchanged.
        for (char c : shown->text)
            if (c != ' ') stripped.push_back(c);
        if (stripped == "!") shown->fontSize = kExclamationFontSize;
    }
    engine::RectTransform* body = balloonRect.Get();
    const engine::RectTransform* area = textRect.Get();
    // Only the height follows the text: an area 120 high with a vertical margin of 30 gives a body
    // of 150.
    if (body != nullptr && area != nullptr) body->sizeDelta.y = area->sizeDelta.y + balloonMargins.y;
    RecenterOnPointer();
}

// The offset is a share of the parent's width: 0.25 in a parent 400 wide puts the pointer at x
// 100, with y kept. Clamping affects the placement alone; bubbleOffset keeps the value it was
// given.
void PhoneBalloon::RecenterOnPointer() {
    const BalloonParameters* parameters = BalloonManager::CurrentParameters();
    const float offset = parameters ? parameters->ClampPointerOffset(bubbleOffset) : bubbleOffset;
    // The parent's rectangle is looked up until one is found and then reused.
    if (!parentRect) {
        if (engine::Transform* parent = GetTransform()->GetParent())
            parentRect = parent->GetSceneObject()->GetComponent<engine::RectTransform>();
    }
    engine::Image* image = pointerImage.Get();
    const engine::RectTransform* parent = parentRect.Get();
    engine::RectTransform* pointerRect = image ? image->rectTransform() : nullptr;
    if (pointerRect == nullptr || parent == nullptr) return;
    pointerRect->SetAnchoredPosition({parent->sizeDelta.x * offset, pointerRect->anchoredPosition().y});
}

void PhoneBalloon::SetOffset(float offset) {
    bubbleOffset = offset;
    RecenterOnPointer();
}

void PhoneBalloon::SetPointer(const BalloonParameters::BalloonPointer& newPointer) {
    // Stored before the image test, so GetPointer reports the new pointer even when there is no
    // image to show it.
    pointer = newPointer;
    engine::Image* image = pointerImage.Get();
    if (image == nullptr) return;
    const BalloonParameters* parameters = BalloonManager::CurrentParameters();
    // The sprite depends on the current bubbleOffset and SetOffset does not pick it again, so set
    // the offset first.
    image->sprite = parameters ? parameters->PointerSprite(pointer, bubbleOffset) : pointer.centerSprite;
    // Has to follow the sprite change, since the native size is that of the sprite.
    image->SetNativeSize();
}

void PhoneBalloon::SetColorsForPhone(eTypeOfDialog dialogType) {
    // The choice is two-way: normal and subtitle take the send colours just as sendText does.
    const bool received = dialogType == eTypeOfDialog::receiveText;
    const engine::Color background = received ? phoneReceiveBGColor : phoneSendBGColor;
    const engine::Color textColor = received ? phoneReceiveTextColor : phoneSendTextColor;
    for (engine::Image* image : GetSceneObject()->GetComponentsInChildren<engine::Image>(false))
        image->color = background;
    for (engine::RichText* text : GetSceneObject()->GetComponentsInChildren<engine::RichText>(false))
        text->color = textColor;
}

glm::vec2 PhoneBalloon::BalloonSize() const {
    const engine::RectTransform* body = balloonRect.Get();
    return body ? body->sizeDelta : glm::vec2(0.0f);
}
