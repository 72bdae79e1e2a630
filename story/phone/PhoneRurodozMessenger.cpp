/*
 * Plays a phone chat message by message: the heroine's lines wait for a tap, and the other side's
 * lines appear after a typing pause that a tap can shorten. Init stores the dialog and fills the
 * header, then StartMessaging runs MessagingRoutine, or ShowAllMessages puts up the whole dialog
 * at once. The routine and the tap handlers talk through flags: messageButtonClicked and
 * bloggerMessageSent release its waits, and finished turns the next screen tap into the way out.
 * Opening and closing also stop and restart the timeline of a running cinematic.
 */
#include "story/phone/PhoneRurodozMessenger.h"

#include <fmt/format.h>

#include "app/data/GameParameters.h"
#include "app/localization/Localization.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/WaitForMilliseconds.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/dialogues/PhoneBalloon.h"
#include "story/phone/PhoneRurodozMessageBubble.h"
#include "story/phone/RurodozSettings.h"

namespace ZEVPhone {

namespace {
// Seconds since the start, which makes it comparable with the double tap cooldown and
// bloggerResponseTime, both also in seconds.
float Now() {
    return static_cast<float>(engine::Time::TimeSinceStart());
}
// The audio group comes from the game parameters, so without them the sound is skipped.
void PlayOnMinigameGroup(KTN::SFX* sfx) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(sfx, parameters->miniGameAMG);
}
void SetAlpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}
}  // namespace

void PhoneRurodozMessenger::Describe(engine::FieldVisitor& v) {
    PhonePopup::Describe(v);
    v.Field("messagesParent", messagesParent);
    v.Field("phoneMessageBalloonOffset", phoneMessageBalloonOffset);
    v.Field("messengerScrollView", messengerScrollView);
    v.Field("leftCharAvatar", leftCharAvatar);
    v.Field("rightCharAvatar", rightCharAvatar);
    v.Field("leftCharName", leftCharName);
    v.Field("rightCharName", rightCharName);
    v.Field("leftCharStatusText", leftCharStatusText);
    v.Field("rightCharStatusText", rightCharStatusText);
    v.Field("messageInputButton", messageInputButton);
    v.Field("messageInputText", messageInputText);
    v.Field("messageInputThinkingDotsAnimator", messageInputThinkingDotsAnimator);
    v.Field("sendButtonAnimator", sendButtonAnimator);
    v.Field("hint", hint);
    // Both this and messageResponseTime are in milliseconds, with bounds of 0 and 60000, one
    // minute.
    v.Field("hintTimeout", hintTimeout, 0, 60 * 1000);
    v.Field("typingSpeed", typingSpeed);
    v.Field("messageButtonDoubleTapCooldown", messageButtonDoubleTapCooldown);
    v.Field("messageResponseTime", messageResponseTime, 0, 60 * 1000);
    v.Field("closeButton", closeButton);
    v.Field("textingSFX", textingSFX);
    v.Field("senderMessageTemplate", senderMessageTemplate);
    v.Field("receiverMessageTemplate", receiverMessageTemplate);
    v.Field("messagesTopMask", messagesTopMask);
    v.Field("messagesBottomMask", messagesBottomMask);
    v.Field("settings", settings);
}

void PhoneRurodozMessenger::Reflect(engine::Reflection<PhoneRurodozMessenger>& r) {
    r.Add(engine::Method("OnSendMessage", &PhoneRurodozMessenger::OnSendMessage));
}

engine::Transform* PhoneRurodozMessenger::MessagesTransform() const {
    engine::RectTransform* parent = messagesParent.Get();
    return parent ? parent->GetTransform() : nullptr;
}

// The avatars stay hidden until the end of Init, when their sprites belong to the current chat.
void PhoneRurodozMessenger::OnEnabled() {
    PhonePopup::OnEnabled();
    for (engine::Image* avatar : {leftCharAvatar.Get(), rightCharAvatar.Get()})
        if (avatar) avatar->SetEnabled(false);
}

