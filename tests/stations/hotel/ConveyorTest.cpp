#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "engine/Log.h"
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

}  // namespace
