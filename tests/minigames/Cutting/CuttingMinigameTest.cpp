/*
 * Runs the fruit cutting play from its waves to its end events, using injected pointer input and
 * real physics contacts. SetUp builds the template with its knife, spawn points and kinds of
 * fruit, and Play opens a clone and steps one frame. Swipe then drags the knife into a fruit,
 * which the test places in its path instead of waiting for a throw. Tests that open several
 * windows finish each one and step a few frames before the next Play, since the window is found by
 * its type. The tests cover throw timing, the choice of kinds and points, the cutting speed, the
 * score and the halves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "level/LevelScheduler.h"
#include "level/LevelVisibility.h"
#include "minigames/Cutting/CuttingMinigameWindow.h"
#include "minigames/Cutting/CuttingObjects.h"
#include "minigames/DeskTestSupport.h"
#include "stations/bar/BarRestockers.h"

using namespace CuttingMiniGame;
using desktest::kFrame;

namespace {

// A cutting window with a knife, three spawn points at x = -2, 0, 2 and three kinds of fruit resting on
// kinematic bodies (told apart by their startForce, 10, 11, 12), under a main camera at the origin. The
// preset's one wave of two waits 100 s.
class CuttingTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        made = desktest::MakeWindow<CuttingMinigameWindow, CuttingMinigamePreset>(*runtime, "Cutting");
        // Each wave is a number of fruits and a delay in seconds. At 100 s the delay outlasts the
        // 10 s play, so the fruits stay kinematic where they were spawned.
        made.preset->waves = {{2, 100.0f}};  // resting until a test throws them
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->GetTransform()->localPosition = {0, 0, -10};
        camera = cameraObject->AddComponent<engine::Camera>();

        CuttingMinigameWindow* window = made.windowTemplate;
        engine::Transform* root = made.object->GetTransform();
        engine::SceneObject* knifeObject = engine::SceneObject::Create("Knife", root);
        auto* blade = knifeObject->AddComponent<engine::Rigidbody2D>();
        blade->bodyType = engine::RigidbodyType2D::Kinematic;
        knifeObject->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
        window->knife = knifeObject->AddComponent<KnifeDraggable>();
        window->hint = engine::SceneObject::Create("Hint", root);
        window->cuttingObjectsContainer = engine::SceneObject::Create("Objects", root)->GetTransform();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* point = engine::SceneObject::Create("Spawn" + std::to_string(i), root);
            point->GetTransform()->localPosition = {-2.0f + 2.0f * i, -3.0f, 0.0f};
            window->cuttingObjectsSpawnPoints.emplace_back(point->GetTransform());
        }
        engine::SceneObject* halves = engine::SceneObject::Create("Halves", minigametest::Templates());
        // Without gravity the halves keep the velocity given at the cut, so a test can compare it
        // exactly some frames later.
        for (const char* half : {"Left", "Right"})
            engine::SceneObject::Create(half, halves->GetTransform())
                ->AddComponent<engine::Rigidbody2D>()
                ->gravityScale = 0.0f;
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* kind =
                engine::SceneObject::Create("Kind" + std::to_string(i), minigametest::Templates());
            kind->AddComponent<engine::SpriteRenderer>();
            kind->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
            kind->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
            auto* fruit = kind->AddComponent<ThrowableCuttingObject>();
            // The force doubles as an identity: Kinds reads 10, 11 or 12 back from the spawned
            // copies to tell which template each one came from.
            fruit->startForce = 10.0f + static_cast<float>(i);
            fruit->objectSliced = halves;
            window->cuttingObjectsTemplates.push_back(fruit);
        }
    }
    CuttingMinigameWindow* Play() {
        made.game->Run(nullptr, false, false);
        runtime->StepFrames(1, kFrame);
        return runtime->FindObjectOfType<CuttingMinigameWindow>();
    }
    glm::vec2 World(glm::vec2 screen) const { return glm::vec2(camera->ScreenToWorldPoint({screen, 0.0f})); }
    // A press at `from`, then a move to `to` with the fruit put where the knife goes; two frames more let
    // the fixed steps find the contact.
    void Swipe(ThrowableCuttingObject* fruit, glm::vec2 from, glm::vec2 to) {
        engine::Input& input = runtime->GetInput();
        input.InjectPointerDown(from);
        runtime->StepFrames(1, kFrame);
        input.InjectPointerMove(to);
        // The fruit is moved in the same step as the pointer, so knife and fruit meet at the end
        // of the swipe. A null fruit gives a swipe through empty space.
        if (fruit) fruit->GetTransform()->SetPosition({World(to), 0.0f});
        runtime->StepFrames(3, kFrame);
        input.InjectPointerUp(to);
        runtime->StepFrames(1, kFrame);
    }
    static std::vector<float> Kinds(const CuttingMinigameWindow* open) {
        std::vector<float> out;
        for (const auto& object : open->cuttingObjects) out.push_back(object->startForce);
        return out;
    }
    static bool Flying(const ThrowableCuttingObject* fruit) {
        // A spawned fruit is kinematic until it is thrown, so a body that is no longer kinematic
        // marks the throw.
        return !fruit->GetComponent<engine::Rigidbody2D>()->isKinematic();
    }

    desktest::Made<CuttingMinigameWindow, CuttingMinigamePreset> made;
    engine::Camera* camera = nullptr;
};

TEST_F(CuttingTest, WavesAreSpawnedAtOnceAndThrownAfterTheirDelaysAnEmptyOneWaitingToo) {
    made.preset->waves = {{2, 0.5f}, {0, 1.0f}, {3, 0.5f}};
    CuttingMinigameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->cuttingObjects.size(), 5u);
    std::vector<std::string> names;
    for (const auto& object : open->cuttingObjects) names.push_back(object->GetSceneObject()->GetName());
    // The suffix is the index of the wave. The empty wave 1 adds no object but still uses up its
    // index, so the names go from 0 to 2.
    EXPECT_EQ(names, (std::vector<std::string>{"CuttingObject_0", "CuttingObject_0", "CuttingObject_2",
                                               "CuttingObject_2", "CuttingObject_2"}));
    // Play has already stepped one frame, so 1 + 8 frames make 0.45 s, just short of the first
    // delay of 0.5 s.
    runtime->StepFrames(8, kFrame);  // 0.45 s
    EXPECT_FALSE(Flying(open->cuttingObjects[0].Get()));
    runtime->StepFrames(2, kFrame);  // 0.55 s
    EXPECT_TRUE(Flying(open->cuttingObjects[0].Get()));
    EXPECT_FALSE(Flying(open->cuttingObjects[1].Get())) << "0.2 s after the first";
    runtime->StepFrames(4, kFrame);  // 0.75 s
    EXPECT_TRUE(Flying(open->cuttingObjects[1].Get()));
    EXPECT_GT(open->cuttingObjects[0]->GetComponent<engine::Rigidbody2D>()->velocity.y, 0.0f)
        << "thrown up along its spawn point's up";
    runtime->StepFrames(23, kFrame);  // 1.9 s: the empty wave's second is not over
    EXPECT_FALSE(Flying(open->cuttingObjects[2].Get()));
    // Now at 41 frames, 2.05 s. The delays add up to 0.5 + 1.0 + 0.5 = 2.0 s, so the empty wave's
    // delay counts in full, while the 0.2 s between two fruits of a wave does not push the next
    // wave back.
    runtime->StepFrames(3, kFrame);
    EXPECT_TRUE(Flying(open->cuttingObjects[2].Get()));
}

TEST_F(CuttingTest, SpawnPointsAndTemplatesWrapEachOnItsOwn) {
    made.windowTemplate->cuttingObjectsTemplates.pop_back();  // two kinds, three points
    made.preset->waves = {{4, 100.0f}, {3, 100.0f}};
    CuttingMinigameWindow* open = Play();
    ASSERT_EQ(open->cuttingObjects.size(), 7u);
    const float first = open->cuttingObjects[0]->StartPosition().x;
    for (size_t n = 0; n < 7; ++n) {
        const ThrowableCuttingObject* fruit = open->cuttingObjects[n].Get();
        // The count n runs on across the waves: the second wave opens with n = 4, which takes
        // point 4 % 3 = 1 and kind 4 % 2 = 0. Positions are compared with the first fruit's, so
        // only the spacing of the points matters.
        EXPECT_FLOAT_EQ(fruit->StartPosition().x - first, 2.0f * (n % 3)) << n;
        EXPECT_FLOAT_EQ(fruit->startForce, 10.0f + static_cast<float>(n % 2)) << n;
    }
}

TEST_F(CuttingTest, TheRestockersVisibilityListLeavesOutTheKindsHiddenInTheLevel) {
    LevelBalancing level;
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    // The scheduler is only needed to hold CurrentLevel, so it is disabled.
    scheduler->SetEnabled(false);
    scheduler->CurrentLevel = &level;
    made.preset->waves = {{4, 100.0f}};
    {
        engine::LogCapture capture;
        CuttingMinigameWindow* open = Play();
        EXPECT_EQ(Kinds(open), (std::vector<float>{10, 11, 12, 10})) << "every kind is kept";
        EXPECT_EQ(capture.Count(engine::LogType::Error, "There's no LimeCutRestocker in the scene."), 1);
        // Ends this play and gives its window time to go, so that the second Play does not find
        // the old one.
        open->OnGameFinished();
        runtime->StepFrames(5, kFrame);
    }
    auto* restocker = engine::SceneObject::Create("Limes")->AddComponent<LimeCutRestocker>();
    for (int i = 0; i < 3; ++i) {
        auto* kind =
            engine::SceneObject::Create("Visible" + std::to_string(i))->AddComponent<LevelVisibility>();
        // The restocker's list is matched to the templates by index. Hiding entry 1 drops the kind
        // with force 11, and four fruits then alternate between the two that remain.
        if (i == 1) kind->SetHiddenFor(&level, true);
        restocker->objectsToCut.push_back(kind);
    }
    CuttingMinigameWindow* open = Play();
    EXPECT_EQ(Kinds(open), (std::vector<float>{10, 12, 10, 12}));
}

TEST_F(CuttingTest, OnlyAKnifeMovingFasterThanTheThresholdCuts) {
    const glm::vec2 from{540, 960}, to{600, 1000};
    // The knife's speed for this swipe, worked out from the world distance covered in one frame:
    // distance x 0.05 x 100, or five times the distance. It serves as the exact limit in the cases
    // below.
    const float atThreshold = glm::length(World(to) - World(from)) * kFrame * 100.0f;
    struct Case {
        float threshold;
        const char* cutterName;
        bool cut;
    };
    // A speed equal to the threshold does not cut, while the next smaller float as threshold lets
    // the same swipe cut, so the comparison is strict. The last case is fast enough but fails on
    // the name of the cutting object.
    const Case cases[] = {
        {atThreshold, "Knife", false},
        {std::nextafter(atThreshold, 0.0f), "Knife", true},
        {std::nextafter(atThreshold, 0.0f), "Fork", false},
    };
    for (const Case& c : cases) {
        // Set on the template before Play, because the opened window is a clone that takes over
        // the values of that moment.
        made.windowTemplate->knifeMinCuttingVelocity = c.threshold;
        made.windowTemplate->knife->GetSceneObject()->SetName(c.cutterName);
        CuttingMinigameWindow* open = Play();
        ThrowableCuttingObject* fruit = open->cuttingObjects[0].Get();
        EXPECT_TRUE(open->hint->ActiveSelf());
        Swipe(fruit, from, to);
        EXPECT_FALSE(open->hint->ActiveSelf()) << "hidden at the first press";
        // A cut fruit is deactivated, not destroyed at once, so its pointer can still be read
        // here.
        EXPECT_EQ(!fruit->GetSceneObject()->ActiveSelf(), c.cut) << c.threshold << " " << c.cutterName;
        open->OnGameFinished();
        runtime->StepFrames(5, kFrame);
    }
}

TEST_F(CuttingTest, EveryCutScoresOneAndTheLastEndsThePlayWithTheSwitchGatingSuccess) {
    struct Case {
        bool successSwitch;
        std::vector<std::string> events;
        int succeed;
    };
    const Case cases[] = {{false, {"finished"}, 0}, {true, {"success 3", "finished"}, 3}};
    for (const Case& c : cases) {
        made.preset->ShouldTriggerSuccessEvent = c.successSwitch;
        made.game->FinalScore = 5;  // an earlier play's
        desktest::EndEvents events(this);
        CuttingMinigameWindow* open = Play();
        EXPECT_EQ(made.game->SucceedEventScore, 0);
        Swipe(open->cuttingObjects[0].Get(), {540, 960}, {640, 960});
        // The first cut adds one to the 5 planted above, so opening a play does not clear
        // FinalScore, whereas SucceedEventScore does start from 0.
        EXPECT_EQ(made.game->FinalScore, 6);
        EXPECT_TRUE(events.seen.empty());
        Swipe(open->cuttingObjects[1].Get(), {540, 960}, {440, 960});
        EXPECT_EQ(events.seen, c.events);
        // The play is over after 11 frames, 0.55 s, so about 9.45 s are left. That is above the 6
        // s heart, and the score for three hearts replaces the count of cuts.
        EXPECT_EQ(made.game->FinalScore, 30) << "three hearts' score";
        EXPECT_EQ(made.game->SucceedEventScore, c.succeed);
        runtime->StepFrames(5, kFrame);
        // The listeners point into the local recorder but are registered under the fixture, so
        // they have to be removed before the recorder goes out of scope at the end of this round.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
    }
}

TEST_F(CuttingTest, ACutFruitSplitsIntoHalvesFlyingApartThatGoAfterThreeSeconds) {
    CuttingMinigameWindow* open = Play();
    Swipe(open->cuttingObjects[0].Get(), {540, 960}, {640, 960});
    // The halves are a separate clone of objectSliced, found by name. Child 0 is the left half and
    // child 1 the right.
    engine::SceneObject* cut = runtime->FindObject("Halves(Clone)");
    ASSERT_NE(cut, nullptr);
    const glm::vec2 right(cut->GetTransform()->Right());
    const auto velocity = [cut](int i) {
        return cut->GetTransform()
            ->GetChild(i)
            ->GetSceneObject()
            ->GetComponent<engine::Rigidbody2D>()
            ->velocity;
    };
    // The first fruit is of kind 0 with a startForce of 10, so each half flies at 5 along the
    // clone's own right axis, in opposite directions.
    EXPECT_NEAR(glm::distance(velocity(0), -right * 5.0f), 0.0f, 1e-4f) << "half the fruit's startForce";
    EXPECT_NEAR(glm::distance(velocity(1), right * 5.0f), 0.0f, 1e-4f);
    // With its collider off, the cut fruit can no longer touch the knife and be cut a second time.
    EXPECT_FALSE(open->cuttingObjects[0]->GetComponent<engine::CircleCollider2D>()->IsEnabled());
    // 61 frames are 3.05 s, just over the halves' three seconds and well inside the 10 s play.
    runtime->StepFrames(61, kFrame);
    EXPECT_EQ(runtime->FindObject("Halves(Clone)"), nullptr);
}

TEST_F(CuttingTest, WithNoKindLeftOrNoSpawnPointNothingSpawnsAndTheTimerEndsThePlay) {
    struct Case {
        bool noKinds;
        const char* list;
    };
    for (const Case& c : {Case{true, "cuttingObjectsTemplates"}, Case{false, "cuttingObjectsSpawnPoints"}}) {
        // Both cases share one template, so the lists are copied here and put back at the end of
        // the round. Otherwise the second case would run with both lists empty.
        auto templates = made.windowTemplate->cuttingObjectsTemplates;
        auto points = made.windowTemplate->cuttingObjectsSpawnPoints;
        if (c.noKinds)
            made.windowTemplate->cuttingObjectsTemplates.clear();
        else
            made.windowTemplate->cuttingObjectsSpawnPoints.clear();
        engine::LogCapture capture;
        desktest::EndEvents events(this);
        CuttingMinigameWindow* open = Play();
        EXPECT_TRUE(open->cuttingObjects.empty());
        EXPECT_EQ(capture.Count(engine::LogType::Error, c.list), 1);
        // 205 frames are 10.25 s, enough to run out the 10 s play. With no fruit to cut, the timer
        // is what ends it, and it ends as a failure.
        runtime->StepFrames(205, kFrame);
        EXPECT_EQ(events.seen, (std::vector<std::string>{"failed", "finished"}));
        runtime->StepFrames(5, kFrame);
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        made.windowTemplate->cuttingObjectsTemplates = templates;
        made.windowTemplate->cuttingObjectsSpawnPoints = points;
    }
}

}  // namespace
