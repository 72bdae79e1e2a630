#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "framework/SmcParticleDestination.h"
#include "hud/SMCMeter.h"
#include "hud/SmcToken.h"
#include "level/BaseObjective.h"
#include "level/PhoneObjective.h"
#include "meta/likes/SmcManager.h"
#include "meta/likes/SmcSettings.h"
#include "meta/likes/SmcTier.h"
#include "meta/worldmap/FirstTierRewardActivator.h"

namespace {

// A likes manager over tiers of the given maxima, with 10 likes for type A, a phone event of one step worth
// 10, a meter bound to it and every likes event recorded.
class SmcManagerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        auto parameters = std::make_unique<GameParameters>();
        parameters->heartFXTravelDuration = 500;
        runtime->GetResources().Add("Parameters/GameParameters", std::move(parameters));
        settings = std::make_unique<SmcSettings>();
        settings->SetName("Likes");
        settings->SmcCustomerClass.push_back({CustomerParameters::CharacterSmcType::A, 10});
        settings->SmcEventStepPoints = {10};
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.OnStorybookPostUnlocked.AddListener(KTN::Listener::Of([this](std::string) { ++posts; }));
        events.OnTierLevelReached.AddListener(
            KTN::Listener::Of([this](SmcTier* t) { reached.push_back(t); }));
        events.SmcValueUpdateEvent.AddListener(
            KTN::Listener::Of([this](SmcToken* t) { tokens.push_back(*t); }));
        events.SmcParticleSpawn.AddListener(
            KTN::Listener::Of([this](SmcParticleDestination) { ++particles; }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    SmcManager* Make(std::vector<int> maxima, bool withMeter = true) {
        for (int max : maxima) settings->SmcTiers.emplace_back().MaxScore = max;
        engine::SceneObject* object = engine::SceneObject::Create("SmcManager");
        object->SetActive(false);
        manager = object->AddComponent<SmcManager>();
        manager->smcSettings = settings.get();
        object->SetActive(true);
        if (withMeter) manager->InitSmcMeter(engine::SceneObject::Create("Meter")->AddComponent<SMCMeter>());
        tokens.clear();
        return manager;
    }
    void Land() { runtime->StepFrames(6, 0.1f); }

    std::unique_ptr<SmcSettings> settings;
    SmcManager* manager = nullptr;
    int posts = 0;
    int particles = 0;
    std::vector<SmcTier*> reached;
    std::vector<SmcToken> tokens;
};

// A gain that completes a tier moves up one tier, unlocks a story post and sends the new tier's maximum;
// at the last tier it stops at the maximum; a gain past two tiers moves up one only.
TEST_F(SmcManagerTest, AGainMovesUpAtMostOneTier) {
    Make({100, 300});
    manager->SmcScore(90);
    manager->ChangeSmcValue(30);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(manager->CurrentSmcTierIndex(), 1);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0], &settings->SmcTiers[0]);
    EXPECT_EQ(KTN::PlayerData::LoadInt("SmcValue_key", 0), 120);
    EXPECT_EQ(KTN::PlayerData::LoadInt("SmcTier_key", 0), 1);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].SmcTotalValue, 120);
    EXPECT_EQ(tokens[0].SmcChangedValue, 30);
    EXPECT_EQ(tokens[0].MaxTierValue, 300);
    EXPECT_EQ(tokens[0].CurrentTierIndex, 1);

    // Tier 1 is the last: 290 + 30 stops at 300 with a change of 10, and a further gain does nothing.
    manager->SmcScore(290);
    manager->ChangeSmcValue(30);
    EXPECT_EQ(manager->SmcScore(), 300);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1].SmcChangedValue, 10);
    manager->ChangeSmcValue(30);
    EXPECT_EQ(tokens.size(), 2u);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(manager->SmcScore(), 300);
}

TEST_F(SmcManagerTest, AGainPastTwoTiersMovesUpOnceThenAgainWithTheNextChange) {
    Make({100, 300, 1000});
    manager->SmcScore(90);
    manager->ChangeSmcValue(500);
    EXPECT_EQ(manager->SmcScore(), 590);
    EXPECT_EQ(manager->CurrentSmcTierIndex(), 1);
    manager->ChangeSmcValue(-10);  // a loss lowers the likes, never the tier, and still leaves 300 behind
    EXPECT_EQ(manager->CurrentSmcTierIndex(), 2);
    EXPECT_EQ(manager->SmcScore(), 580);
    EXPECT_EQ(posts, 2);
}

