#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChatFixture.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "story/phone/PhoneRurodozMessageBubble.h"
#include "story/phone/PhoneRurodozMessenger.h"

namespace {

using ZEVPhone::PhoneRurodozMessageBubble;
using ZEVPhone::PhoneRurodozMessenger;

// A messenger with bubble templates (text and typing dots), an input line, a tap detector and the chat's
// correspondents in its settings; the events it raises are recorded in order.
class PhoneRurodozMessengerTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        settings->AllAvailableCorrespondents = {Person(Name::Vinna), Person(Name::Charley)};
        MakeMessenger();
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.OnRurodozChatUnlocked.AddListener(
            KTN::Listener::Of([this](std::string id) { seen.push_back("unlocked " + id); }));
        events.freezeSceneOnOverlayDialog.AddListener(
            KTN::Listener::Of([this](bool on) { seen.push_back(on ? "frozen" : "unfrozen"); }));
        events.phoneAppMinigameFinished.AddListener(
            KTN::Listener::Of([this] { seen.push_back("minigame"); }));
        events.phoneClosed.AddListener(KTN::Listener::Of([this] { seen.push_back("closed"); }));
    }
    void MakeMessenger() {
        engine::SceneObject* object = engine::SceneObject::Create("Messenger");
        object->SetActive(false);
        messenger = object->AddComponent<PhoneRurodozMessenger>();
        messenger->settings = settings.get();
        messenger->messagesParent = engine::SceneObject::Create("Messages", object->GetTransform())
                                        ->AddComponent<engine::RectTransform>();
        messenger->messageInputText =
            engine::SceneObject::Create("Input", object->GetTransform())->AddComponent<engine::Text>();
        messenger->screenTapDetector = engine::SceneObject::Create("Tap", object->GetTransform());
        messenger->screenTapDetector->SetActive(false);
        messenger->senderMessageTemplate = Bubble("Sent");
        messenger->receiverMessageTemplate = Bubble("Received");
        object->SetActive(true);
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        ChatFixture::TearDown();
    }
    PhoneRurodozMessageBubble* Bubble(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* bubble = object->AddComponent<PhoneRurodozMessageBubble>();
        bubble->messageText =
            engine::SceneObject::Create("Text", object->GetTransform())->AddComponent<engine::Text>();
        bubble->thinkingDotsAnimator =
            engine::SceneObject::Create("Dots", object->GetTransform())->AddComponent<engine::Animator>();
        return bubble;
    }
    void Play(std::vector<Message> messages, const char* id = "Lobby") {
        Chat* chat = AddChat(id, Name::Vinna, {Name::Charley}, std::move(messages));
        messenger->Init(chat->ChatId, chat->Dialogs[0], chat->HeroCorrespondent, false);
        messenger->StartMessaging();
    }
    // The bubbles' texts, "..." for one still typing.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        engine::Transform* parent = messenger->messagesParent->GetTransform();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            auto* bubble = parent->GetChild(i)->GetSceneObject()->GetComponent<PhoneRurodozMessageBubble>();
            const bool typing = bubble->thinkingDotsAnimator->GetSceneObject()->ActiveSelf();
            texts.push_back(typing ? "..." : bubble->Text());
        }
        return texts;
    }
    void Step(int frames) { runtime->StepFrames(frames, 0.1f); }

    PhoneRurodozMessenger* messenger = nullptr;
    std::vector<std::string> seen;
};

// The other party's first message shows 800 ms in without typing when the heroine answers next; two of
// hers in a row show typing for the reply time (1.5 s) first.
TEST_F(PhoneRurodozMessengerTest, TheFirstMessageTypesOnlyWhenAnotherOfTheSamePartyFollows) {
    struct Case {
        const char* name;
        Name second;
        int framesToShow;
    } cases[] = {{"heroine answers", Name::Vinna, 8}, {"two in a row", Name::Charley, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeMessenger();
        Play({From(Name::Charley, "Hi!"), From(c.second, "Yes?")}, c.name);
        Step(c.framesToShow - 1);
        EXPECT_NE(Shown().empty() ? "" : Shown()[0], "Hi!");
        Step(1);
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown()[0], "Hi!");
        engine::Destroy(messenger->GetSceneObject());
        Step(1);
    }
}

