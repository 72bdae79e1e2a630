/*
 * Checks the phone's app buttons and popups against saved player data and game events. A button
 * takes its lock, badge and bounce from stored values when it is activated, so tests save those
 * values first, then build the button and step the frames past its delays. Popups are checked
 * through the order of the events they raise and through the popup stack. The buttons share one
 * animator controller, which the fixture owns and which must outlive them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/ui/NotificationCounter.h"
#include "app/ui/PopupManager.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "story/phone/PhoneAppButton.h"
#include "story/phone/PhonePopup.h"
#include "support/InterfaceBuilder.h"

namespace {

using ZEVPhone::PhoneAppButton;
using ZEVPhone::PhonePopup;
using PhoneApp = ZEVPhone::PhonePopup::PhoneApp;

// App buttons built as the main screen holds them (a button, a badge, a lock, an animator with "Jump"),
// and a shop with two items for the shop button.
class PhoneFrameTest : public GameTestFixture, protected InterfaceBuilder {
protected:
    // An animator can report "Jump" only if its controller declares it, so the controller gets
    // this one bool parameter and a layer with a single idle state.
    void SetUp() override {
        GameTestFixture::SetUp();
        controller = std::make_unique<engine::AnimatorController>();
        engine::AnimatorControllerParameter jump;
        jump.name = "Jump";
        jump.type = engine::AnimatorControllerParameterType::Bool;
        controller->parameters.push_back(jump);
        controller->layers.emplace_back();
        controller->layers.back().states.emplace_back().name = "Idle";
    }
    // Player data must be stored before this call: activating the object at the end is what makes
    // the button read it. Its parts are assigned while it is still inactive, so it never starts
    // half built.
    PhoneAppButton* Button(PhoneApp app) {
        engine::SceneObject* object = engine::SceneObject::Create("App");
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        auto* appButton = object->AddComponent<PhoneAppButton>();
        appButton->appType = app;
        appButton->button = object->AddComponent<engine::Button>();
        NotificationCounter* badge = ChildWith<NotificationCounter>(appButton, "Badge");
        badge->canvasGroup = badge->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        badge->countText = ChildWith<engine::RichText>(badge, "Count");
        // The badge starts hidden, so a visible badge later means that the button itself switched
        // it on.
        badge->GetSceneObject()->SetActive(false);
        appButton->notifObject = badge;
        appButton->lockObject = Child(appButton, "Lock");
        appButton->buttonAnimator = object->AddComponent<engine::Animator>();
        appButton->buttonAnimator->runtimeAnimatorController = controller.get();
        // The burst is created outside the button and left inactive. The button therefore has two
        // children, Badge and Lock, and a played effect shows as a third.
        appButton->smallParticleVFX = engine::SceneObject::Create("Burst");
        appButton->smallParticleVFX->SetActive(false);
        object->SetActive(true);
        return appButton;
    }
    bool Jumps(const PhoneAppButton* b) const { return b->buttonAnimator->GetBool("Jump"); }
    // An active badge object is not enough: its canvas group must also be fully opaque for the
    // badge to count as shown.
    bool Badge(const PhoneAppButton* b) const {
        return b->notifObject->GetSceneObject()->ActiveSelf() && b->notifObject->canvasGroup->alpha == 1.0f;
    }
    bool Locked(const PhoneAppButton* b) const { return b->lockObject->ActiveSelf(); }

    std::unique_ptr<engine::AnimatorController> controller;
};

// The chat, photo and story buttons unlock from their counts, show their new items and bounce 3 s later
// only when theirs was the last app to get content.
TEST_F(PhoneFrameTest, AppButtonsUnlockShowTheirBadgeAndBounceForTheLastApp) {
    struct Case {
        const char* name;
        PhoneApp app;
        int count, fresh;
        const char* last;  // none: nothing stored
        bool interactable, badge, jump;
    } cases[] = {
        {"chat, 2 chats, none new", PhoneApp::Rurodoz, 2, 0, "Rurodoz", true, false, false},
        {"photo, one new, last", PhoneApp::Dereziva, 1, 1, "Dereziva", true, true, true},
        {"photo, one new, another app last", PhoneApp::Dereziva, 1, 1, "Storybook", true, true, false},
        {"photo, one new, nothing stored", PhoneApp::Dereziva, 1, 1, nullptr, true, true, false},
        {"story, locked", PhoneApp::Storybook, 0, 0, nullptr, false, false, false},
        {"a single chat has no button", PhoneApp::RurodozChat, 3, 3, "RurodozChat", false, false, false},
        {"unknown last app", PhoneApp::Dereziva, 1, 1, "Martian", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Player data outlasts a button, so the keys of all three apps and the last-app key are
        // removed before each case. Otherwise one row's counts would unlock the next row's button.
        for (PhoneApp app : {PhoneApp::Rurodoz, PhoneApp::Storybook, PhoneApp::Dereziva}) {
            KTN::PlayerData::Delete(PhoneAppButton::CountKey(app));
            KTN::PlayerData::Delete(PhoneAppButton::NewItemsKey(app));
        }
        KTN::PlayerData::Delete("Last_app_content_key");
        // Nothing is stored for RurodozChat, so the 3 and 3 in its row never reach the player data
        // and its button must stay locked.
        if (c.app != PhoneApp::RurodozChat) {
            KTN::PlayerData::SaveInt(PhoneAppButton::CountKey(c.app), c.count);
            KTN::PlayerData::SaveInt(PhoneAppButton::NewItemsKey(c.app), c.fresh);
        }
        if (c.last) KTN::PlayerData::SaveString("Last_app_content_key", c.last);
        PhoneAppButton* appButton = Button(c.app);
        EXPECT_EQ(appButton->button->interactable, c.interactable);
        EXPECT_EQ(Locked(appButton), !c.interactable);
        EXPECT_EQ(Badge(appButton), c.badge);
        EXPECT_EQ(appButton->NotificationCount(), c.badge ? c.fresh : 0);
        if (c.badge) {
            EXPECT_EQ(appButton->notifObject->countText->text, std::to_string(c.fresh));
        }
        // The 29 steps reach 2.9 s and the next two reach 3.1 s. Both checks keep clear of exactly
        // 3 s, where the rounding of summed steps could decide the result.
        runtime->StepFrames(29, 0.1f);
        EXPECT_FALSE(Jumps(appButton)) << "not before 3 s";
        runtime->StepFrames(2, 0.1f);
        EXPECT_EQ(Jumps(appButton), c.jump);
        // The step after the destruction lets the removal take place before the next case builds
        // its button.
        engine::Destroy(appButton->GetSceneObject());
        runtime->Step(0.1f);
    }
}

// Opening an app clears the badge, the bounce and the app's stored new count.
TEST_F(PhoneFrameTest, DisableNotifClearsTheBadgeAndTheStoredCount) {
    // The keys are written out here instead of being taken from CountKey and NewItemsKey, so a
    // change to the stored names makes this test fail.
    KTN::PlayerData::SaveInt("Storybook_post_key", 2);
    KTN::PlayerData::SaveInt("Storybook_new_posts_key", 2);
    KTN::PlayerData::SaveString("Last_app_content_key", "Storybook");
    PhoneAppButton* appButton = Button(PhoneApp::Storybook);
    // At 3.1 s the bounce has begun, so there is something for DisableNotif to stop.
    runtime->StepFrames(31, 0.1f);
    ASSERT_TRUE(Jumps(appButton));
    appButton->DisableNotif();
    EXPECT_FALSE(Jumps(appButton));
    EXPECT_FALSE(Badge(appButton));
    EXPECT_EQ(appButton->NotificationCount(), 0);
    // The default of -1 tells a stored zero from a missing key: the count must be reset, not
    // deleted.
    EXPECT_EQ(KTN::PlayerData::LoadInt("Storybook_new_posts_key", -1), 0);
}

// The shop button: unlocked by "AllLevels"; its new items are the unlocked, not free items still in
// state 0 (marked 1 now) and those in state 1; its unlock effect plays 1 s after the first unlocked
// creation only, and it bounces by default.
TEST_F(PhoneFrameTest, ShopButtonCountsNewItemsAndPlaysItsUnlockEffectOnce) {
    // An item's position in the list is the number in its key: the lamp is 0, the gift 1 and the
    // seen item 2.
    UpgradeInfo lamp, gift, seen;
    gift.FreeUpgrade = true;
    AllShopUpgrades all;
    all.Upgrades = {&lamp, &gift, &seen};
    engine::SceneObject* shopObject = engine::SceneObject::Create("Shop");
    shopObject->SetActive(false);
    shopObject->AddComponent<Shop>()->AllShopUpgrades = &all;
    shopObject->SetActive(true);
    // State 2 puts the third item beyond the two states that count as new.
    KTN::PlayerData::SaveInt("Shop_Item_State2", 2);

    PhoneAppButton* locked = Button(PhoneApp::Shop);
    EXPECT_FALSE(locked->button->interactable);
    EXPECT_FALSE(Badge(locked)) << "items are counted, but a locked shop shows no badge";
    // Building a locked button must not use up the one-time unlock effect, which is still due when
    // the shop opens below.
    EXPECT_EQ(KTN::PlayerData::LoadInt("Shop_first_unlock", 0), 0);

    KTN::PlayerData::SaveInt("AllLevels", 1);
    // The second round builds another button on the same saved data. The lamp is by then in state
    // 1 and still counts as new, but the unlock effect has been used.
    for (int creation = 0; creation < 2; ++creation) {
        SCOPED_TRACE(creation);
        PhoneAppButton* appButton = Button(PhoneApp::Shop);
        EXPECT_TRUE(appButton->button->interactable);
        EXPECT_EQ(appButton->NotificationCount(), 1) << "the lamp only";
        EXPECT_EQ(KTN::PlayerData::LoadInt("Shop_Item_State0", 0), 1);
        EXPECT_EQ(KTN::PlayerData::LoadInt("Shop_Item_State1", 0), 0) << "a free item is not marked";
        // Nine steps give 0.9 s and two more give 1.1 s, so the two child counts lie on either
        // side of the 1 s delay.
        runtime->StepFrames(9, 0.1f);
        EXPECT_EQ(appButton->GetTransform()->ChildCount(), 2) << "no effect before 1 s";
        runtime->StepFrames(2, 0.1f);
        EXPECT_EQ(appButton->GetTransform()->ChildCount(), creation == 0 ? 3 : 2)
            << "the burst, the first time";
        // These steps bring the total to 31, or 3.1 s, just past the delay of the bounce.
        runtime->StepFrames(20, 0.1f);
        EXPECT_TRUE(Jumps(appButton)) << "\"Shop\" is the default last app";
        if (creation == 0) {
            // The unlock effect shrinks the lock to nothing; this is checked only for the first
            // creation, where the effect plays.
            EXPECT_FLOAT_EQ(appButton->lockObject->GetTransform()->localScale.x, 0.0f);
        }
        EXPECT_TRUE(Badge(appButton));
    }
}

// A phone popup raises phoneOpened when it opens and phoneClosed when it closes; the end of a shift closes
// every open app, and a phone minigame's end closes its popup once.
TEST_F(PhoneFrameTest, PopupsHoldTheLevelWhileOpenAndCloseAtTheEndOfTheShift) {
    MainCanvas();
    std::vector<std::string> seen;
    {
        // The block limits the context to the adding of the listeners. They are registered under
        // this, and the last line of the test removes them by the same key, before the vector they
        // write to goes away.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.phoneOpened.AddListener(KTN::Listener::Of([&] { seen.push_back("opened"); }));
        events.phoneClosed.AddListener(KTN::Listener::Of([&] { seen.push_back("closed"); }));
        events.phoneAppMinigameFinished.AddListener(KTN::Listener::Of([&] { seen.push_back("minigame"); }));
    }
    PhonePopup* chat = KTN::PopupManager::PopWindow(Template<PhonePopup>("Chat"));
    // The second popup opens on top of the first without closing it, so both are on the stack when
    // the shift ends.
    PhonePopup* photo = KTN::PopupManager::PopWindow(Template<PhonePopup>("Photo"));
    ASSERT_TRUE(chat && photo);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "opened"}));
    EXPECT_EQ(KTN::PopupManager::stack().size(), 2u);
    KTN::GameEventSystem::Events().levelFinished.Invoke();
    runtime->StepFrames(2, 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "opened", "closed", "closed"}));
    EXPECT_TRUE(KTN::PopupManager::stack().empty());

    seen.clear();
    PhonePopup* again = KTN::PopupManager::PopWindow(Template<PhonePopup>("Messenger"));
    // The opening animation is started just before the minigame ends, so closing has to work on a
    // popup that is still opening.
    again->AnimateOpen({0.5f, 0.5f}, 0.3f);
    // This call raises phoneAppMinigameFinished itself, which is how "minigame" enters the log
    // ahead of the closing.
    again->OnPhoneMinigameFinished();
    runtime->StepFrames(5, 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "minigame", "closed", "closed"}))
        << "the minigame's event closes it too; it fades out once";
    EXPECT_TRUE(KTN::PopupManager::stack().empty());
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Called as a phone app, the transition cross-fades; the tabbed shop plays its own, longer one.
TEST_F(PhoneFrameTest, TheTabbedShopPlaysItsOwnTransition) {
    // The triggers are declared before an animator uses the controller, and both are present for
    // both popups, so the popup alone decides which one fires.
    for (const char* trigger : {"CrossFade", "CrossFadeLong"}) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = trigger;
        parameter.type = engine::AnimatorControllerParameterType::Trigger;
        controller->parameters.push_back(parameter);
    }
    // Returns the names of the triggers that are set, joined together. If both fired the result
    // would be "CrossFadeCrossFadeLong", so the comparison also proves that the other one stayed
    // unset. No frame is stepped in between, which leaves no chance for a trigger to be used up
    // before it is read.
    auto fired = [this](PhonePopup* app) {
        engine::Animator* transition = Child(app, "Transition")->AddComponent<engine::Animator>();
        transition->runtimeAnimatorController = controller.get();
        app->transitionAnimator = transition;
        app->FadeTransition();
        return std::string(transition->GetBool("CrossFade") ? "CrossFade" : "") +
               (transition->GetBool("CrossFadeLong") ? "CrossFadeLong" : "");
    };
    EXPECT_EQ(fired(engine::SceneObject::Create("Chat")->AddComponent<PhonePopup>()), "CrossFade");
    // The tabbed shop is handled through a PhonePopup pointer here, as a phone app would be, and
    // must still choose its own transition.
    EXPECT_EQ(fired(engine::SceneObject::Create("Shop")->AddComponent<BuyUpgradeTabbedPopup>()),
              "CrossFadeLong");
}

}  // namespace
