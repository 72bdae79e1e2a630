#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "stations/Luggage.h"
#include "stations/hotel/Conveyor.h"

namespace {

// A main conveyor of three points 1 unit apart along x (speed 1: a second a segment) and one piece
// template; the shift has started.
class ConveyorTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        conveyor = engine::SceneObject::Create("Conveyor")->AddComponent<LuggageConveyor>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Point" + std::to_string(i));
            object->GetTransform()->SetPosition(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
            conveyor->conveyorPoints.emplace_back(object->AddComponent<ConveyorPoint>());
        }
        engine::SceneObject* piece = engine::SceneObject::Create("Suitcase");
        piece->SetActive(false);
        conveyor->luggageTemplates.emplace_back(piece->AddComponent<MovingLuggage>());
        conveyor->spawnDelay = KTN::Core::MinMaxRangeInt(5000, 5001);
        events().startOfShift.Invoke(nullptr);
    }
    LuggageConveyor* conveyor = nullptr;
};

// The first piece comes on the first frame of the shift, rides point after point and is destroyed at the
// last one; a broken station stops pieces and spawning, fixing it resumes them.
TEST_F(ConveyorTest, PiecesRideToTheEndAndStopWhileAStationIsBroken) {
    runtime->StepFrames(1, 0.05f);
    ASSERT_EQ(conveyor->GetMovingLuggages().size(), 1u);
    engine::Ref<MovingLuggage> piece = conveyor->GetMovingLuggages()[0];
    runtime->StepFrames(10, 0.05f);
    EXPECT_NEAR(piece->GetTransform()->GetPosition().x, 0.5f, 0.06f);

    events().stationBreak.Invoke();
    runtime->StepFrames(200, 0.05f);
    EXPECT_NEAR(piece->GetTransform()->GetPosition().x, 0.5f, 0.06f) << "stopped";
    EXPECT_EQ(conveyor->GetMovingLuggages().size(), 1u) << "no spawning while broken";

    events().stationFixed.Invoke();
    runtime->StepFrames(20, 0.05f);
    EXPECT_NEAR(piece->GetTransform()->GetPosition().x, 1.5f, 0.06f) << "on the next segment";
    runtime->StepFrames(12, 0.05f);
    EXPECT_FALSE(piece.IsAlive());
    EXPECT_TRUE(conveyor->GetMovingLuggages().empty() ||
                conveyor->GetMovingLuggages()[0].Get() != piece.Get());
}

TEST_F(ConveyorTest, AConveyorWithoutTemplatesSpawnsNothingAndSaysSoOnce) {
    engine::LogCapture log;
    conveyor->luggageTemplates.clear();
    runtime->StepFrames(5, 0.05f);
    EXPECT_TRUE(conveyor->GetMovingLuggages().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "LuggageConveyor 'Conveyor': luggageTemplates is empty"), 1);
    EXPECT_EQ(conveyor->GetNextConveyorPoint(nullptr), conveyor->conveyorPoints.back().Get());
    EXPECT_EQ(conveyor->GetNextConveyorPoint(conveyor->conveyorPoints[0].Get()),
              conveyor->conveyorPoints[1].Get());
}

// An entry belt of two points below the main conveyor's middle point (1 unit a segment, speed 1), fed by a
// luggage whose belt form is an inactive template; the main conveyor spawns nothing by itself.
// A disabled conveyor (its scene unloading) has left the events it listens to, so a later shift's station
// break does not reach it; enabled again, it hears them again.
TEST_F(ConveyorTest, ADisabledConveyorHearsNoStationBreakUntilEnabledAgain) {
    ASSERT_TRUE(conveyor->shouldUpdate);
    conveyor->SetEnabled(false);
    events().stationBreak.Invoke();
    EXPECT_TRUE(conveyor->shouldUpdate) << "the break reached a disabled conveyor";
    conveyor->SetEnabled(true);
    events().stationBreak.Invoke();
    EXPECT_FALSE(conveyor->shouldUpdate);
}

class ConveyorEntryTest : public ConveyorTest {
protected:
    void SetUp() override {
        ConveyorTest::SetUp();
        conveyor->SetSpawnAutomatically(false);
        entry = engine::SceneObject::Create("Entry")->AddComponent<ConveyorEntry>();
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("EntryPoint" + std::to_string(i));
            object->GetTransform()->SetPosition(glm::vec3(1.0f, static_cast<float>(i) - 2.0f, 0.0f));
            entry->path.emplace_back(object->AddComponent<ConveyorPoint>());
        }
        entry->conveyorPoint = conveyor->conveyorPoints[1];
        entry->minimalDistanceLeft = 0.5f;
        entry->minimalDistanceRight = 1.5f;
        engine::SceneObject* piece = engine::SceneObject::Create("Bag");
        piece->SetActive(false);
        luggage = static_cast<Luggage*>(
            runtime->GetResources().Add("Luggage/Suitcase", std::make_unique<Luggage>()));
        luggage->templateConveyor = piece->AddComponent<MovingLuggage>();
    }
    // A piece riding the main conveyor, placed at x.
    MovingLuggage* MainPieceAt(float x) {
        auto* piece = engine::SceneObject::Create("Riding")->AddComponent<MovingLuggage>();
        conveyor->SetupMovingLuggage(piece, conveyor->conveyorPoints[0].Get(),
                                     conveyor->conveyorPoints[1].Get());
        piece->StopMoving();
        piece->GetTransform()->SetPosition(glm::vec3(x, 0.0f, 0.0f));
        return piece;
    }
    ConveyorEntry* entry = nullptr;
    Luggage* luggage = nullptr;
};

