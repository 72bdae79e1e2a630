/*
 * Moves a pet through its hiding places on the level clock and checks when it shows, hides and
 * gets caught. The objective takes petPositions in list order and enables the button of the place
 * where the pet shows; a gameButtonClicked event for that button counts as a catch. The tests
 * advance time with UntilLevelTime and sample a little after an expected change, while Showing
 * turns the pet's x position back into the index of the place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ObjectiveFixture.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "level/objectives/CatchPetObjective.h"
#include "minigames/core/MiniGame.h"
#include "stations/GameButton.h"

namespace {

// A pet without animator and three hiding places with buttons at x = 0, 1, 2; start, appear and stay
// delays of 1000 game ms.
class CatchPetObjectiveTest : public ObjectiveFixture {
protected:
    // A second call in the same test replaces `pet` but appends to `places`, so indices 0 to 2
    // keep meaning the first objective's buttons.
    CatchPetObjective* Made(int catches = 4) {
        auto* objective = MakeObjective<CatchPetObjective>();
        objective->startDelay = objective->appearDelay = objective->stayDelay = 1000;
        objective->defaultCatchesCount = catches;
        pet = engine::SceneObject::Create("Pet");
        objective->petInfos.emplace_back();
        objective->petInfos.back().PetTransform = pet->GetTransform();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* place = engine::SceneObject::Create("Place");
            place->GetTransform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            places.push_back(place->AddComponent<GameButton>());
            // The buttons start disabled, so one found enabled later was enabled by the objective.
            places.back()->SetEnabled(false);
            objective->petPositions.emplace_back(place->GetTransform());
        }
        return objective;
    }
    // The place the pet shows at, -1 while hidden.
    int Showing() const {
        if (!pet->ActiveSelf()) return -1;
        // Adding 0.5 before the cast rounds to the nearest place, so a position of 0.9999 still
        // reads as 1 instead of 0.
        return static_cast<int>(pet->GetTransform()->GetPosition().x + 0.5f);
    }
    engine::SceneObject* pet = nullptr;
    std::vector<GameButton*> places;
};

TEST_F(CatchPetObjectiveTest, PlacesComeInListOrderAndACatchKeepsTheOrder) {
    auto* objective = Made();
    StartOfShift();
    std::vector<int> seen;
    // The pet shows at place 0 from about 1000 ms, hides at 2000 and shows at place 1 from 3000.
    // Sampling at 1100, 2100 and 3100 therefore sees 0, -1 and 1.
    for (int t = 1100; t <= 3100; t += 1000) {
        UntilLevelTime(t);
        seen.push_back(Showing());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, -1, 1}));
    // The pet is at place 1 by now, so a click on place 0, which it has left, counts nothing.
    Events().gameButtonClicked.Invoke(places[0]);
    EXPECT_EQ(objective->catchesCount, 0) << "a hidden pet's last place is disabled";
    Events().gameButtonClicked.Invoke(places[1]);
    EXPECT_EQ(objective->catchesCount, 1);
    EXPECT_EQ(Showing(), -1);
    // The catch at about 3100 hides the pet at once, and the appear delay of 1000 runs from there,
    // so place 2 comes at about 4100. One stay and one more delay later, at about 6100, the list
    // starts over.
    UntilLevelTime(4200);
    EXPECT_EQ(Showing(), 2);
    UntilLevelTime(6200);
    EXPECT_EQ(Showing(), 0) << "over again after the last place";
}

// A pet showing when a minigame opens stays until the resumed routine moves it after the start delay.
TEST_F(CatchPetObjectiveTest, APauseLeavesTheShowingPetUntilTheResumeMovesIt) {
    Made();
    StartOfShift();
    UntilLevelTime(1100);
    MiniGame game;
    game.isChallenge = true;
    Events().miniGameStarted.Invoke(&game);
    // Without the pause the pet would have left place 0 at about 2000 ms, so finding it there at
    // 4000 shows that its routine stood still.
    UntilLevelTime(4000);
    EXPECT_EQ(Showing(), 0);
    EXPECT_TRUE(places[0]->IsEnabled());
    Events().miniGameFinished.Invoke(&game);
    // The start delay runs anew from the resume at 4000, so the pet is still at place 0 at 4900
    // and moves to place 1 at about 5000, without hiding in between.
    UntilLevelTime(4900);
    EXPECT_EQ(Showing(), 0);
    UntilLevelTime(5100);
    EXPECT_EQ(Showing(), 1);
    EXPECT_FALSE(places[0]->IsEnabled());
}

TEST_F(CatchPetObjectiveTest, TheCountingCatchEndsAndStopsTheAppearancesTheLevelEndDoesNot) {
    auto* counted = Made(1);
    StartOfShift();
    UntilLevelTime(1100);
    Events().gameButtonClicked.Invoke(places[0]);
    EXPECT_TRUE(counted->IsSuccessfull());
    UntilLevelTime(8000);
    EXPECT_EQ(Showing(), -1);
    // One appearance moved the position from 0 to 1, and it stays there up to 8000 ms because the
    // catch stopped the routine.
    EXPECT_EQ(counted->currentPosition, 1);

    counted->GetSceneObject()->SetActive(false);
    auto* ruled = Made();
    ruled->atLevelEnd = BaseObjective::AtLevelEnd::Succeed;
    StartOfShift();
    Events().levelFinished.Invoke();
    EXPECT_TRUE(ruled->IsSuccessfull());
    const int before = ruled->currentPosition;
    // At 20 ms a frame this is 4000 ms: long enough for the start delay and further appearances,
    // but short of a full round of the three places, so the position has not wrapped back to 0.
    Frames(200);
    EXPECT_GT(ruled->currentPosition, before) << "the appearances go on";
}

TEST_F(CatchPetObjectiveTest, WithoutPetsOrPlacesAnErrorAndNothingRuns) {
    struct Case {
        bool pets;
        const char* error;
    };
    for (const Case& c : {Case{false, "CatchPet objective requires at least 1 pet assigned in pet infos!"},
                          Case{true, "Objective: CatchPet objective has no petPositions"}}) {
        SCOPED_TRACE(c.error);
        auto* objective = Made();
        if (c.pets)
            objective->petPositions.clear();
        else
            objective->petInfos.clear();
        // The pet is switched off by hand, so if it is still off at the end, no appearance has
        // run.
        pet->SetActive(false);
        engine::LogCapture log;
        StartOfShift();
        // The clock has already advanced when the second case starts, so the wait is counted from
        // the current level time; 3000 ms is well past the start delay of 1000.
        UntilLevelTime(LevelClock::levelTime() + 3000);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
        EXPECT_EQ(objective->Gauge(), nullptr);
        EXPECT_FALSE(pet->ActiveSelf());
        objective->GetSceneObject()->SetActive(false);
    }
}

}  // namespace
