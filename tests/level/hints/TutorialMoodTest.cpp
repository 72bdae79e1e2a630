#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../stations/StationsFixture.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/ScoreSystem.h"
#include "level/hints/TutorialMood.h"

namespace {

// Hearts beat 350 ms apart (the default) and a clean station is worth 10 points.
class TutorialMoodTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        GameParameters::Instance()->ScorePerCleanStation = 10;
        score = ScoreSystem::Instance();
        runtime->Step(0.1f);  // the score system starts its shift at zero in its first frame
        events().tutorialCheckoutHeartPop.AddListener(KTN::Listener::Of([this] { ++pops; }), this);
    }
    // The score and the hearts popped after each of `frames` frames of 0.1 s.
    std::vector<std::pair<int, int>> Frames(int frames) {
        std::vector<std::pair<int, int>> seen;
        for (int i = 0; i < frames; ++i) {
            runtime->Step(0.1f);
            seen.emplace_back(score->GetScore(), pops);
        }
        return seen;
    }

    ScoreSystem* score = nullptr;
    int pops = 0;
};

TEST_F(TutorialMoodTest, TheScoreTutorialAddsTheCleanStationScoreForEachHeart) {
    struct Case {
        int hearts;
        int total;
    };
    for (const Case& c : {Case{3, 30}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.hearts) + " hearts");
        GameParameters::Instance()->HeartsForTutorialPopup = c.hearts;
        const int before = score->GetScore();
        engine::SceneObject::Create("ScorePopup")->AddComponent<GiveScoreTutorial>();
        EXPECT_EQ(score->GetScore() - before, c.hearts > 0 ? 10 : 0) << "the first heart goes at once";
        Frames(20);
        EXPECT_EQ(score->GetScore() - before, c.total);
    }
}

TEST_F(TutorialMoodTest, TheTutorialMoodStartsAsSetGainsHeartsAndPopsThemAtCheckoutWithoutScore) {
    engine::SceneObject* object = engine::SceneObject::Create("Froggy");
    object->SetActive(false);
    auto* mood = object->AddComponent<TutorialMood>();
    mood->startHearts = 2;
    mood->tutorialMaxHearts = 4;
    object->SetActive(true);
    EXPECT_EQ(mood->GetMaxHearts(), 4);
    EXPECT_EQ(mood->GetTotalHearts(), 2);
    mood->IncreaseMood();
    EXPECT_EQ(mood->GetTotalHearts(), 3);

    mood->Checkout();
    EXPECT_EQ(pops, 1);
    // One heart every 350 ms: the second at 0.4 s, the third at 0.8 s, and no more.
    const auto seen = Frames(12);
    EXPECT_EQ(seen[2].second, 1);
    EXPECT_EQ(seen[3].second, 2);
    EXPECT_EQ(seen[7].second, 3);
    EXPECT_EQ(seen.back(), std::make_pair(0, 3)) << "the checkout credits no score";
}

}  // namespace
