/*
 * Checks the chat browser against a real chat manager instead of a stub. The tests add chats to
 * the settings, start the manager, unlock the chats through the game event and only then build and
 * open the browser, because opening reads the unlock flags and counters that the earlier steps
 * left behind. Results are read from the entries, the tabs, the bubble texts and the stored player
 * data. Checks on bubbles and fades come after a few stepped frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatFixture.h"
#include "app/ui/NotificationCounter.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "story/phone/PhoneRurodoz.h"
#include "story/phone/PhoneRurodozMessageBubble.h"

namespace {

using ZEVPhone::PhoneRurodoz;
using ZEVPhone::PhoneRurodozChatEntry;
using ZEVPhone::PhoneRurodozMessageBubble;
using ZEVPhone::PhoneRurodozProfileTab;

// A browser with the heroine's and Sandra's profiles and tabs, an entry template, bubble templates and the
// two fades over a message view of height 100.
class PhoneRurodozTest : public ChatFixture {
protected:
    // Builds the browser on an inactive object and activates it last, so that activation finds the
    // fields below already set. The default of two tabs matches the two profiles; a different
    // number produces a mismatch on purpose.
    PhoneRurodoz* Browser(int tabs = 2) {
        engine::SceneObject* object = engine::SceneObject::Create("Chats");
        object->SetActive(false);
        browser = object->AddComponent<PhoneRurodoz>();
        for (Name name : {Name::Vinna, Name::Sandra})
            browser->availableProfiles.push_back({Person(name), false, {}});
        // Tabs pair with profiles by position: tab 0 is the heroine's and tab 1 is Sandra's, which
        // is how the tests index them.
        for (int i = 0; i < tabs; ++i) {
            engine::SceneObject* tabObject = engine::SceneObject::Create("Tab", object->GetTransform());
            auto* tab = tabObject->AddComponent<PhoneRurodozProfileTab>();
            tab->button = tabObject->AddComponent<engine::Button>();
            tab->lockObj = engine::SceneObject::Create("Lock", tabObject->GetTransform());
            engine::SceneObject* badge = engine::SceneObject::Create("Badge", tabObject->GetTransform());
            tab->notificationCounter = badge->AddComponent<NotificationCounter>();
            tab->notificationCounter->canvasGroup = badge->AddComponent<engine::CanvasGroup>();
            browser->profileTabs.push_back(tab);
        }
        browser->chatsContent = Rect("Entries", object, 0.0f);
        // The content starts at 40 in a view of 100, so it fits without scrolling.
        browser->messagesContent = Rect("Messages", object, 40.0f);
        browser->messagesScrollRect = Rect("View", object, 100.0f);
        browser->messagesTopMask =
            engine::SceneObject::Create("Top", object->GetTransform())->AddComponent<engine::Image>();
        browser->messagesBottomMask =
            engine::SceneObject::Create("Bottom", object->GetTransform())->AddComponent<engine::Image>();
        engine::SceneObject* entry = engine::SceneObject::Create("Entry");
        entry->SetActive(false);
        browser->chatEntryTemplate = entry->AddComponent<PhoneRurodozChatEntry>();
        browser->senderMessageTemplate = Bubble("Sent");
        browser->receiverMessageTemplate = Bubble("Received");
        object->SetActive(true);
        return browser;
    }
    engine::RectTransform* Rect(const char* name, engine::SceneObject* parent, float height) {
        auto* rect =
            engine::SceneObject::Create(name, parent->GetTransform())->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {100.0f, height};
        return rect;
    }
    // Unlike a messenger's bubble template, this one leaves the typing dots unset; the tests here
    // look only at finished texts.
    PhoneRurodozMessageBubble* Bubble(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* bubble = object->AddComponent<PhoneRurodozMessageBubble>();
        bubble->messageText =
            engine::SceneObject::Create("Text", object->GetTransform())->AddComponent<engine::Text>();
        return bubble;
    }
    // Needs MakeManager() first, since the manager is what listens for the unlock. The event
    // stores the flag and raises the counters, but a chat's own Unlocked flag follows only at
    // UpdateInfo(), so the refresh comes after the loop.
    void UnlockAll() {
        for (auto& chat : chats) KTN::GameEventSystem::Events().OnRurodozChatUnlocked.Invoke(chat->ChatId);
        manager->UpdateInfo();
    }
    // Reads the texts in child order, which is the order the messages are shown in. The children
    // of the message content must all carry a bubble component.
    std::vector<std::string> Bubbles() const {
        std::vector<std::string> texts;
        engine::Transform* parent = browser->messagesContent->GetTransform();
        for (int i = 0; i < parent->ChildCount(); ++i)
            texts.push_back(
                parent->GetChild(i)->GetSceneObject()->GetComponent<PhoneRurodozMessageBubble>()->Text());
        return texts;
    }

    // Set by Browser(), which must run before Bubbles() or a direct use.
    PhoneRurodoz* browser = nullptr;
};

// Two of the heroine's chats with one other party make one entry holding both, in chat order. Sandra's
// chat in which the heroine takes part is listed under Sandra for the heroine, and leaves the heroine's tab
// locked when she owns no chat; Sandra's own tab unlocks.
TEST_F(PhoneRurodozTest, ChatsAreGroupedByTheOtherPartyAsSeenFromTheProfile) {
    AddChat("One", Name::Vinna, {Name::Charley}, {From(Name::Charley, "Hi"), From(Name::Vinna, "Hey")});
    AddChat("Two", Name::Vinna, {Name::Charley}, {From(Name::Charley, "Again")});
    MakeManager();
    UnlockAll();
    Browser()->Init(true);
    runtime->StepFrames(3, 0.1f);
    ASSERT_EQ(browser->ChatEntries().size(), 1u);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Hi", "Hey", "Again"}));
    EXPECT_FALSE(browser->profileTabs[0]->lockObj->ActiveSelf());
}

TEST_F(PhoneRurodozTest, AnotherProfilesChatNamingTheHeroineDoesNotUnlockHerTab) {
    // Sandra owns this chat and the heroine is only its other party, so it counts towards the
    // heroine's list but not towards unlocking her tab.
    AddChat("Sandra", Name::Sandra, {Name::Vinna}, {From(Name::Sandra, "Coffee?")});
    MakeManager();
    UnlockAll();
    Browser()->Init(true);
    runtime->StepFrames(3, 0.1f);
    ASSERT_EQ(browser->availableProfiles[0].Chats.size(), 1u);
    // The other party depends on the viewing profile: seen from the heroine, it is the chat's
    // owner.
    EXPECT_EQ(browser->availableProfiles[0].Chats[0]->OtherCorrespondent, Person(Name::Sandra));
    EXPECT_TRUE(browser->profileTabs[0]->lockObj->ActiveSelf()) << "the heroine owns no chat";
    EXPECT_FALSE(browser->profileTabs[1]->lockObj->ActiveSelf());
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Coffee?"}));
}

// Opening resets the app's counter and names the app; the profile's badge stays until the profile is left.
// Few messages hide both fades.
TEST_F(PhoneRurodozTest, OpeningResetsTheAppCounterAndLeavingAProfileItsBadge) {
    AddChat("One", Name::Vinna, {Name::Charley}, {From(Name::Charley, "Hi")});
    AddChat("Two", Name::Sandra, {Name::Donald}, {From(Name::Donald, "Yo")});
    MakeManager();
    UnlockAll();
    // The unlocks have already stored "Rurodoz" under this key. Overwriting it with another app's
    // name makes the check below prove that opening the browser wrote it.
    KTN::PlayerData::SaveString("Last_app_content_key", "Storybook");
    Browser()->Init(true);
    // The two unlocks had raised this counter to 2. The default of -1 tells a stored 0 from a
    // missing key.
    EXPECT_EQ(KTN::PlayerData::LoadInt("Rurodoz_new_chats_key", -1), 0);
    EXPECT_EQ(KTN::PlayerData::LoadString("Last_app_content_key", ""), "Rurodoz");
    PhoneRurodozProfileTab* heroine = browser->profileTabs[0].Get();
    // Still 1 after the app's counter went to 0: the profile counters are kept apart, and each
    // owner here has one new chat.
    EXPECT_EQ(heroine->NotifValue(), 1);
    EXPECT_EQ(heroine->notificationCounter->Count, 1);
    EXPECT_FLOAT_EQ(heroine->notificationCounter->canvasGroup->alpha, 1.0f);
    // Both fades start opaque, so an alpha of 0 after the frames can only come from the browser's
    // own update.
    browser->messagesTopMask->color.a = 1.0f;
    browser->messagesBottomMask->color.a = 1.0f;
    runtime->StepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(browser->messagesTopMask->color.a, 0.0f);
    EXPECT_FLOAT_EQ(browser->messagesBottomMask->color.a, 0.0f);

    // Switching tabs is what counts as leaving: the heroine's stored counter drops to 0 and her
    // badge turns invisible, while Sandra's stays at 1 although her chat is now open.
    browser->profileTabs[1]->Click();
    EXPECT_FLOAT_EQ(heroine->notificationCounter->canvasGroup->alpha, 0.0f) << "left: no badge";
    EXPECT_EQ(KTN::PlayerData::LoadInt("Rurodoz_new_chats_for_profile_key_Vinna", -1), 0);
    EXPECT_EQ(KTN::PlayerData::LoadInt("Rurodoz_new_chats_for_profile_key_Sandra", -1), 1)
        << "shown, not left";
    runtime->StepFrames(3, 0.1f);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Yo"}));
}

TEST_F(PhoneRurodozTest, ProfilesAndTabsMustMatch) {
    // With a chat unlocked there is something to list, so the empty entry list below comes from
    // the mismatch and not from a lack of chats.
    AddChat("One", Name::Vinna, {Name::Charley}, {From(Name::Charley, "Hi")});
    MakeManager();
    UnlockAll();
    engine::LogCapture log;
    // One tab against two profiles: Init() reports the mismatch once and builds no entries.
    Browser(1)->Init(true);
    EXPECT_EQ(log.Count(engine::LogType::Error, "PhoneRurodoz profiles count doesn't equal profile tabs!"),
              1);
    EXPECT_TRUE(browser->ChatEntries().empty());
}

}  // namespace
