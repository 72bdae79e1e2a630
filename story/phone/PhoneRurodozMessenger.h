/*
 * Declares the popup that plays one chat dialog message by message. Public methods take the chat
 * in and react to taps and to the send button, while the pacing is left to private coroutines that
 * run across frames. Those coroutines and the tap handlers share state through fields of the
 * object: routine handles for the hint, the input typing and the reply, with flags and times
 * beside them. The dialog, chat id and correspondents start out empty or null, so a chat has to be
 * supplied before there is anything to play.
 */
#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"
#include "story/phone/RurodozChat.h"

namespace engine {
// Forward declarations are enough here because these types appear only behind Ref, pointers or
// references; code that uses their members needs the full headers.
class Animator;
class Button;
class Image;
class RectTransform;
class ScrollView;
class TextGraphic;
class Transform;
template <class T>
struct Reflection;
}  // namespace engine
namespace KTN {
class SFX;
}
// The fixed underlying type lets the enum be passed by value without its enumerators being known.
// It has to match the type given in the full definition.
enum class PhoneBalloonType : int;

namespace ZEVPhone {

class PhoneRurodozMessageBubble;
class RurodozSettings;

// One dialog of a chat played live: the heroine's messages wait for the send press, the other party's
// arrive after a typing pause that a tap shortens once, and a last tap unlocks the chat. Opened by a chat
// clip of a cinematic (`InTimeline`: the timeline is held meanwhile) or by a phone objective (the chat
// counts as a phone minigame). The scene stays frozen from Init to the closing tap.
class PhoneRurodozMessenger : public PhonePopup {
public:
    ENGINE_TYPE(PhoneRurodozMessenger, PhonePopup)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PhoneRurodozMessenger>& r);

    using PhonePopup::Init;
    // Declaring this overload would hide the Init overloads of the base class, so the
    // using-declaration above keeps them callable on a messenger.
    void Init(const std::string& chatId, const RurodozChat::RurodozDialog& rurodozDialog,
              const RurodozCorrespondent* vinnaCorrespondent, bool overwievMode);
    void StartMessaging();
    void OnScreenTap() override;
    void OnSendMessage();
    PhoneRurodozMessageBubble* AddPhoneBalloonMessage(PhoneBalloonType phoneBalloonType,
                                                      const std::string& balloonText,
                                                      const std::string& senderName);
    void ShowAllMessages(const RurodozChat::RurodozDialog& rurodozDialog);
    void UpdateMessageView();
    void StartInputTextTyping(const std::string& textToType);
    void EndInputTextTyping();
    void ActivateHint(bool buttonGlow, bool hintArrow, bool thinkingDots);
    void DeactivateHint();

    void OnEnabled() override;
    void OnOpened() override;
    engine::Routine CloseRoutine() override;

    // Null until a correspondent has been set, so callers have to test the result.
    const RurodozCorrespondent* OtherCorrespondent() const { return otherCorrespondent; }
    const std::string& ChatId() const { return chatId; }

    engine::Ref<engine::RectTransform> messagesParent;
    float phoneMessageBalloonOffset = 0.0f;
    engine::Ref<engine::ScrollView> messengerScrollView;
    engine::Ref<engine::Image> leftCharAvatar;
    engine::Ref<engine::Image> rightCharAvatar;
    engine::Ref<engine::TextGraphic> leftCharName;
    engine::Ref<engine::TextGraphic> rightCharName;
    engine::Ref<engine::TextGraphic> leftCharStatusText;
    engine::Ref<engine::TextGraphic> rightCharStatusText;
    engine::Ref<engine::Button> messageInputButton;
    engine::Ref<engine::TextGraphic> messageInputText;
    engine::Ref<engine::Animator> messageInputThinkingDotsAnimator;
    engine::Ref<engine::Animator> sendButtonAnimator;
    engine::Ref<engine::RectTransform> hint;
    int hintTimeout = 3000;
    float typingSpeed = 1.0f;
    float messageButtonDoubleTapCooldown = 0.1f;
    int messageResponseTime = 1500;
    engine::Ref<engine::Button> closeButton;
    KTN::SFX* textingSFX = nullptr;
    PhoneRurodozMessageBubble* senderMessageTemplate = nullptr;
    PhoneRurodozMessageBubble* receiverMessageTemplate = nullptr;
    engine::Ref<engine::Image> messagesTopMask;
    engine::Ref<engine::Image> messagesBottomMask;
    bool InTimeline = false;
    bool finished = false;
    bool messageButtonClicked = false;
    // Starts far in the past so that the first tap is not taken for a double tap: at clock 0 the
    // gap is already 1000, against a cooldown of 0.1.
    float messageButtonPrevTapTime = -1000.0f;
    engine::RoutineHandle hintRoutine;
    engine::RoutineHandle inputTextTypingRoutine;
    float typingSpeedFactor = 1.0f;
    bool bloggerResponseStarted = false;
    bool bloggerMessageSent = false;
    float bloggerResponseStartTime = 0.0f;
    float bloggerResponseTime = 0.0f;
    engine::RoutineHandle bloggerResponseRoutine;
    RurodozSettings* settings = nullptr;

private:
    engine::Routine MessagingRoutine();
    engine::Routine BloggerMessageSend(float timeSec);
    engine::Routine HintRoutine();
    // The text is taken by value so that the coroutine frame owns it. A reference could dangle
    // once the routine has suspended and the caller's string is gone.
    engine::Routine InputTextTypingRoutine(std::string text);
    engine::Routine AdjustMessagesContent();
    void OnScrollValueChanged(glm::vec2 value);
    void SetSendInteractable(bool interactable);
    engine::Transform* MessagesTransform() const;
    void Reveal(PhoneRurodozMessageBubble* bubble, const std::string& text);

    // Held by value, so routines that run over many frames read the messenger's own dialog and do
    // not depend on the lifetime of the caller's object.
    RurodozChat::RurodozDialog dialog;
    bool hasDialog = false;
    std::string vinnaName;
    const RurodozCorrespondent* vinna = nullptr;
    const RurodozCorrespondent* otherCorrespondent = nullptr;
    std::string chatId;
};

}  // namespace ZEVPhone
