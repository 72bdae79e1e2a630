#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "story/phone/DerezivaManager.h"
#include "story/phone/DerezivaSettings.h"
#include "story/phone/PhoneDereziva.h"

namespace {

using KTN::PlayerData;
using ZEVPhone::DerezivaManager;
using ZEVPhone::DerezivaPostItem;
using ZEVPhone::PhoneDereziva;

// Ten photo posts, a table row for one level, the manager and a photo app whose page template has its two
// groups.
class PhotoAppTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        settings.SetName("Photos");
        settings.DerezivaPosts.resize(10);
        lobby.SetName("Lobby_1");
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.derezivaAnalytics.AddListener(
            KTN::Listener::Of([this](std::string v) { analytics.push_back(v); }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    DerezivaManager* Manager(std::vector<DerezivaManager::PhoneAppData> rows = {}) {
        engine::SceneObject* object = engine::SceneObject::Create("Photos");
        object->SetActive(false);
        manager = object->AddComponent<DerezivaManager>();
        manager->derezivaSettings = &settings;
        manager->_phoneAppData = rows;
        object->SetActive(true);
        return manager;
    }
    PhoneDereziva* App() {
        engine::SceneObject* object = engine::SceneObject::Create("PhotoApp");
        object->SetActive(false);
        auto* app = object->AddComponent<PhoneDereziva>();
        engine::SceneObject* page = engine::SceneObject::Create("Page");
        page->SetActive(false);
        auto* item = page->AddComponent<DerezivaPostItem>();
        item->unlockedGroup = engine::SceneObject::Create("Unlocked", page->GetTransform());
        item->lockedGroup = engine::SceneObject::Create("Locked", page->GetTransform());
        item->unlockEffect = engine::SceneObject::Create("Effect", page->GetTransform());
        item->unlockEffect->SetActive(false);
        app->derezivaPostTemplate = item;
        object->SetActive(true);
        return app;
    }
    void UnlockStored(int from, int to) {
        for (int i = from; i <= to; ++i)
            PlayerData::SaveInt("Dereziva_post_key_unclocked_" + std::to_string(i), 1);
    }

    ZEVPhone::DerezivaSettings settings;
    LevelBalancing lobby;
    DerezivaManager* manager = nullptr;
    std::vector<std::string> analytics;
};

// A post unlocks once: one flag, one count, one report with its number; a level's row names the index, a
// level without a row is an error.
TEST_F(PhotoAppTest, APostUnlocksOnceFromItsLevelsRow) {
    Manager({{&lobby, 4}});
    EXPECT_EQ(settings.DerezivaPosts[3].Id, "DerezivaPost_3");
    for (int round = 0; round < 2; ++round)
        KTN::GameEventSystem::Events().OnDerezivaPostUnlocked.Invoke(&lobby);
    EXPECT_EQ(PlayerData::LoadInt("Dereziva_post_key_unclocked_4", 0), 1);
    EXPECT_EQ(PlayerData::LoadInt("Dereziva_post_key", 0), 1);
    EXPECT_EQ(manager->NewPostsCounter(), 1);
    EXPECT_EQ(PlayerData::LoadString("Last_app_content_key", ""), "Dereziva");
    EXPECT_EQ(analytics, (std::vector<std::string>{"5"}));

    LevelBalancing other;
    other.SetName("Bar_2");
    engine::LogCapture log;
    KTN::GameEventSystem::Events().OnDerezivaPostUnlocked.Invoke(&other);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find balance in photo app Bar_2"), 1);
}

// Rows without a level or with an index outside the posts are reported and left out; without settings the
// manager says so and hears nothing.
TEST_F(PhotoAppTest, BadTableRowsAreLeftOut) {
    engine::LogCapture log;
    Manager({{&lobby, 12}, {nullptr, 1}, {&lobby, 2}});
    ASSERT_EQ(manager->AppData().size(), 1u);
    EXPECT_EQ(manager->AppData()[0].UnlockIndex, 2);
    EXPECT_TRUE(log.Contains("'_phoneAppData' 0: post index 12 is outside the posts (posts of Photos: 10)"));
    EXPECT_TRUE(log.Contains("'_phoneAppData' 1: no level"));

    engine::SceneObject* object = engine::SceneObject::Create("Bare");
    object->AddComponent<DerezivaManager>();
    EXPECT_EQ(log.Count(engine::LogType::Error, "DerezivaManager: photo app settings are not assigned."), 1);
}

// The page text counts posts less two; the app opens one before the last unlocked post (at the start when
// only the first two are); new posts play their unlock, last first, and the scroll goes one before them.
TEST_F(PhotoAppTest, TheAppOpensNearTheLastUnlockedPostAndAnimatesTheNewOnes) {
    struct Case {
        const char* name;
        int lastUnlocked;
        int fresh;
        int openedAt;
        int animated;
        int scrolledTo;
    } cases[] = {{"posts 0 to 6", 6, 0, 5, 0, 5},
                 {"post 1 only", 1, 0, 0, 0, 0},
                 {"two new of 0 to 6", 6, 2, 5, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnlockStored(c.lastUnlocked == 1 ? 1 : 0, c.lastUnlocked);
        PlayerData::SaveInt("Dereziva_new_posts_key", c.fresh);
        Manager();
        PhoneDereziva* app = App();
        app->Init(true);
        EXPECT_EQ(app->PageText(), "1/8");
        EXPECT_EQ(app->ScrollIndex(), c.openedAt);
        EXPECT_EQ(PlayerData::LoadInt("Dereziva_new_posts_key", -1), 0);
        app->AnimateNewItems(c.fresh);
        int animated = 0;
        for (const auto& item : app->Items()) animated += item->unlockEffect->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(animated, c.animated);
        if (c.fresh > 0) {
            EXPECT_TRUE(app->Items()[6]->unlockEffect->ActiveSelf());
            EXPECT_TRUE(app->Items()[5]->unlockEffect->ActiveSelf());
        }
        EXPECT_EQ(app->ScrollIndex(), c.scrolledTo);
        engine::Destroy(app->GetSceneObject());
        engine::Destroy(manager->GetSceneObject());
        runtime->Step(0.1f);
        for (int i = 0; i < 10; ++i) PlayerData::Delete("Dereziva_post_key_unclocked_" + std::to_string(i));
    }
}

}  // namespace