// Has to run before StartMessaging or ShowAllMessages, which use the names, avatars and dialog set
// here. It should not be called while MessagingRoutine runs, because that routine walks the stored
// dialog by reference over many frames.
void PhoneRurodozMessenger::Init(const std::string& id, const RurodozChat::RurodozDialog& rurodozDialog,
                                 const RurodozCorrespondent* vinnaCorrespondent, bool overwiev) {
    PhonePopup::Init(overwiev);
    overwievMode = overwiev;
    chatId = id;
    dialog = rurodozDialog;
    hasDialog = true;
    vinna = vinnaCorrespondent;
    // Without a heroine correspondent the name falls back to a fixed one, so messages can still be
    // sorted into sent and received.
    const auto heroineName = vinna ? vinna->Name : RurodozCorrespondent::RurodozCorrespondentName::Vinna;
    otherCorrespondent = nullptr;
    bool otherSpeaks = false;
    // Looks for the first message not sent by the heroine and searches the settings for its
    // sender; later senders are not considered. With senders Vinna, B, C it is B that is looked
    // up. If B is not among the correspondents, the result stays null and is logged below.
    for (const auto& message : dialog.Messages) {
        if (message.Sender == heroineName) continue;
        otherSpeaks = true;
        if (settings)
            for (const RurodozCorrespondent* candidate : settings->AllAvailableCorrespondents)
                if (candidate && candidate->Name == message.Sender) {
                    otherCorrespondent = candidate;
                    break;
                }
        break;
    }
    // When the heroine is the only speaker, no message names the other side, so the dialog's own
    // correspondent is used.
    if (!otherSpeaks) otherCorrespondent = dialog.OtherCorrespondent;
    // The chat still opens, with empty names and avatars where a correspondent is missing; it says so.
    if (!vinna)
        engine::Debug::LogError(fmt::format("The chat '{}' has no correspondent for the heroine", id));
    if (!otherCorrespondent)
        engine::Debug::LogError(fmt::format("The chat '{}' has no correspondent for its other side{}", id,
                                            otherSpeaks ? " among the available correspondents" : ""));

    vinnaName = LocalizedName(vinna);
    if (engine::Image* avatar = leftCharAvatar.Get()) avatar->sprite = vinna ? vinna->AvatarSprite : nullptr;
    if (engine::TextGraphic* name = leftCharName.Get()) name->text = vinnaName;
    if (engine::TextGraphic* status = leftCharStatusText.Get())
        status->text = vinna ? KTN::Localization::Localize(vinna->statusText) : std::string();
    // The header starts with the dialog's correspondent. MessagingRoutine later replaces the
    // picture and name with those of otherCorrespondent when an incoming message is shown.
    const RurodozCorrespondent* right = dialog.OtherCorrespondent;
    if (engine::Image* avatar = rightCharAvatar.Get()) avatar->sprite = right ? right->AvatarSprite : nullptr;
    if (engine::TextGraphic* name = rightCharName.Get()) name->text = LocalizedName(right);
    if (engine::TextGraphic* status = rightCharStatusText.Get())
        status->text = right ? KTN::Localization::Localize(right->statusText) : std::string();

    // The scene stays frozen for the length of the chat; OnScreenTap sends the matching false once
    // the chat is finished.
    KTN::GameEventSystem::Events().freezeSceneOnOverlayDialog.Invoke(true);
    if (engine::ScrollView* view = messengerScrollView.Get())
        view->onValueChanged.AddListener<&PhoneRurodozMessenger::OnScrollValueChanged>(this);
    for (engine::Image* avatar : {leftCharAvatar.Get(), rightCharAvatar.Get()})
        if (avatar) avatar->SetEnabled(true);
}

// At y = 1 the view is at the top and just the bottom mask shows; at 0 it is the other way round,
// and in between both show.
void PhoneRurodozMessenger::OnScrollValueChanged(glm::vec2 value) {
    SetAlpha(messagesTopMask.Get(), value.y < 1.0f ? 1.0f : 0.0f);
    SetAlpha(messagesBottomMask.Get(), value.y > 0.0f ? 1.0f : 0.0f);
}

