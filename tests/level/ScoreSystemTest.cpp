/*
 * Covers how points are gathered during a level, how they become stars and diamonds, and how a
 * level's best result is saved and read back. Points arrive through game events heard by one
 * ScoreSystem, while results, totals and spending go through static functions onto the saved
 * player data. The fixture counts the change events, so a test can tell a value that was written
 * from one that was announced. Tests that count stars for the running level first need a
 * LevelScheduler whose CurrentLevel is set.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelTestFixture.h"
#include "app/data/GameParameters.h"
#include "engine/BinaryFields.h"
#include "engine/Log.h"
#include "framework/PlayerData.h"
#include "level/BaseObjective.h"
#include "level/ScoreSystem.h"
#include "minigames/core/MiniGame.h"

namespace {

// An objective whose end result the test sets.
class EndedObjective : public BaseObjective {
public:
    ENGINE_TYPE(EndedObjective, BaseObjective)
    int MaxCount() const override { return 0; }
    // Sets the flags and raises nothing; the test passes the objective to an event itself, so it
    // decides when the score system hears of it.
    void Ended(bool success) {
        isFinished = true;
        isSuccessfull = success;
    }
};

class ScoreSystemTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The class exists only in this test, so it is made known to the engine's registry before
        // Objective() adds it as a component.
        engine::TypeRegistry::Global().Register<EndedObjective>();
        score = ScoreSystem::Instance();
        // Counts the calls and ignores the new score, because the tests ask whether a change was
        // announced at all.
        Events().scoreChanged.AddListener(KTN::Listener::Of([this](const int&) { ++scoreChanges; }), &log);
        Events().diamondsCountChanged.AddListener(KTN::Listener::Of([this] { ++diamondChanges; }), &log);
    }

    EndedObjective* Objective(bool success, int scoreForObjective) {
        auto* objective = engine::SceneObject::Create("Objective")->AddComponent<EndedObjective>();
        objective->scoreForObjective = scoreForObjective;
        objective->Ended(success);
        return objective;
    }
    // The stars previously reached are left at their default; the test of the bounds sets them on
    // the returned copy.
    static ScoreSystem::LevelResult Result(int bestScore, int stars, bool mouse, bool objective) {
        ScoreSystem::LevelResult result;
        result.bestScore = bestScore;
        result.starsReached = stars;
        result.mouseFound = mouse;
        result.objectiveCompleted = objective;
        return result;
    }

    ScoreSystem* score = nullptr;
    int scoreChanges = 0;
    int diamondChanges = 0;
};

TEST_F(ScoreSystemTest, CreatedAtStartUpAndListening) {
    ASSERT_TRUE(ScoreSystem::HasBeenInstantiated());
    // Nothing is called on the score object here, so the ten points for one whole heart can come
    // only from its own listener.
    Events().checkoutHeartReachedScore.Invoke(1.f);
    EXPECT_EQ(score->GetScore(), 10);
}

TEST_F(ScoreSystemTest, DestroyedSystemHearsNoMoreEvents) {
    // Destroying the object must also detach its listeners, or the two events below would call
    // into a component that no longer exists.
    engine::DestroyImmediate(score->GetSceneObject());
    Events().checkoutHeartReachedScore.Invoke(1.f);
    Events().levelLoaded.Invoke(&Lobby()->levels.at(0));
    // The pointer to the score system is dead by now, so the fixture's own counter is read in
    // place of the score.
    EXPECT_EQ(scoreChanges, 0);
}

TEST_F(ScoreSystemTest, ScoreSourcesAddOnlyPositivePoints) {
    GameParameters* parameters = GameParameters::Instance();
    parameters->checkoutComboScore = {30, 40, 50};
    parameters->serviceChainComboScore = {25, 35};
    parameters->scoreForFindingMouse = 50;
    MiniGame game;
    // The bonus multiplies this value: 4 with a bonus of 2.5 gives 10 points, and with a bonus of
    // 0 nothing is added.
    game.FinalScore = 4;
    struct Case {
        const char* name;
        ScoreSystem::ScoreSource source;
        std::function<void()> raise;
        int points;
        bool mouse = false;
        bool objective = false;
    };
    using Source = ScoreSystem::ScoreSource;
    // Hearts are worth ten points each here: 1.5 gives 15, doubled 30, and 0.05 comes to half a
    // point, which counts as 0. A mole pays like a mouse but does not set the mouse flag. A
    // successful objective sets its flag even when it is worth no points.
    const std::vector<Case> cases = {
        {"checkout heart x1.5", Source::Hearts, [&] { Events().checkoutHeartReachedScore.Invoke(1.5f); }, 15},
        {"checkout heart x0.05", Source::Hearts, [&] { Events().checkoutHeartReachedScore.Invoke(0.05f); },
         0},
        {"doubled checkout heart", Source::Hearts,
         [&] {
             score->HeartScoresMultiplier = 2.f;
             Events().checkoutHeartReachedScore.Invoke(1.5f);
         },
         30},
        {"quick-assign heart", Source::QuickAssigns,
         [&] { Events().quickAssignHeartReachedScore.Invoke(2.f); }, 20},
        {"service chain 0", Source::ServiceChains, [&] { Events().serviceChainCombo.Invoke(0); }, 0},
        {"service chain 1", Source::ServiceChains, [&] { Events().serviceChainCombo.Invoke(1); },
         parameters->ScoreForServiceChainCombo(1)},
        {"checkout combo", Source::Combos, [&] { Events().checkoutComboEvent.Invoke(3); },
         parameters->ScoreForCheckoutCombo(3)},
        {"mouse found", Source::Mice, [&] { Events().mouseFound.Invoke(nullptr); }, 50, true},
        {"mole found", Source::Mice, [&] { Events().moleFound.Invoke(nullptr); }, 50},
        {"objective failed", Source::Objectives,
         [&] { Events().objectiveEnded.Invoke(Objective(false, 80)); }, 0},
        {"objective succeeded", Source::Objectives,
         [&] { Events().objectiveEnded.Invoke(Objective(true, 80)); }, 80, false, true},
        {"objective succeeded without score", Source::Objectives,
         [&] { Events().objectiveEnded.Invoke(Objective(true, 0)); }, 0, false, true},
        {"objective progress", Source::Objectives,
         [&] {
             // Progress pays scoreForProgress and leaves the completed flag alone, so the two
             // amounts of an objective are independent.
             EndedObjective* objective = Objective(false, 0);
             objective->scoreForProgress = 7;
             Events().objectiveProgress.Invoke(objective);
         },
         7},
        {"minigame without bonus", Source::Minigames, [&] { Events().miniGameFinished.Invoke(&game); }, 0},
        {"minigame with bonus", Source::Minigames,
         [&] {
             // The function returns a reference to a shared value, so the bonus would stay on for
             // later rows if the loop did not set it back to 0.
             ScoreSystem::MinigameBonusValue() = 2.5f;
             Events().miniGameFinished.Invoke(&game);
         },
         10},
    };
    // The two combo rows take their expected points from GameParameters itself. If those were 0,
    // the rows would pass without a single point being added, so this is ruled out first.
    ASSERT_GT(parameters->ScoreForCheckoutCombo(3), 0);
    ASSERT_GT(parameters->ScoreForServiceChainCombo(1), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is reset before the row raises its event, because some rows change the
        // multiplier or the bonus themselves as part of raising it.
        score->Reinitialize();
        score->HeartScoresMultiplier = 1.f;
        ScoreSystem::MinigameBonusValue() = 0.f;
        scoreChanges = 0;
        c.raise();
        EXPECT_EQ(score->GetScore(), c.points);
        // Counted under its own source, and only there.
        EXPECT_EQ(score->GetScoreFrom(c.source), c.points);
        // An event worth no points must leave scoreChanged silent, and one that pays must raise it
        // exactly once.
        EXPECT_EQ(scoreChanges, c.points > 0 ? 1 : 0);
        EXPECT_EQ(score->HasFoundMouse(), c.mouse);
        EXPECT_EQ(score->HasCompletedObjective(), c.objective);
    }
}

TEST_F(ScoreSystemTest, NewLevelResetsScoreFlagsAndMultiplier) {
    score->IncreaseScore(120);
    score->hasFoundMouse = score->hasCompletedObjective = true;
    score->HeartScoresMultiplier = 3.f;
    // Changed after the score system was created: the new value arrives only because the heart
    // points are read again when a level is loaded.
    GameParameters::Instance()->heartPoints = 12;
    Events().levelLoaded.Invoke(&Lobby()->levels.at(0));
    EXPECT_EQ(score->GetScore(), 0);
    EXPECT_FALSE(score->HasFoundMouse());
    EXPECT_FALSE(score->HasCompletedObjective());
    EXPECT_EQ(score->HeartScoresMultiplier, 1.f);
    EXPECT_EQ(score->heartPoints, 12);
}

TEST_F(ScoreSystemTest, StarsReachedStopAtTheFirstThresholdNotReached) {
    struct Case {
        std::vector<int> thresholds;
        int stars;
    };
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    // GetStarsReached takes no arguments and counts against the thresholds of the scheduler's
    // current level, so there has to be one.
    scheduler->CurrentLevel = Level(0);
    score->currentScore = 250;
    // Counting goes in list order and ends at the first threshold above the score. With 250
    // points, {100, 300, 200} gives 1: 100 is reached, 300 is not, and 200 is no longer looked at.
    // An empty list gives 0.
    for (const Case& c :
         {Case{{100, 200, 300}, 2}, Case{{}, 0}, Case{{100, 300, 200}, 1}, Case{{100, 200}, 2}}) {
        Level(0)->starScore = c.thresholds;
        EXPECT_EQ(score->GetStarsReached(), c.stars) << c.thresholds.size();
    }
    Level(0)->starScore = {100, 300, 200};
    // With the same numbers this gives 3, the position of the last threshold reached (200),
    // although just two of the three are reached. The two functions agree as long as the
    // thresholds rise.
    EXPECT_EQ(LevelScheduler::GetStarsObtained(Level(0), 250), 3) << "the scheduler counts differently";
}

TEST_F(ScoreSystemTest, TotalsSumStoryStarsAndDiamonds) {
    // Stars from a challenge level do not count towards the total: the two saves below earn 3 and
    // 2 stars, yet the total is 3.
    Level(1)->isChallenge = true;
    ScoreSystem::SaveLevelResult(Level(0), Result(300, 3, false, true));
    ScoreSystem::SaveLevelResult(Level(1), Result(200, 2, false, false));
    EXPECT_EQ(KTN::PlayerData::LoadInt("TotalStars", -1), 3);
    EXPECT_EQ(KTN::PlayerData::LoadInt("TotalDiamonds", -1), 3);
    // Each of the two saves changed the diamond total, so each raised the event once.
    EXPECT_EQ(diamondChanges, 2);

    // A wrong total is planted to show that saving sums the stored results afresh. Adding to the
    // old total would keep the 99; the sum gives 3.
    KTN::PlayerData::SaveInt("TotalStars", 99);
    ScoreSystem::SaveLevelResult(Level(1), Result(200, 2, false, false));
    EXPECT_EQ(ScoreSystem::GetTotalStars(), 3) << "written again";
    EXPECT_EQ(ScoreSystem::GetTotalDiamonds(), 3);
    EXPECT_EQ(diamondChanges, 2) << "unchanged diamonds raise nothing";
}

TEST_F(ScoreSystemTest, UnreadableResultCountsAsNone) {
    // One readable result with 2 stars sits beside the unreadable one, so the total shows that the
    // bad entry is skipped and does not spoil the sum.
    ScoreSystem::SaveLevelResult(Level(1), Result(200, 2, false, false));
    const std::string key = ScoreSystem::KeyForLocationAndBalancing(Lobby(), Level(0));
    for (const char* stored : {"not base64 !", "TGV2ZWxSZXN1bHQ=", ""}) {
        SCOPED_TRACE(stored);
        KTN::PlayerData::SaveString(key, stored);
        EXPECT_FALSE(ScoreSystem::GetLevelResult(Level(0)).has_value());
        // This asks whether something is stored under the key, not whether it can be read, so it
        // stays true where GetLevelResult gives nothing. Code that needs the values has to test
        // the optional.
        EXPECT_TRUE(ScoreSystem::HasLevelResult(Level(0)));
        ScoreSystem::RecalculateTotalStars();
        EXPECT_EQ(ScoreSystem::GetTotalStars(), 2);
    }
    // Clearing removes the stored entry itself, after which the key counts as absent.
    ScoreSystem::ClearLevelData(Level(0));
    EXPECT_FALSE(ScoreSystem::HasLevelResult(Level(0)));
}

TEST_F(ScoreSystemTest, BalancingInNoLocationStoresNothing) {
    // A result is stored under a key made from location and balancing, and a balancing in no
    // location has no such key.
    LevelBalancing orphan;
    orphan.SetName("Orphan_1");
    try {
        ScoreSystem::SaveLevelResult(&orphan, Result(1, 1, false, false));
        // Reached only if the save returns normally, so a save that raises no error fails the
        // test.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "balancing Orphan_1 is in no location !");
    }
    // The error comes before the totals are written, so a refused save leaves no trace in the
    // player data.
    EXPECT_FALSE(KTN::PlayerData::HasKey("TotalStars"));
    // Asking is milder than saving: a balancing without a location, or null, simply has no result
    // and raises nothing.
    EXPECT_FALSE(ScoreSystem::HasLevelResult(&orphan));
    EXPECT_FALSE(ScoreSystem::HasLevelResult(nullptr));
}

TEST_F(ScoreSystemTest, SpendingDiamondsDoesNotCheckTheAvailableAmount) {
    KTN::PlayerData::SaveInt("TotalDiamonds", 5);
    KTN::PlayerData::SaveInt("DiamondsSpent", 2);
    // The available amount is not stored; it is the total less what was spent, 5 - 2 = 3.
    EXPECT_EQ(ScoreSystem::GetAvailableDiamonds(), 3);
    // Returns the new sum of diamonds spent, 2 + 4 = 6, and not what is left. The total stays at
    // 5, so the available amount becomes 5 - 6 = -1.
    EXPECT_EQ(ScoreSystem::SpendDiamonds(4), 6);
    EXPECT_EQ(KTN::PlayerData::LoadInt("DiamondsSpent", 0), 6);
    EXPECT_EQ(ScoreSystem::GetAvailableDiamonds(), -1);
    EXPECT_EQ(diamondChanges, 1);
}

TEST(ScoreSystem, ScoreToStringGroupsFromAThousand) {
    struct Case {
        int score;
        const char* text;
    };
    // 999 and 1000 stand on either side of the first separator; 1234567 needs two of them.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{100000, "100,000"},
                          Case{1234567, "1,234,567"}})
        EXPECT_EQ(ScoreSystem::ScoreToString(c.score), c.text);
}

TEST_F(ScoreSystemTest, ResultPopupKeepsTheBestOfStoredAndNew) {
    struct Case {
        const char* name;
        ScoreSystem::LevelResult stored;
        int score;
        bool objective;
        ScoreSystem::LevelResult merged;
    };
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    scheduler->CurrentLevel = Level(0);
    // These thresholds turn the scores of the rows into stars: 250 gives 2, and 50 gives none.
    Level(0)->starScore = {100, 200, 300};
    auto* popup = engine::SceneObject::Create("Popup")->AddComponent<EndOfShiftPopup>();
    int results = 0;
    // Adds 1 only when the event carries Level(0), so the final count also checks which level was
    // announced.
    Events().onResultScreen.AddListener(
        KTN::Listener::Of([&](LevelBalancing* const& level) { results += level == Level(0); }), &log);
    // Each field is merged by itself. In the first row the stored 500 points, 3 stars and mouse
    // stay, and the objective completed now is added. In the second row 50 points earn no star, so
    // the completed objective is not kept either. In the third row 250 points beat 100 and give 2
    // stars.
    for (const Case& c :
         {Case{"better stored", Result(500, 3, true, false), 250, true, Result(500, 3, true, true)},
          Case{"no star", Result(100, 0, false, false), 50, true, Result(100, 0, false, false)},
          Case{"better now", Result(100, 1, false, false), 250, false, Result(250, 2, false, false)}}) {
        SCOPED_TRACE(c.name);
        // Saving by key replaces the stored result without merging, so each row starts from its
        // own values and not from what the previous row left.
        ScoreSystem::SaveLevelResult(ScoreSystem::KeyForLocationAndBalancing(Lobby(), Level(0)), c.stored);
        score->Reinitialize();
        // The score and the flag are set after Reinitialize, which would wipe them, and before
        // Initialize, which reads them.
        score->currentScore = c.score;
        score->hasCompletedObjective = c.objective;
        popup->Initialize();
        const ScoreSystem::LevelResult merged = ScoreSystem::GetLevelResult(Level(0)).value();
        EXPECT_EQ(merged.bestScore, c.merged.bestScore);
        EXPECT_EQ(merged.starsReached, c.merged.starsReached);
        EXPECT_EQ(merged.mouseFound, c.merged.mouseFound);
        EXPECT_EQ(merged.objectiveCompleted, c.merged.objectiveCompleted);
    }
    EXPECT_EQ(results, 3);
    // The total follows the last row, whose merged result has 2 stars, so the popup brings the
    // totals up to date as well.
    EXPECT_EQ(ScoreSystem::GetTotalStars(), 2);
}

// A stored result whose stars or score lie outside what a level can give counts as none, with one error line
// naming the key, the field, the value and the default; at the bounds it is read. Saving keeps a result
// within those bounds, so a level of more than three thresholds reads back what it stored.
TEST_F(ScoreSystemTest, StoredResultOutOfItsBoundsCountsAsNone) {
    const std::string key = ScoreSystem::KeyForLocationAndBalancing(Lobby(), Level(0));
    struct Case {
        int bestScore;
        int stars;
        int previousStars;
        const char* error;  // none: read
    } cases[] = {
        {100, 4, 0, "field 'starsReached': 4 is outside 0..3; the default 0 is kept"},
        {100, -1, 0, "field 'starsReached': -1 is outside 0..3; the default 0 is kept"},
        {100, INT_MAX, 0, "field 'starsReached': 2147483647 is outside 0..3; the default 0 is kept"},
        {100, 1, INT_MIN,
         "field 'starsPreviouslyReached': -2147483648 is outside 0..3; the default 0 is kept"},
        {-1, 1, 0, "field 'bestScore': -1 is outside 0..1000000000; the default 0 is kept"},
        {INT_MIN, 1, 0, "field 'bestScore': -2147483648 is outside 0..1000000000; the default 0 is kept"},
        {1000000001, 1, 0, "field 'bestScore': 1000000001 is outside 0..1000000000; the default 0 is kept"},
        {1000000000, 3, 3, nullptr},
        {0, 0, 0, nullptr},
    };
    // The rows sit just outside the bounds, at the extremes of int, and on the bounds themselves:
    // 1000000000 points with 3 stars, and all zeros, must still be read.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bestScore) + " " + std::to_string(c.stars));
        ScoreSystem::LevelResult stored = Result(c.bestScore, c.stars, true, true);
        stored.starsPreviouslyReached = c.previousStars;
        // Encoded and written straight to the player data, because SaveLevelResult would pull the
        // values into range and the bad ones would never be stored.
        KTN::PlayerData::SaveString(key, engine::ToBase64(stored));
        engine::LogCapture log;
        const std::optional<ScoreSystem::LevelResult> read = ScoreSystem::GetLevelResult(Level(0));
        // One field out of range discards the whole result: the stored mouse and objective flags
        // are fine in each row, yet nothing is returned.
        EXPECT_EQ(read.has_value(), c.error == nullptr);
        if (c.error) {
            EXPECT_EQ(log.Count(engine::LogType::Error, "The value stored under \"" + key +
                                                            "\" is not a valid LevelResult (" + c.error +
                                                            "); the default is used"),
                      1);
        } else if (read) {
            EXPECT_EQ(read->bestScore, c.bestScore);
            EXPECT_EQ(read->starsReached, c.stars);
        }
        // Counts error lines of any text, so a rejected row may write no second line and a
        // readable one none at all.
        EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1 : 0);
    }

    // Both numbers are above their limits: 2000000000 is stored as 1000000000 and 5 stars as 3.
    // The rest of the result is kept, so it reads back as a normal one.
    ScoreSystem::SaveLevelResult(Level(0), Result(2000000000, 5, false, true));
    const std::optional<ScoreSystem::LevelResult> clamped = ScoreSystem::GetLevelResult(Level(0));
    ASSERT_TRUE(clamped.has_value());
    EXPECT_EQ(clamped->bestScore, 1000000000);
    EXPECT_EQ(clamped->starsReached, 3);
    EXPECT_TRUE(clamped->objectiveCompleted);
}

}  // namespace
