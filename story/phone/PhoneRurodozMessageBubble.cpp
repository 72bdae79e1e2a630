/*
 * Fills one message bubble with picture, name and text, skipping any part that is not assigned,
 * and lays it out again when its text changes.
 */
#include "story/phone/PhoneRurodozMessageBubble.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace ZEVPhone {

void PhoneRurodozMessageBubble::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("nameText", nameText);
    v.Field("messageText", messageText);
    v.Field("avatarImage", avatarImage);
    v.Field("thinkingDotsAnimator", thinkingDotsAnimator);
}

void PhoneRurodozMessageBubble::Init(engine::Sprite* avatarSprite, const std::string& name,
                                     const std::string& message) {
    if (engine::Image* avatar = avatarImage.Get()) avatar->sprite = avatarSprite;
    if (engine::TextGraphic* label = nameText.Get()) label->text = name;
    // Goes through SetText so that a new bubble is also laid out.
    SetText(message);
}

void PhoneRurodozMessageBubble::SetText(const std::string& text) {
    if (engine::TextGraphic* label = messageText.Get()) label->text = text;
    // The rebuild starts at the bubble's own rectangle, so its size follows the length of the new
    // text.
    if (auto* rect = GetComponent<engine::RectTransform>()) engine::RebuildLayout(rect);
}

void PhoneRurodozMessageBubble::ShowTypingDots(bool show) {
    // Switches the animator's whole object, not just its animation.
    if (engine::Animator* dots = thinkingDotsAnimator.Get()) dots->GetSceneObject()->SetActive(show);
}

std::string PhoneRurodozMessageBubble::Text() const {
    const engine::TextGraphic* label = messageText.Get();
    // A bubble without a label gives an empty string, the same as one with no text.
    return label ? label->text : std::string();
}

}  // namespace ZEVPhone