void PhoneRurodozMessenger::StartMessaging() {
    // hasDialog is set by Init, so this catches a start without it.
    if (!hasDialog) {
        engine::Debug::LogError("Attempting to start phone messaging without dialog");
        return;
    }
    StartRoutine(MessagingRoutine());
}

void PhoneRurodozMessenger::SetSendInteractable(bool interactable) {
    if (engine::Button* send = messageInputButton.Get()) send->interactable = interactable;
}

// Turns a waiting bubble into a finished message by putting the text in place of the dots. With no
// bubble the view still scrolls and the sound still plays.
void PhoneRurodozMessenger::Reveal(PhoneRurodozMessageBubble* bubble, const std::string& text) {
    if (bubble) {
        bubble->SetText(text);
        bubble->ShowTypingDots(false);
    }
    StartRoutine(AdjustMessagesContent());
    if (const GameParameters* parameters = GameParameters::Instance())
        PlayOnMinigameGroup(parameters->RurodozMessageSent);
}

// Goes through the dialog in order, one message per pass, and is held at each wait until a tap or
// a timer sets the flag it watches. A heroine message ends its pass with continue; the rest of the
// loop body belongs to the other side.
engine::Routine PhoneRurodozMessenger::MessagingRoutine() {
    if (engine::Transform* parent = MessagesTransform())
        for (int i = parent->ChildCount() - 1; i >= 0; --i)
            engine::Destroy(parent->GetChild(i)->GetSceneObject());
    co_await KTN::WaitForMilliseconds(800);
    const auto heroineName = vinna ? vinna->Name : RurodozCorrespondent::RurodozCorrespondentName::Vinna;
    const auto& messages = dialog.Messages;
    for (size_t i = 0; i < messages.size(); ++i) {
        const auto& message = messages[i];
        if (message.Sender == heroineName) {
            ActivateHint(true, true, true);
            SetSendInteractable(true);
            // The flag is set by OnSendMessage, from the send button or a screen tap, and is
            // cleared only after the message has gone out. A tap noted earlier therefore lets this
            // wait pass at once.
            co_await engine::WaitUntil{[this] { return messageButtonClicked; }};
            PlayOnMinigameGroup(textingSFX);
            DeactivateHint();
            PulseAnimate();
            PhoneRurodozMessageBubble* bubble =
                AddPhoneBalloonMessage(PhoneBalloonType::Sender, message.LocalizedText(), vinnaName);
            if (bubble) bubble->ShowTypingDots(false);
            messageButtonClicked = false;
            SetSendInteractable(false);
            // The pause stands for the other side's reaction, and the arrival sound follows it
            // before the next message is handled.
            co_await KTN::WaitForMilliseconds(messageResponseTime);
            if (const GameParameters* parameters = GameParameters::Instance())
                PlayOnMinigameGroup(parameters->RurodozMessageArrived);
            continue;
        }
        const bool notLast = i + 1 < messages.size();
        // Stays false for the last message and when the other side has no correspondent.
        const bool nextFromOther =
            notLast && otherCorrespondent && messages[i + 1].Sender == otherCorrespondent->Name;
        const std::string otherName = LocalizedName(otherCorrespondent);
        // The header is updated before the bubble is made, because AddPhoneBalloonMessage copies
        // the bubble's picture from it.
        if (engine::Image* avatar = rightCharAvatar.Get())
            avatar->sprite = otherCorrespondent ? otherCorrespondent->AvatarSprite : nullptr;
        if (engine::TextGraphic* name = rightCharName.Get()) name->text = otherName;
        // The bubble starts with a line break as placeholder text. It is held as a reference and
        // fetched again after the wait, since frames pass before its text is set.
        engine::Ref<PhoneRurodozMessageBubble> bubble =
            AddPhoneBalloonMessage(PhoneBalloonType::Reciver, "\n", otherName);
        EndInputTextTyping();
        if (PhoneRurodozMessageBubble* shown = bubble.Get()) shown->ShowTypingDots(true);
        // An opening message that is not followed by another from the same side is shown at once.
        // With senders B, Vinna the first line needs no wait; with B, B it gets the typing pause,
        // as do incoming messages later in the dialog.
        if (i != 0 || nextFromOther) {
            bloggerResponseStarted = true;
            // Has to be cleared before the timer starts; a true left from the previous message
            // would end the wait below at once.
            bloggerMessageSent = false;
            // The field is in milliseconds and the wait in seconds: 1500 becomes 1.5.
            bloggerResponseTime = static_cast<float>(messageResponseTime) / 1000.0f;
            bloggerResponseRoutine = StartRoutine(BloggerMessageSend(bloggerResponseTime));
            if (engine::SceneObject* detector = ScreenTapDetector()) detector->SetActive(true);
            co_await engine::WaitUntil{[this] { return bloggerMessageSent; }};
            if (notLast) DeactivateHint();
            Reveal(bubble.Get(), message.LocalizedText());
            PulseAnimate();
        } else {
            Reveal(bubble.Get(), message.LocalizedText());
        }
        co_await engine::WaitForNextFrame{};
    }
    // From here on OnScreenTap leaves the chat instead of sending.
    finished = true;
    if (engine::TextGraphic* input = messageInputText.Get())
        input->text = KTN::Localization::Localize("minigame_hint_checkIn");
    // Makes the input text visible again if DeactivateHint has hidden it, so the closing prompt
    // can be read. The button glows, but the arrow is not started.
    ActivateHint(true, false, false);
}

