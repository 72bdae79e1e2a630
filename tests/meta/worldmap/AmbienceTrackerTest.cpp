/*
 * Checks that the world map plays the ambience of the sound point nearest to the main camera.
 * Points are created along x, the camera is moved, a few frames are stepped, and the names of the
 * clips then playing are compared with the expected list. The fixture owns the effects and clips,
 * and the points refer to them through raw pointers. The tracker comes into being with the first
 * point, so no test creates one itself. Later cases cover a missing camera, an animatic and the
 * removal of points, where the tracker's memory of what it last started decides the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/AudioTestFixture.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "meta/worldmap/AmbienceTracker.h"

using KTN::AmbienceSFXPoint;
using KTN::AmbienceTracker;
using KTN::SFX;
using Strings = std::vector<std::string>;

namespace {

constexpr float kFrame = 0.1f;

// Three looping ambiences, points placed along x, a main camera, and the ambience group of the game
// parameters.
class AmbienceTrackerTest : public audiotest::AudioFixture {
protected:
    AmbienceTrackerTest() {
        WriteContent("Resources/Parameters/GameParameters.asset.json",
                     R"({"type": "GameParameters", "fields": {}})");
    }
    void SetUp() override {
        AudioFixture::SetUp();
        MakeAudioManager(8);
        ambienceGroup = mixer.AddGroup("Ambience");
        ASSERT_NE(GameParameters::Instance(), nullptr);
        GameParameters::Instance()->worldMapAmbienceAMG = ambienceGroup;
        // The effects loop, so a clip of 2 seconds is still heard however many frames a test
        // steps. Each effect gets a clip with its own name, which is how Heard tells them apart.
        for (SFX* sfx : {&lobby, &bar, &garden}) {
            sfx->loop = true;
            clips.push_back(std::make_unique<engine::AudioClip>(sfx == &lobby ? "Lobby"
                                                                : sfx == &bar ? "Bar"
                                                                              : "Garden",
                                                                2.0f));
            // The effect receives a plain pointer, so the clip has to stay in the fixture's vector
            // for the whole test.
            sfx->sounds.push_back({clips.back().get(), 1.0f, 1.0f, true});
        }
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
    }

    AmbienceSFXPoint* Point(const char* name, float x, SFX* sfx) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // The object is inactive while the component is added, so the point is enabled only once
        // its position and effect are set. Enabling is what registers it with the tracker, and the
        // order of Point calls is therefore the order of registration.
        object->SetActive(false);
        object->GetTransform()->localPosition = {x, 0.0f, 0.0f};
        auto* point = object->AddComponent<AmbienceSFXPoint>();
        point->AmbienceSFX = sfx;
        object->SetActive(true);
        return point;
    }
    void MoveCameraTo(float x) {
        camera->GetTransform()->localPosition = {x, 0.0f, 0.0f};
        // Frames have to run before anything changes, since the tracker reacts to the camera
        // during its update.
        runtime->StepFrames(2, kFrame);
    }
    // The clips heard, by name, sorted; every one through the ambience group.
    Strings Heard() {
        Strings names;
        for (const auto& sound : engine::AudioSystem::Current().Playing()) {
            EXPECT_EQ(sound.group, ambienceGroup);
            names.push_back(sound.clip);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::AudioMixerGroup* ambienceGroup = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    SFX lobby, bar, garden;
};

TEST_F(AmbienceTrackerTest, TheFirstPointMakesTheTrackerAndATieGoesToThePointEnabledFirst) {
    EXPECT_FALSE(AmbienceTracker::HasBeenInstantiated());
    Point("Right", 5.0f, &bar);
    ASSERT_TRUE(AmbienceTracker::HasBeenInstantiated());
    // With the camera at 0 both points are 5 away. Right was enabled first, so Bar is expected and
    // Lobby is not.
    Point("Left", -5.0f, &lobby);
    MoveCameraTo(0.0f);
    EXPECT_EQ(Heard(), Strings{"Bar"});
    EXPECT_EQ(AmbienceTracker::Instance()->AmbienceSFXPoints.size(), 2u);

    // The tracker outlives the scene it was made in.
    EXPECT_TRUE(AmbienceTracker::Instance()->GetSceneObject()->GetScene()->IsKeptScene());
}

TEST_F(AmbienceTrackerTest, MovingToAnotherPointPlaysItsAmbienceThenStopsThePreviousOne) {
    struct Case {
        const char* name;
        bool sharedEffect;
        Strings heardAtB;
    };
    const Case cases[] = {
        {"own effects", false, {"Bar"}},
        // Stopping A's effect also stops the play just started for B.
        {"one effect for both", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AmbienceSFXPoint* a = Point("A", -10.0f, &lobby);
        AmbienceSFXPoint* b = Point("B", 0.0f, c.sharedEffect ? &lobby : &bar);
        AmbienceSFXPoint* far = Point("C", 10.0f, &garden);
        // At -9 the distances to A, B and C are 1, 9 and 19. At 1 they are 11, 1 and 9, and at 9
        // they are 19, 9 and 1, so each move changes the nearest point.
        MoveCameraTo(-9.0f);
        EXPECT_EQ(Heard(), Strings{"Lobby"});
        MoveCameraTo(1.0f);
        EXPECT_EQ(Heard(), c.heardAtB);
        runtime->StepFrames(5, kFrame);
        EXPECT_EQ(Heard(), c.heardAtB);  // nothing restarts while B stays the nearest
        MoveCameraTo(9.0f);
        EXPECT_EQ(Heard(), Strings{"Garden"});

        // The next case reuses the same tracker and the same positions, so the old points and any
        // looping sound must be gone before it starts.
        for (AmbienceSFXPoint* point : {a, b, far}) engine::DestroyImmediate(point->GetSceneObject());
        KTN::SFXSingletonPlayer::Instance()->StopAll();
    }
}

TEST_F(AmbienceTrackerTest, WithoutAMainCameraTheLastKnownPositionCounts) {
    Point("A", -10.0f, &lobby);
    Point("B", 10.0f, &bar);
    MoveCameraTo(-9.0f);
    // The camera leaves while A is nearest. The tracker keeps -9 as its position, so A stays the
    // nearest and Lobby goes on.
    engine::DestroyImmediate(camera->GetSceneObject());
    runtime->StepFrames(3, kFrame);
    EXPECT_EQ(Heard(), Strings{"Lobby"});
    EXPECT_EQ(AmbienceTracker::Instance()->cameraPosition, glm::vec3(-9.0f, 0.0f, 0.0f));
}

TEST_F(AmbienceTrackerTest, AnAnimaticSilencesTheAmbienceUntilTheNearestPointChanges) {
    Point("A", -10.0f, &lobby);
    Point("B", 10.0f, &bar);
    MoveCameraTo(-9.0f);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.animaticStart.Invoke();
    EXPECT_EQ(Heard(), Strings{});
    MoveCameraTo(9.0f);  // no switch while the animatic plays
    EXPECT_EQ(Heard(), Strings{});
    // The camera returns to A before the animatic ends, so the tracker sees the same nearest point
    // as before it and has no change to react to.
    MoveCameraTo(-9.0f);
    events.animaticEnd.Invoke();
    runtime->StepFrames(3, kFrame);
    EXPECT_EQ(Heard(), Strings{});  // A is still recorded as started
    MoveCameraTo(9.0f);
    EXPECT_EQ(Heard(), Strings{"Bar"});
}

TEST_F(AmbienceTrackerTest, RemovingEveryPointKeepsTheLastAmbienceAndTheNextPointAddsItsOwn) {
    AmbienceSFXPoint* a = Point("A", -10.0f, &lobby);
    AmbienceSFXPoint* b = Point("B", 10.0f, &bar);
    MoveCameraTo(-9.0f);
    // The two points leave in different ways, one by deactivating its object and one by disabling
    // the component. Both must take the point out of the tracker's list.
    a->GetSceneObject()->SetActive(false);
    b->SetEnabled(false);
    runtime->StepFrames(3, kFrame);
    EXPECT_TRUE(AmbienceTracker::Instance()->AmbienceSFXPoints.empty());
    EXPECT_EQ(Heard(), Strings{"Lobby"});

    // With the list empty the tracker has no previous point whose effect it could stop, so Garden
    // joins Lobby instead of replacing it.
    Point("C", 0.0f, &garden);
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(Heard(), (Strings{"Garden", "Lobby"}));
}

}  // namespace
