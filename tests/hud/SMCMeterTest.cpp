#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "hud/FillImage.h"
#include "hud/SMCMeter.h"
#include "hud/SmcToken.h"
#include "meta/likes/SmcManager.h"
#include "meta/likes/SmcSettings.h"
#include "meta/likes/SmcTier.h"
#include "meta/likes/TierPopup.h"
#include "minigames/FindItem/FindItemMinigame.h"
#include "minigames/core/MiniGameWindow.h"
#include "support/InterfaceBuilder.h"

namespace {

// A likes manager with tiers of 100 and 300 and a meter with a filled bar, its texts and a gain template.
class SMCMeterTest : public GameTestFixture, protected InterfaceBuilder {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime->GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
        settings = std::make_unique<SmcSettings>();
        for (int max : {100, 300}) settings->SmcTiers.emplace_back().MaxScore = max;
        engine::SceneObject* likes = engine::SceneObject::Create("Likes");
        likes->SetActive(false);
        manager = likes->AddComponent<SmcManager>();
        manager->smcSettings = settings.get();
        likes->SetActive(true);
        engine::SceneObject* object = engine::SceneObject::Create("Meter");
        object->SetActive(false);
        meter = object->AddComponent<SMCMeter>();
        engine::SceneObject* bar = ChildWith<engine::RectTransform>(meter, "Bar")->GetSceneObject();
        bar->GetComponent<engine::RectTransform>()->sizeDelta = {200.0f, 20.0f};
        bar->AddComponent<engine::Image>()->type = engine::ImageType::Filled;
        meter->fillImage = bar->AddComponent<FillImage>();
        meter->followersText = ChildWith<engine::Text>(meter, "Followers");
        meter->TierText = ChildWith<engine::Text>(meter, "Tier");
        rewardTemplate = engine::SceneObject::Create("Reward");
        rewardTemplate->SetActive(false);
        engine::SceneObject::Create("Label", rewardTemplate->GetTransform())->AddComponent<engine::Text>();
        meter->smcRewardTemplate = rewardTemplate;
        object->SetActive(true);
        runtime->StepFrames(1, 0.1f);  // the first frame binds the meter
    }
    float Fill() const { return meter->fillImage->progressImage->fillAmount(); }

    std::unique_ptr<SmcSettings> settings;
    SmcManager* manager = nullptr;
    SMCMeter* meter = nullptr;
    engine::SceneObject* rewardTemplate = nullptr;
};

// The bar runs from 0.2 at the previous tier's maximum to 0.845 at the current one's; the texts give the
// score over the maximum with a trailing blank and the tier from 1.
TEST_F(SMCMeterTest, BarFillsBetweenTheTiersMaxima) {
    EXPECT_FLOAT_EQ(Fill(), 0.2f) << "bound at score 0, first tier";
    EXPECT_EQ(meter->TierText->text, "T1");
    EXPECT_EQ(meter->followersText->text, "0/100 ");
    struct Case {
        int score;
        int tier;
        float fill;
        const char* followers;
        const char* tierText;
    } cases[] = {{50, 0, 0.5225f, "50/100 ", "T1"},
                 {100, 1, 0.2f, "100/300 ", "T2"},
                 {200, 1, 0.5225f, "200/300 ", "T2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        manager->smcScoreValue = c.score;
        manager->currentSmcTierIndexValue = c.tier;
        meter->SetSMC(manager->GetCurrentSmcToken());
        EXPECT_NEAR(Fill(), c.fill, 1e-5f);
        EXPECT_EQ(meter->followersText->text, c.followers);
        EXPECT_EQ(meter->TierText->text, c.tierText);
    }
    SmcToken full;
    full.SmcTotalValue = full.MaxTierValue = 300;
    manager->smcScoreValue = 299;
    meter->SetSMC(full);
    EXPECT_NEAR(Fill(), 0.845f, 1e-5f);

    // A tier whose maximum does not exceed the previous one shows full, with one line, and no division.
    settings->SmcTiers[1].MaxScore = 100;
    manager->smcScoreValue = 100;
    engine::LogCapture log;
    SmcToken flat = manager->GetCurrentSmcToken();
    meter->SetSMC(flat);
    EXPECT_FLOAT_EQ(Fill(), 0.845f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

// A gain flies to the meter and lands after the travel time; its text "+30" stays 1.5 s.
TEST_F(SMCMeterTest, GainShowsItsTextForOneAndAHalfSeconds) {
    manager->AnySMCScore(glm::vec3(1.0f, 2.0f, 0.0f), 30);
    EXPECT_EQ(manager->smcScoreValue, 0);
    runtime->StepFrames(6, 0.1f);
    EXPECT_EQ(manager->smcScoreValue, 30);
    engine::Transform* reward = meter->GetTransform()->Find("Reward(Clone)");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>()->text, "+30");
    engine::Ref<engine::Transform> shown = reward;
    runtime->StepFrames(12, 0.1f);  // 1.3 s after it landed
    EXPECT_TRUE(shown);
    runtime->StepFrames(3, 0.1f);
    EXPECT_FALSE(shown);
}

// A tier reached under an open minigame window waits for the window to close before its popup opens.
TEST_F(SMCMeterTest, TierPopupWaitsForTheMinigameWindow) {
    MainCanvas();
    auto list = std::make_unique<KTN::PopupList>();
    list->TierPopup = Template<TierPopup>("TierPopup");
    runtime->GetResources().Add(KTN::PopupManager::popupListPath(), std::move(list));
    auto* window =
        engine::SceneObject::Create("Minigame")->AddComponent<FindItemMinigame::FindItemMinigameWindow>();
    KTN::PopupManager::AddOnStack(window);
    manager->smcScoreValue = 90;
    manager->AnySMCScore(glm::vec3(0.0f), 20);
    runtime->StepFrames(6, 0.1f);
    EXPECT_EQ(manager->CurrentSmcTierIndex(), 1);
    EXPECT_EQ(KTN::PopupManager::GetFromStack<TierPopup>(), nullptr);
    KTN::PopupManager::RemoveFromStack(window);
    window->OnClosedAction.Invoke();
    EXPECT_NE(KTN::PopupManager::GetFromStack<TierPopup>(), nullptr);
}

// The likes gift is given once a profile.
TEST_F(SMCMeterTest, TutorialGiftIsGivenOnce) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        engine::SceneObject* gift = engine::SceneObject::Create("Gift");
        gift->SetActive(false);
        gift->AddComponent<GiveSmcTutorial>()->smcScoreGiveAmount = 25;
        gift->SetActive(true);
        runtime->StepFrames(6, 0.1f);
        EXPECT_EQ(manager->smcScoreValue, 25);
        EXPECT_EQ(KTN::PlayerData::LoadInt("Tutorial_smc_given_", 0), 1);
    }
}

}  // namespace