// A weighed piece waits its delay, rides the entry when the main conveyor has room and joins it at the
// entry's point; a second piece while the entry is busy is not spawned.
TEST_F(ConveyorEntryTest, APieceWaitsRidesTheEntryAndJoinsTheMainConveyor) {
    entry->SpawnLuggage(luggage);
    ASSERT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::Spawned);
    engine::Ref<MovingLuggage> piece = entry->currentLuggage;
    EXPECT_EQ(piece->GetTransform()->GetPosition(), glm::vec3(1.0f, -2.0f, 0.0f));
    entry->SpawnLuggage(luggage);
    EXPECT_EQ(entry->currentLuggage.Get(), piece.Get()) << "the busy entry takes no second piece";

    runtime->StepFrames(19, 0.05f);
    EXPECT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::Spawned) << "950 ms";
    runtime->StepFrames(1, 0.05f);
    EXPECT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::Ready) << "1000 ms";
    runtime->StepFrames(1, 0.05f);
    EXPECT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::Moving);

    runtime->StepFrames(41, 0.05f);  // two segments of a second each, and one frame
    EXPECT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::None);
    EXPECT_FALSE(entry->currentLuggage);
    ASSERT_EQ(conveyor->GetMovingLuggages().size(), 1u);
    EXPECT_EQ(conveyor->GetMovingLuggages()[0].Get(), piece.Get());
    EXPECT_EQ(piece->to.Get(), conveyor->conveyorPoints[2].Get()) << "on the main conveyor's next segment";
}

// The clearance is taken on the side the main-conveyor piece lies; a broken station holds the ready piece
// and fixing it lets it go.
TEST_F(ConveyorEntryTest, AReadyPieceWaitsForClearanceAndForTheStationToBeFixed) {
    entry->SpawnLuggage(luggage);
    entry->Advance(1000);
    ASSERT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::Ready);
    // The entry's piece is at (1, -2); a main piece on its right needs 2.5 units, on its left 0.5.
    entry->minimalDistanceRight = 2.5f;
    MovingLuggage* other = MainPieceAt(0.0f);
    struct Case {
        float x;
        bool able;
    };
    for (const Case& c : {Case{1.5f, false}, Case{0.5f, true}, Case{4.0f, true}, Case{1.0f, true}}) {
        other->GetTransform()->SetPosition(glm::vec3(c.x, 0.0f, 0.0f));
        EXPECT_EQ(entry->IsAbleToMove(), c.able) << "main piece at x " << c.x;
    }
    other->GetTransform()->SetPosition(glm::vec3(1.5f, 0.0f, 0.0f));
    runtime->StepFrames(5, 0.05f);
    EXPECT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::Ready) << "no room yet";
    other->GetTransform()->SetPosition(glm::vec3(4.0f, 0.0f, 0.0f));
    events().stationBreak.Invoke();
    runtime->StepFrames(10, 0.05f);
    EXPECT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::Ready) << "held while broken";
    events().stationFixed.Invoke();
    runtime->StepFrames(1, 0.05f);
    EXPECT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::Moving);
}

// The hotel scene that seeds the scene fuzzer: a conveyor of one point without templates and with a reversed
// spawn range, an entry whose path is one point, a money delivery station without parameters or buttons.
class HotelSceneDataTest : public StationsTest {
protected:
    HotelSceneDataTest() { WriteSeedScene("Hotel.scene.json"); }
};

TEST_F(HotelSceneDataTest, BadBeltAndDeliveryDataIsReportedAndNothingRides) {
    engine::LogCapture log;
    runtime->Scenes().LoadScene("Scenes/Hotel");
    runtime->StepFrames(2, 0.05f);
    events().startOfShift.Invoke(nullptr);
    runtime->StepFrames(5, 0.05f);
    LuggageConveyor* conveyor = LuggageConveyor::Instance();
    ASSERT_NE(conveyor, nullptr);
    EXPECT_TRUE(conveyor->GetMovingLuggages().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "LuggageConveyor 'Conveyor': luggageTemplates is empty"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Delivery Station Parameters should be assigned"), 1);

    auto* entry = runtime->FindObjectOfType<ConveyorEntry>();
    ASSERT_NE(entry, nullptr);
    Luggage luggage;
    luggage.SetName("Suitcase");
    engine::SceneObject* piece = engine::SceneObject::Create("Bag");
    piece->SetActive(false);
    luggage.templateConveyor = piece->AddComponent<MovingLuggage>();
    entry->SpawnLuggage(&luggage);
    entry->SpawnLuggage(&luggage);
    runtime->StepFrames(3, 0.05f);
    EXPECT_EQ(entry->currentLuggageState, ConveyorEntry::LuggageState::None);
    EXPECT_EQ(log.Count(engine::LogType::Error, "ConveyorEntry 'Entry': path has under two points"), 1);
}

}  // namespace