// At modifiers 1 a customer of type A worth 10 gives 10, a phone step or an objective worth 10 gives 20;
// type C gives nothing and flies nothing; the factors of the shop bonuses apply.
TEST_F(SmcManagerTest, EachSourceGivesItsLikesOnArrival) {
    Make({1000});
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    CustomerParameters parameters;
    engine::SceneObject* guest = engine::SceneObject::Create("Guest");
    guest->AddComponent<Character>();
    Customer* customer = guest->AddComponent<Customer>();
    customer->parameters = &parameters;
    PhoneObjective* phone = engine::SceneObject::Create("Phone")->AddComponent<PhoneObjective>();
    phone->CurrentStep = 1;
    BaseObjective* objective = engine::SceneObject::Create("Objective")->AddComponent<PhoneObjective>();
    objective->smcScoreForObjective = 10;

    struct Case {
        const char* name;
        std::function<void()> raise;
        int likes;
        int particles;
    } cases[] = {
        {"customer A", [&] { events.OnCustomerSmcScore.Invoke(customer); }, 10, 1},
        {"phone step", [&] { events.OnEventSmcScore.Invoke(phone); }, 20, 1},
        {"objective", [&] { events.OnSmcScoreObjectiveCompletion.Invoke(objective); }, 20, 1},
        {"customer C",
         [&] {
             parameters.SmcType = CustomerParameters::CharacterSmcType::C;
             events.OnCustomerSmcScore.Invoke(customer);
         },
         0, 0},
        {"customer A at 1.5",
         [&] {
             parameters.SmcType = CustomerParameters::CharacterSmcType::A;
             SmcManager::BonusPerCustomerValueModifier() = 1.55f;
             events.OnCustomerSmcScore.Invoke(customer);
         },
         15, 1},
        {"phone step at 0.5",
         [&] {
             SmcManager::BonusValueModifier() = 0.55f;
             events.OnEventSmcScore.Invoke(phone);
         },
         15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = manager->SmcScore();
        particles = 0;
        c.raise();
        EXPECT_EQ(manager->SmcScore(), before) << "added only on arrival";
        Land();
        EXPECT_EQ(manager->SmcScore() - before, c.likes);
        EXPECT_EQ(particles, c.particles);
    }
}

// Without a meter a gain is dropped; a phone step without an entry gives nothing, with the error line.
TEST_F(SmcManagerTest, GainsWithoutMeterOrStepEntryAreDropped) {
    Make({1000}, false);
    manager->AnySMCScore(glm::vec3(0.0f), 40);
    Land();
    EXPECT_EQ(manager->SmcScore(), 0);
    EXPECT_EQ(particles, 0);

    manager->InitSmcMeter(engine::SceneObject::Create("Meter")->AddComponent<SMCMeter>());
    PhoneObjective* phone = engine::SceneObject::Create("Phone")->AddComponent<PhoneObjective>();
    engine::LogCapture log;
    for (int step : {0, 2}) {
        phone->CurrentStep = step;
        KTN::GameEventSystem::Events().OnEventSmcScore.Invoke(phone);
    }
    Land();
    EXPECT_EQ(log.Count(engine::LogType::Error, "You must add more Events steps to SmcSettings."), 2);
    EXPECT_EQ(manager->SmcScore(), 0);
}

// The stored likes and tier are read when the manager is enabled; a disabled manager is no instance and
// hears nothing, and enabling it again listens once.
TEST_F(SmcManagerTest, StoredValuesLoadAndADisabledManagerHearsNothing) {
    KTN::PlayerData::SaveInt("SmcValue_key", 150);
    KTN::PlayerData::SaveInt("SmcTier_key", 1);
    Make({100, 300, 1000});
    EXPECT_EQ(manager->SmcScore(), 150);
    EXPECT_EQ(manager->CurrentSmcTierIndex(), 1);
    EXPECT_EQ(manager->GetPreviousTierMaxScore(), 100);
    EXPECT_EQ(SmcManager::Instance(), manager);

    BaseObjective* objective = engine::SceneObject::Create("Objective")->AddComponent<PhoneObjective>();
    objective->smcScoreForObjective = 10;
    manager->SetEnabled(false);
    EXPECT_EQ(SmcManager::Instance(), nullptr);
    KTN::GameEventSystem::Events().OnSmcScoreObjectiveCompletion.Invoke(objective);
    manager->SetEnabled(true);
    KTN::GameEventSystem::Events().OnSmcScoreObjectiveCompletion.Invoke(objective);
    Land();
    EXPECT_EQ(manager->SmcScore(), 170) << "one gain of 20";

    manager->ResetSmc();
    EXPECT_EQ(KTN::PlayerData::LoadInt("SmcValue_key", -1), 0);
    EXPECT_EQ(KTN::PlayerData::LoadInt("SmcTier_key", -1), 0);
}

// Bad settings: no tiers, a tier that does not grow, a second entry for one type, a stored tier past the
// list; each an error line naming the asset and the field, the entry left out, nothing crashes.
TEST_F(SmcManagerTest, BadSettingsAreReportedAndLeftOut) {
    settings->SmcCustomerClass.push_back({CustomerParameters::CharacterSmcType::A, 99});
    KTN::PlayerData::SaveInt("SmcTier_key", 7);
    engine::LogCapture log;
    Make({100, 100, 50, 300});
    EXPECT_EQ(settings->SmcTiers.size(), 2u);
    EXPECT_EQ(settings->SmcCustomerClass.size(), 1u);
    EXPECT_EQ(manager->CurrentSmcTierIndex(), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 4);
    EXPECT_TRUE(log.Contains("SmcSettings Likes: 'SmcTiers' 1"));
    EXPECT_TRUE(log.Contains("'SmcCustomerClass' 1"));

    settings->SmcTiers.clear();
    engine::LogCapture empty;
    EXPECT_FALSE(settings->CheckContent());
    EXPECT_TRUE(empty.Contains("SmcSettings Likes: 'SmcTiers' holds no tiers"));
    manager->ChangeSmcValue(5);
    EXPECT_EQ(manager->GetCurrentTier(), nullptr);
}

}  // namespace

// On the world map a manager still in its first tier is given what that tier needs, once; one past it is
// left as it is.
TEST_F(SmcManagerTest, TheWorldMapGivesAFirstTierItsNextReward) {
    Make({100, 300});
    manager->SmcScore(40);
    engine::SceneObject::Create("Map")->AddComponent<FirstTierRewardActivator>();
    runtime->StepFrames(2, 0.1f);
    EXPECT_EQ(manager->CurrentSmcTierIndex(), 1);
    EXPECT_EQ(manager->SmcScore(), 100);
    engine::SceneObject::Create("Map2")->AddComponent<FirstTierRewardActivator>();
    runtime->StepFrames(2, 0.1f);
    EXPECT_EQ(manager->SmcScore(), 100) << "a reached tier gets nothing more";
}