// A tap in a reply wait halves what is left of it, once; the next tap is a send press. The heroine's
// message waits for the press; the closing tap of a timeline's chat unlocks it, unfreezes and closes
// without ending a phone minigame.
TEST_F(PhoneRurodozMessengerTest, TapsShortenAReplyOnceThenSendAndTheLastTapUnlocksTheChat) {
    messenger->InTimeline = true;
    Play({From(Name::Charley, "Hi!"), From(Name::Charley, "Busy?"), From(Name::Vinna, "No")});
    Step(9);  // 0.9 s: typing of "Hi!" began at 0.8 s, its reply wait ends at 2.3 s
    EXPECT_EQ(Shown(), (std::vector<std::string>{"..."}));
    messenger->OnScreenTap();  // 1.4 s left: 0.7 s from now
    Step(6);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"..."}));
    Step(2);
    EXPECT_EQ(Shown()[0], "Hi!") << "revealed at 1.6 s";
    EXPECT_FALSE(messenger->messageButtonClicked);
    Step(2);
    messenger->OnScreenTap();  // "Busy?" is waiting: shortened once
    messenger->OnScreenTap();  // a send press
    EXPECT_TRUE(messenger->messageButtonClicked);
    Step(30);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Hi!", "Busy?", "No"}));
    Step(20);
    ASSERT_TRUE(messenger->finished);
    seen.clear();
    messenger->OnScreenTap();
    EXPECT_EQ(seen, (std::vector<std::string>{"unlocked Lobby", "unfrozen", "closed"}));
}

// A chat whose correspondents are missing still opens, and says which side is missing.
TEST_F(PhoneRurodozMessengerTest, AChatWithoutItsCorrespondentsSaysSo) {
    Chat* chat = AddChat("Lonely", Name::Vinna, {Name::Charley}, {From(Name::Charley, "Hi!")});
    settings->AllAvailableCorrespondents.clear();
    engine::LogCapture log;
    messenger->Init(chat->ChatId, chat->Dialogs[0], nullptr, false);
    EXPECT_EQ(log.Count(engine::LogType::Error, "The chat 'Lonely' has no correspondent for the heroine"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "The chat 'Lonely' has no correspondent for its other side among the available"),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(PhoneRurodozMessengerTest, AnObjectivesChatEndsAsAPhoneMinigame) {
    Play({From(Name::Charley, "Hi!")});
    Step(12);
    ASSERT_TRUE(messenger->finished);
    seen.clear();
    messenger->OnScreenTap();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "unlocked Lobby");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "minigame"), seen.end());
    EXPECT_EQ(seen.back(), "unfrozen");
}

// Two send presses 0.05 s apart speed the typing up by half; a text of 12 characters types its first nine
// and "...".
TEST_F(PhoneRurodozMessengerTest, QuickPressesSpeedTypingAndLongTextsAreCut) {
    messenger->OnSendMessage();
    runtime->StepFrames(1, 0.05f);
    messenger->OnSendMessage();
    EXPECT_FLOAT_EQ(messenger->typingSpeedFactor, 1.5f);
    messenger->StartInputTextTyping("Good evening");
    Step(40);
    EXPECT_EQ(messenger->messageInputText->text, "Good even...");
    messenger->StartInputTextTyping("Hello");
    Step(40);
    EXPECT_EQ(messenger->messageInputText->text, "Hello");
}

TEST_F(PhoneRurodozMessengerTest, MessagingWithoutDialogIsAnError) {
    engine::LogCapture log;
    messenger->StartMessaging();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Attempting to start phone messaging without dialog"), 1);
}

}  // namespace