// Notes its start time so that OnScreenTap can work out how much of the pause is left. Clearing
// the handle at the end tells the tap handler that there is nothing left to shorten.
engine::Routine PhoneRurodozMessenger::BloggerMessageSend(float timeSec) {
    bloggerResponseStartTime = Now();
    co_await engine::WaitForSeconds{timeSec};
    bloggerMessageSent = true;
    bloggerResponseRoutine = engine::RoutineHandle();
}

// A tap does one of three things, tested in this order: leave a finished chat, shorten the other
// side's typing pause, or count as a press of the send button.
void PhoneRurodozMessenger::OnScreenTap() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    if (finished) {
        events.OnRurodozChatUnlocked.Invoke(chatId);
        // Inside a timeline the popup closes itself; otherwise OnPhoneMinigameFinished takes over.
        // Both ways release the scene that Init froze.
        if (InTimeline) {
            events.freezeSceneOnOverlayDialog.Invoke(false);
            Close();
        } else {
            OnPhoneMinigameFinished();
            events.freezeSceneOnOverlayDialog.Invoke(false);
        }
        return;
    }
    if (bloggerResponseRoutine.IsRunning() && bloggerResponseStarted) {
        // Halves what is left of the pause. With a pause of 2 seconds and a tap after 0.5, 1.5 are
        // left, so the new wait is 0.75 and the message comes after 1.25 in all.
        const float left = bloggerResponseTime - (Now() - bloggerResponseStartTime);
        // The old timer has to stop first; left running, it could set bloggerMessageSent during a
        // later message.
        StopRoutine(bloggerResponseRoutine);
        bloggerResponseRoutine = StartRoutine(BloggerMessageSend(left * 0.5f));
        // Allows one shortening per message. A second tap during the same pause falls through to
        // OnSendMessage.
        bloggerResponseStarted = false;
        return;
    }
    OnSendMessage();
}

void PhoneRurodozMessenger::OnSendMessage() {
    messageButtonClicked = true;
    const float now = Now();
    // The time is measured from the previous tap, so a run of quick taps keeps adding speed: 1,
    // then 1.5, then 2.25. InputTextTypingRoutine sets the factor back to 1 when a new text
    // starts.
    if (now - messageButtonPrevTapTime < messageButtonDoubleTapCooldown) typingSpeedFactor *= 1.5f;
    messageButtonPrevTapTime = now;
}

