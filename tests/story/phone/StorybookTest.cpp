/*
 * Checks how likes tiers unlock story posts and how the story app presents them, mostly through
 * saved player data, the analytics event and the state of the app's cards. The settings are plain
 * members of the fixture, and the managers are given their addresses, so an unlock can be read
 * straight from the settings. A test writes the saved values it needs first, then calls Managers,
 * and then App and Init if it looks at the app. Animated progress moves only when the test steps
 * frames, so the order and number of those steps matter to the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "meta/likes/SmcManager.h"
#include "meta/likes/SmcSettings.h"
#include "story/phone/PhoneStorybook.h"
#include "story/phone/StorybookManager.h"
#include "story/phone/StorybookSettings.h"

namespace {

using KTN::PlayerData;
using ZEVPhone::PhoneStorybook;
using ZEVPhone::StorybookPostItem;

// Likes tiers ending at 100 and 300, one story post per tier, the story manager, and a story app whose
// card template has its groups, gauge and texts.
class StorybookTest : public GameTestFixture {
protected:
    // The base fixture is set up first. Post i belongs to tier i and reports i + 1 to analytics,
    // so post 0 reports "1". No Id is set here, which lets a test see the one it is given later.
    void SetUp() override {
        GameTestFixture::SetUp();
        for (int max : {100, 300}) smc.SmcTiers.emplace_back().MaxScore = max;
        for (int i = 0; i < 2; ++i) {
            ZEVPhone::StorybookPostInfo& post = story.StorybookPosts.emplace_back();
            post.SmcIndex = i;
            post.AnalyticValue = std::to_string(i + 1);
        }
        // The fixture itself is the context of the listener, so TearDown can remove it with the
        // same pointer. The listener captures the fixture and must not outlive it.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.storybookAnalytics.AddListener(
            KTN::Listener::Of([this](std::string v) { analytics.push_back(v); }));
    }
    // The listener goes before the base teardown, so nothing raised during that teardown can still
    // write to the analytics list.
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    // The object is inactive while its components are added and is switched on last, so both
    // settings pointers are in place before the managers become active. Saved values a test wants
    // them to start from must be written before this call.
    void Managers() {
        engine::SceneObject* object = engine::SceneObject::Create("Managers");
        object->SetActive(false);
        likes = object->AddComponent<SmcManager>();
        likes->smcSettings = &smc;
        storybook = object->AddComponent<ZEVPhone::StorybookManager>();
        storybook->storybookSettings = &story;
        object->SetActive(true);
    }
    // Builds the app inactive and activates it once the card template and page text are set. The
    // card stays inactive because it is only the pattern for the app's own cards. Init is left to
    // the test.
    PhoneStorybook* App() {
        engine::SceneObject* object = engine::SceneObject::Create("Story");
        object->SetActive(false);
        auto* app = object->AddComponent<PhoneStorybook>();
        engine::SceneObject* card = engine::SceneObject::Create("Card");
        card->SetActive(false);
        auto* item = card->AddComponent<StorybookPostItem>();
        item->lockedTierGroup = engine::SceneObject::Create("Locked", card->GetTransform());
        item->unlockedTierGroup = engine::SceneObject::Create("Unlocked", card->GetTransform());
        auto rect = [&](const char* name) {
            return engine::SceneObject::Create(name, card->GetTransform())
                ->AddComponent<engine::RectTransform>();
        };
        item->rewardGroup = rect("Reward");
        item->rewardLockedGroup = rect("RewardLocked");
        item->likesText =
            engine::SceneObject::Create("Likes", card->GetTransform())->AddComponent<engine::Text>();
        item->rewardDescriptionText =
            engine::SceneObject::Create("Description", card->GetTransform())->AddComponent<engine::Text>();
        item->gaugeFill =
            engine::SceneObject::Create("Gauge", card->GetTransform())->AddComponent<engine::Image>();
        app->storybookPostTemplate = item;
        app->pageText =
            engine::SceneObject::Create("Page", object->GetTransform())->AddComponent<engine::Text>();
        object->SetActive(true);
        return app;
    }
    // Reads the object's own switch, not its state in the hierarchy, so the answer does not depend
    // on whether a parent is active.
    static bool Active(const engine::Ref<engine::RectTransform>& rect) {
        return rect->GetSceneObject()->ActiveSelf();
    }

    SmcSettings smc;
    ZEVPhone::StorybookSettings story;
    // Both managers are null until Managers has run.
    SmcManager* likes = nullptr;
    ZEVPhone::StorybookManager* storybook = nullptr;
    std::vector<std::string> analytics;
};

// The first completed tier unlocks post 0 and counts it as new for the app; a completion past the last
// post stores nothing and warns.
TEST_F(StorybookTest, ACompletedTierUnlocksTheNextPostInOrder) {
    Managers();
    // 90 stays below the first tier's end of 100. The further 30 makes 120, past 100 but short of
    // 300, so exactly one tier completes.
    likes->SmcScore(90);
    likes->ChangeSmcValue(30);
    EXPECT_EQ(PlayerData::LoadInt("Storybook_post_key_unclocked_0", 0), 1);
    EXPECT_EQ(PlayerData::LoadInt("Storybook_post_key", 0), 1);
    EXPECT_TRUE(story.StorybookPosts[0].Unlocked);
    EXPECT_EQ(analytics, (std::vector<std::string>{"1"}));
    EXPECT_EQ(storybook->NewPostsCounter(), 1);
    EXPECT_EQ(PlayerData::LoadString("Last_app_content_key", ""), "Storybook");
    // The fixture left Id empty, so this value, made from the post's index, was filled in by the
    // code under test.
    EXPECT_EQ(story.StorybookPosts[1].Id, "StorybookPost_1");

    // There are two posts, with indices 0 and 1, so a saved next index of 2 lies just past the
    // end. The event raised below must leave that index, the unlock keys and the counter of new
    // posts as they were.
    PlayerData::SaveInt("Storybook_post_key", 2);
    engine::LogCapture log;
    KTN::GameEventSystem::Events().OnStorybookPostUnlocked.Invoke(std::string());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(PlayerData::LoadInt("Storybook_post_key", 0), 2);
    EXPECT_FALSE(PlayerData::HasKey("Storybook_post_key_unclocked_2"));
    EXPECT_EQ(storybook->NewPostsCounter(), 1);
}

// Card 1 is reached once post 0 is unlocked: shown, its reward locked and undescribed; it belongs to the
// last tier, so it shows no reward at all.
TEST_F(StorybookTest, ACardIsReachedWithThePostBeforeIt) {
    PlayerData::SaveInt("Storybook_post_key_unclocked_0", 1);
    Managers();
    PhoneStorybook* app = App();
    app->Init(true);
    // An assertion that ends the test, because the next lines index both cards.
    ASSERT_EQ(app->postItems.size(), 2u);
    StorybookPostItem* first = app->postItems[0].Get();
    StorybookPostItem* second = app->postItems[1].Get();
    EXPECT_FALSE(second->lockedTierGroup->ActiveSelf());
    EXPECT_TRUE(second->unlockedTierGroup->ActiveSelf());
    EXPECT_TRUE(Active(second->rewardLockedGroup));
    EXPECT_EQ(second->rewardDescriptionText->text, "");
    EXPECT_FALSE(Active(second->rewardGroup)) << "the last tier's card";
    EXPECT_TRUE(Active(first->rewardGroup));
    EXPECT_FALSE(Active(first->rewardLockedGroup));
}

// Likes 250 with the app last seen at 80 and one new post: card 0 fills 80 to 100, unlocks, and the view
// moves to card 1, filled to 250. With every card passed the app opens on card 0.
TEST_F(StorybookTest, OpeningReplaysTheProgressSinceTheLastVisit) {
    // A score of 250 lies between 100 and 300, hence tier index 1. All five values are stored
    // before the managers and the app exist, as they stand for an earlier session.
    PlayerData::SaveInt("Storybook_post_key_unclocked_0", 1);
    PlayerData::SaveInt("Storybook_new_posts_key", 1);
    PlayerData::SaveInt("Storybook_likes", 80);
    PlayerData::SaveInt("SmcValue_key", 250);
    PlayerData::SaveInt("SmcTier_key", 1);
    Managers();
    PhoneStorybook* app = App();
    app->Init(true);
    // The page shown is the index plus one over the number of posts, so index 0 reads "1/2".
    EXPECT_EQ(app->currentPostIndex, 0);
    EXPECT_EQ(app->pageText->text, "1/2");
    StorybookPostItem* first = app->postItems[0].Get();
    EXPECT_TRUE(Active(first->rewardLockedGroup)) << "its reward unlocks with the effect";
    // The seen likes are stored during Init, before a frame has run, so the saved value does not
    // wait for the replay to finish.
    EXPECT_EQ(PlayerData::LoadInt("Storybook_likes", 0), 250);
    // Two frames make 0.2 s. The gauge goes from 80/100 = 0.8 to 1.0 and is then halfway, at 0.9.
    runtime->StepFrames(2, 0.1f);
    EXPECT_NEAR(first->GaugeValue(), 0.9f, 0.01f);
    runtime->StepFrames(18, 0.1f);
    EXPECT_FALSE(Active(first->rewardLockedGroup));
    EXPECT_EQ(app->currentPostIndex, 1);
    EXPECT_EQ(app->pageText->text, "2/2");
    runtime->StepFrames(12, 0.1f);
    StorybookPostItem* second = app->postItems[1].Get();
    // A gauge covers only its own tier: (250 - 100) / (300 - 100) = 0.75.
    EXPECT_FLOAT_EQ(second->GaugeValue(), 0.75f);
    EXPECT_EQ(second->likesText->text, "250");

    likes->SmcScore(300);
    EXPECT_EQ(app->LastUnlockedPostItemIndex(300), 0);
}

}  // namespace
