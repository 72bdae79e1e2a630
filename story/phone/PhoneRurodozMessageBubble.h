#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class TextGraphic;
}  // namespace engine

namespace ZEVPhone {

// One message bubble of the chat app and the messenger: picture, name, text and the typing dots.
class PhoneRurodozMessageBubble : public engine::Component {
public:
    ENGINE_TYPE(PhoneRurodozMessageBubble, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(engine::Sprite* avatarSprite, const std::string& name, const std::string& message);
    // The text, laid out again at once.
    void SetText(const std::string& text);
    // The typing dots' object on or off.
    void ShowTypingDots(bool show);
    std::string Text() const;

    engine::Ref<engine::TextGraphic> nameText;
    engine::Ref<engine::TextGraphic> messageText;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Animator> thinkingDotsAnimator;
};

}  // namespace ZEVPhone