// The picture is copied from the header image of the matching side, so the header must be filled
// first. Without a template nothing is made and null is returned.
PhoneRurodozMessageBubble* PhoneRurodozMessenger::AddPhoneBalloonMessage(PhoneBalloonType phoneBalloonType,
                                                                         const std::string& balloonText,
                                                                         const std::string& senderName) {
    const bool reciver = phoneBalloonType == PhoneBalloonType::Reciver;
    const PhoneRurodozMessageBubble* bubbleTemplate =
        reciver ? receiverMessageTemplate : senderMessageTemplate;
    if (!bubbleTemplate) return nullptr;
    engine::SceneObject* made = engine::Instantiate(bubbleTemplate->GetSceneObject(), MessagesTransform());
    made->SetActive(true);
    auto* bubble = made->GetComponent<PhoneRurodozMessageBubble>();
    const engine::Image* avatar = reciver ? rightCharAvatar.Get() : leftCharAvatar.Get();
    if (bubble) bubble->Init(avatar ? avatar->sprite.Get() : nullptr, senderName, balloonText);
    // New content makes the list longer, so the view is sent to the bottom again for each bubble.
    StartRoutine(AdjustMessagesContent());
    return bubble;
}

// Shows the dialog without waits, taps or sounds. Received bubbles get an empty name.
void PhoneRurodozMessenger::ShowAllMessages(const RurodozChat::RurodozDialog& rurodozDialog) {
    engine::Transform* parent = MessagesTransform();
    // In overview mode bubbles that are already there are kept, so a repeated call does not build
    // them again.
    if (overwievMode && parent && parent->ChildCount() > 0) return;
    if (parent)
        for (int i = parent->ChildCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(parent->GetChild(i)->GetSceneObject());
    const auto heroineName = vinna ? vinna->Name : RurodozCorrespondent::RurodozCorrespondentName::Vinna;
    for (const auto& message : rurodozDialog.Messages) {
        if (message.Sender == heroineName)
            AddPhoneBalloonMessage(PhoneBalloonType::Sender, message.LocalizedText(), vinnaName);
        else
            AddPhoneBalloonMessage(PhoneBalloonType::Reciver, message.LocalizedText(), "");
    }
}

void PhoneRurodozMessenger::UpdateMessageView() {
    StartRoutine(AdjustMessagesContent());
}

void PhoneRurodozMessenger::StartInputTextTyping(const std::string& textToType) {
    // Ends the earlier typing first, so that two routines do not write into the same field.
    EndInputTextTyping();
    inputTextTypingRoutine = StartRoutine(InputTextTypingRoutine(textToType));
}

// Can be called when nothing is being typed: the stop is skipped, and the input text is cleared
// all the same.
void PhoneRurodozMessenger::EndInputTextTyping() {
    if (inputTextTypingRoutine.IsRunning()) StopRoutine(inputTextTypingRoutine);
    inputTextTypingRoutine = engine::RoutineHandle();
    if (engine::TextGraphic* input = messageInputText.Get()) input->text.clear();
}

// A text of up to 10 characters is typed whole; a longer one as its first nine and "...".
engine::Routine PhoneRurodozMessenger::InputTextTypingRoutine(std::string text) {
    typingSpeedFactor = 1.0f;
    if (engine::TextGraphic* input = messageInputText.Get()) input->text.clear();
    const size_t length = text.size();
    for (size_t i = 0; i < length; ++i) {
        if (engine::TextGraphic* input = messageInputText.Get())
            if (auto* rect = input->GetSceneObject()->GetComponent<engine::RectTransform>())
                engine::RebuildLayout(rect);
        co_await engine::WaitForNextFrame{};
        engine::TextGraphic* input = messageInputText.Get();
        // With a length of 11, i = 9 passes both tests, so the dots follow nine characters. With a
        // length of 10, i = 9 is the last index, the second test fails and the tenth character is
        // typed.
        if (i > 8 && i + 1 < length) {
            if (input) input->text += "...";
            co_await engine::WaitForSeconds{0.1f};
            co_return;
        }
        if (input) input->text += text[i];
        // At typingSpeed 2 and a factor of 1 the step takes 0.04 seconds; one quick double tap
        // shortens it to about 0.027. Both values are divisors here, so typingSpeed has to be
        // above 0.
        co_await engine::WaitForSeconds{0.08f / (typingSpeed * typingSpeedFactor)};
    }
    co_await engine::WaitForSeconds{0.1f};
}

void PhoneRurodozMessenger::ActivateHint(bool buttonGlow, bool hintArrow, bool /*thinkingDots*/) {
    if (buttonGlow)
        if (engine::Animator* send = sendButtonAnimator.Get()) send->Play("SendButtonGlow");
    // The arrow does not appear yet; HintRoutine shows it after hintTimeout. The handle is kept so
    // that DeactivateHint can cancel it.
    if (hintArrow) hintRoutine = StartRoutine(HintRoutine());
    if (engine::TextGraphic* input = messageInputText.Get()) input->GetSceneObject()->SetActive(true);
}

void PhoneRurodozMessenger::DeactivateHint() {
    if (engine::Animator* send = sendButtonAnimator.Get()) send->Play("SendButtonIdle");
    // The pending routine is stopped before the arrow is hidden; otherwise the arrow could still
    // come up after the player has answered.
    if (hintRoutine.IsRunning()) StopRoutine(hintRoutine);
    hintRoutine = engine::RoutineHandle();
    if (engine::RectTransform* arrow = hint.Get()) arrow->GetSceneObject()->SetActive(false);
    if (engine::TextGraphic* input = messageInputText.Get()) input->GetSceneObject()->SetActive(false);
}

engine::Routine PhoneRurodozMessenger::HintRoutine() {
    co_await KTN::WaitForMilliseconds(hintTimeout);
    if (engine::RectTransform* arrow = hint.Get()) arrow->GetSceneObject()->SetActive(true);
}

// The view glides to the newest message.
engine::Routine PhoneRurodozMessenger::AdjustMessagesContent() {
    // A frame passes before the rebuild, so bubbles added in this frame are counted, and another
    // before the scroll position is read from the new layout.
    co_await engine::WaitForNextFrame{};
    if (engine::RectTransform* parent = messagesParent.Get()) engine::RebuildLayout(parent);
    co_await engine::WaitForNextFrame{};
    // The view is fetched anew on each pass, so the glide ends if the scroll view is gone.
    while (engine::ScrollView* view = messengerScrollView.Get()) {
        const float position = view->verticalNormalizedPosition();
        if (position <= 0.0f) break;
        // Moves 3 view lengths per second, so a glide from 1 to 0 takes about a third of a second
        // at any frame rate. At 60 frames a second one step is 0.05. A step that would pass 0 is
        // set to exactly 0 and ends the loop.
        const float next = position - 3.0f * static_cast<float>(engine::Time::DeltaTime());
        if (next <= 0.0f) {
            view->SetNormalizedPosition(0.0f, 1);
            break;
        }
        view->SetNormalizedPosition(next, 1);
        co_await engine::WaitForNextFrame{};
    }
}

void PhoneRurodozMessenger::OnOpened() {
    // The timeline is held at speed 0 while the phone is open during an in-game cinematic;
    // CloseRoutine sets it back to 1.
    if (CineDirectorController* director = CineDirectorController::Instance())
        if (director->inGameCine) director->SetTimelineSpeed(0.0);
    PhonePopup::OnOpened();
}

engine::Routine PhoneRurodozMessenger::CloseRoutine() {
    // The cinematic is restored before the popup's own closing is awaited, so the timeline runs
    // again while the popup closes.
    if (CineDirectorController::CinePlaying()) {
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        CineDirectorController* director = CineDirectorController::Instance();
        // The overlay event is left out for an in-game cinematic and is sent in the other cases,
        // including when there is no director.
        if (!director || !director->inGameCine) events.overlayDialog.Invoke(true);
        events.hideSkipDialogPanel.Invoke(false);
        if (director) {
            director->SetTimelineSpeed(1.0);
            director->Resume();
        }
    }
    co_await PhonePopup::CloseRoutine();
}

}  // namespace ZEVPhone
