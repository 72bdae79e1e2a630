#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "app/ui/Balloon.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "story/dialogues/BalloonParameters.h"

namespace engine {
class Image;
class RectTransform;
class RichText;
}  // namespace engine

// Which phone template a phone balloon is made from.
enum class PhoneBalloonType : int { Sender = 0, Reciver = 1 };

// A balloon styled as a text message: its body grows to the text's height, its pointer slides along the
// canvas, its colours tell a sent message from a received one.
class PhoneBalloon : public Balloon {
public:
    ENGINE_TYPE(PhoneBalloon, Balloon)
    void Describe(engine::FieldVisitor& visitor) override;

    enum class eTypeOfDialog { normal = 0, sendText = 1, receiveText = 2, subtitle = 3 };
    using PhoneBalloonType = ::PhoneBalloonType;

    // Fits 0.1 s after each enabling and raises dialogShown.
    void OnEnabled() override;
    // Shows the text and fits the body to it after a frame.
    void SetText(const std::string& text);
    void SetCaption(const std::string& text);
    // Received messages take the receive colours, every other kind the send colours.
    void SetColorsForPhone(eTypeOfDialog dialogType);
    void SetPointer(const BalloonParameters::BalloonPointer& newPointer);
    const BalloonParameters::BalloonPointer& GetPointer() const { return pointer; }
    void SetOffset(float offset);
    glm::vec2 BalloonSize() const;

    engine::Ref<engine::Image> pointerImage;
    float bubbleOffset = 0.0f;
    engine::Ref<engine::RichText> captionText;
    engine::Ref<engine::RichText> dialogText;
    engine::Ref<engine::RectTransform> textRect;
    engine::Ref<engine::RectTransform> sizeFitter;
    engine::Ref<engine::RectTransform> balloonRect;
    glm::vec2 balloonMargins{0.0f};
    engine::Color phoneSendBGColor;
    engine::Color phoneSendTextColor;
    engine::Color phoneReceiveBGColor;
    engine::Color phoneReceiveTextColor;
    engine::Ref<engine::Animator> thinkingDotsAnimator;

private:
    engine::Routine FitRoutine();
    void RecenterOnPointer();

    BalloonParameters::BalloonPointer pointer;
    engine::Ref<engine::RectTransform> parentRect;
};
