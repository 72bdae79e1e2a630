/*
 * Drives an armchair's two sliding parts with a simulated finger and checks how a window picks its
 * chair. Each finger step injects the pointer state, runs one frame and then hands the position to
 * both parts, which decide for themselves whether they are grabbed. The legs' listeners write to
 * `events`, so tests can compare the exact order of zone and completion events. The last test
 * leaves the sliders alone and looks up chairs by the upgrade level of the customer's station.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "TestSupport.h"
#include "characters/Customer.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/Armchair/Armchair.h"
#include "minigames/Armchair/ArmchairMinigameWindow.h"
#include "stations/Station.h"

using namespace ArmchairMiniGame;

namespace {

constexpr float kFrame = 0.05f;

// A chair whose legs slide along (0, 0)-(1, 0) and whose back along (0, 0.2)-(1, 0.2), both from 0 towards
// a wanted 0.5, with a tolerance of 0.125 (values that add up exactly).
class ArmchairTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Chair");
        chair = object->AddComponent<Armchair>();
        MakePart(chair->chairLegs, object, "Legs", 0.0f);
        MakePart(chair->chairBack, object, "Back", 0.2f);
        // As a fixture member, `preset` outlives SetUp, so the address passed to `Init` stays
        // valid for the whole test.
        preset.legs = {true, 0.0f, 0.5f};
        preset.back = {true, 0.0f, 0.5f};
        chair->Init(&preset, nullptr);
        chair->chairLegs.foundPosition.AddListener([this] { events.push_back("found"); });
        chair->chairLegs.enteredOkZone.AddListener([this] { events.push_back("entered"); });
        chair->chairLegs.exitedOkZone.AddListener([this] { events.push_back("exited"); });
    }
    static void MakePart(Armchair::ChairPart& part, engine::SceneObject* chairObject, const std::string& name,
                         float y) {
        engine::Transform* root = chairObject->GetTransform();
        engine::Transform* low = engine::SceneObject::Create(name + "Min", root)->GetTransform();
        low->localPosition = {0, y, 0};
        engine::Transform* high = engine::SceneObject::Create(name + "Max", root)->GetTransform();
        high->localPosition = {1, y, 0};
        part.minTransform = low;
        part.maxTransform = high;
        part.cursorTransform = engine::SceneObject::Create(name + "Handle", root)->GetTransform();
        part.movingTransform = engine::SceneObject::Create(name + "Piece", root)->GetTransform();
        // The value range scales the 0 to 1 position on the track: at 0.5 the moving piece stands
        // at 0 + 0.5 * 10 = 5.
        part.minValue = 0.0f;
        part.maxValue = 10.0f;
        part.tolerance = 0.125f;
        part.SetCharacter(nullptr);
    }
    // One frame of the primary pointer: pressed, held or released, with the finger over the parts.
    void Finger(glm::vec2 at, int phase) {
        // The injected pointer carries only the press or release, always at {0, 0}; the place that
        // counts is `at`, given to the parts directly. Injection must come before the step so that
        // the frame already sees the new state when the parts are checked. Phase 1 injects nothing
        // and leaves the pointer as it was.
        engine::Input& input = runtime->GetInput();
        if (phase == 0) input.InjectPointerDown({0, 0});
        if (phase == 2) input.InjectPointerUp({0, 0});
        runtime->StepFrames(1, kFrame);
        chair->chairLegs.CheckFinger(at);
        chair->chairBack.CheckFinger(at);
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Finger(from, 0);
        Finger(to, 1);
        Finger(to, 2);
    }

    Armchair* chair = nullptr;
    ArmchairPreset preset;
    std::vector<std::string> events;
};

TEST_F(ArmchairTest, AReleaseAtExactlyTheToleranceCountsInsideTheZoneButDoesNotCompleteThePart) {
    EXPECT_EQ(Armchair::expectedPartCount(), 2);
    // The finger is 0.25 from the legs' handle at (0, 0) but 0.45 from the back's at (0, 0.2).
    // Letting go at 0.625 leaves a distance of 0.625 - 0.5 = 0.125, exactly the tolerance.
    Drag({0, -0.25f}, {0.625f, -0.25f});  // within reach of the legs' handle only
    EXPECT_FLOAT_EQ(chair->chairLegs.currentValue(), 0.625f);
    EXPECT_EQ(events, (std::vector<std::string>{"entered"}));
    EXPECT_TRUE(chair->chairLegs.Editable()) << "still to do";
    EXPECT_EQ(Armchair::expectedPartCount(), 2);
    Drag({0.625f, -0.25f}, {0.5f, -0.25f});
    // No second "entered" is expected, since the drag from 0.625 to 0.5 never leaves the zone.
    EXPECT_EQ(events, (std::vector<std::string>{"entered", "found"}));
    EXPECT_FALSE(chair->chairLegs.Editable());
    EXPECT_EQ(Armchair::expectedPartCount(), 1);
    EXPECT_FLOAT_EQ(chair->chairLegs.movingTransform->localPosition.y, 5.0f) << "the piece follows its value";
}

TEST_F(ArmchairTest, APressGrabsEveryHandleWithinReachAndNothingBeyondAndTheTrackClamps) {
    Finger({0, 0.55f}, 0);  // 0.35 from the back's handle, beyond its reach
    Finger({0.5f, 0.55f}, 1);
    EXPECT_FLOAT_EQ(chair->chairBack.currentValue(), 0.0f);
    // The missed press has to be released before the next one can count as a new press.
    Finger({0.5f, 0.55f}, 2);
    Finger({0, 0.1f}, 0);  // 0.1 from both handles
    EXPECT_TRUE(chair->chairLegs.drag);
    EXPECT_TRUE(chair->chairBack.drag);
    Finger({2.0f, 3.0f}, 1);  // far off: the drag goes on, held at the end
    EXPECT_FLOAT_EQ(chair->chairLegs.currentValue(), 1.0f);
    EXPECT_FLOAT_EQ(chair->chairBack.currentValue(), 1.0f);
    Finger({-4.0f, 0.1f}, 1);
    EXPECT_FLOAT_EQ(chair->chairLegs.currentValue(), 0.0f);
    // The legs jump from 0 to 1 and back to 0, each end 0.5 away from the wanted value. No frame
    // lands inside the zone, so crossing it between two frames raises no event.
    EXPECT_EQ(events, (std::vector<std::string>{}));
}

TEST_F(ArmchairTest, TheChairIsTheOneOfTheStationsUpgradeLevelOrTheFirstWithAnErrorLine) {
    engine::SceneObject* windowObject = engine::SceneObject::Create("ArmchairWindow");
    auto* window = windowObject->AddComponent<ArmchairMinigameWindow>();
    // The fixture's own chair exists here but isn't below the window, so it doesn't count as a
    // candidate.
    EXPECT_EQ(MessageOf([&] { window->SelectChairForCustomer(nullptr); }), "No armchair found for minigame");
    Armchair* levels[2];
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* model =
            engine::SceneObject::Create("Model" + std::to_string(i), windowObject->GetTransform());
        // The chairs stay inactive, so the search has to include inactive children.
        model->SetActive(false);
        levels[i] = model->AddComponent<Armchair>();
        levels[i]->upgradeLevel = i;
    }
    auto* station = engine::SceneObject::Create("Massage")->AddComponent<Station>();
    auto* customer = engine::SceneObject::Create("Customer")->AddComponent<Customer>();
    customer->currentStation(station);
    station->CurrentUpgradeLevel(1);
    EXPECT_EQ(window->SelectChairForCustomer(customer), levels[1]);
    EXPECT_EQ(window->SelectChairForCustomer(nullptr), levels[0]);
    // Neither chair has level 2, so the choice falls back to the first one. The capture below
    // opens after the earlier lookups and counts only the error from this one.
    station->CurrentUpgradeLevel(2);
    engine::LogCapture capture;
    EXPECT_EQ(window->SelectChairForCustomer(customer), levels[0]);
    EXPECT_EQ(capture.Count(engine::LogType::Error,
                            "Could not find any chair with upgrade level 2 using the first one found"),
              1);
}

}  // namespace
