/*
 * Checks how a flat screen position becomes a point on a sloping surface in the scene, and how
 * depth on that surface decides what draws in front. The slope follows from the camera: 12 units
 * of screen height are spread over a depth of 11, centred on z 0, so z = (y - 6) * 11 / 12, and
 * the sorting order is -10 * z cut to an integer. Screen y 3 thus gives z -2.75 and order 27,
 * numbers that return in several tests. The later tests apply these rules to canvases, sprites and
 * anchors through a full placement pass.
 */
#include <gtest/gtest.h>

#include "characters/CustomersFixture.h"
#include "characters/PlaneAnchor.h"
#include "characters/PlaneProj.h"
#include "characters/PlaneProjHelper.h"
#include "characters/TellStoryUIFader.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "story/dialogues/BalloonManager.h"

namespace {

// The camera scene: the projection on a camera at z -14 with margin 3, sprites in the projected layer 8
// (one inactive) and in layer 5, and a sign with a plane anchor whose first point is at screen (3, 3).
class PlaneProjTest : public CustomersTest {
protected:
    void SetUp() override {
        CustomersTest::SetUp();
        runtime->Scenes().LoadScene("Scenes/Camera");
        projection = PlaneProj::Instance();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the pointer without checking it.
        ASSERT_NE(projection, nullptr);
    }
    // Returns the first sprite with that name. The search includes inactive objects, since one of
    // the sprites checked is hidden. A missing name is recorded as a failure and gives null.
    engine::SpriteRenderer* Sprite(const char* name) {
        for (auto* renderer : runtime->FindObjectsOfType<engine::SpriteRenderer>(true))
            if (renderer->GetSceneObject()->GetName() == name) return renderer;
        ADD_FAILURE() << name;
        return nullptr;
    }
    PlaneProj* projection = nullptr;
};

}  // namespace

TEST_F(PlaneProjTest, SetupDerivesTheDepthFromTheCameraAndSetsTheClipPlanes) {
    // The camera's distance from z 0 less the margin: 14 - 3 = 11.
    EXPECT_FLOAT_EQ(projection->Depth, 11.0f);
    EXPECT_FLOAT_EQ(projection->Height, 12.0f);
    engine::Camera* camera = projection->myCamera();
    EXPECT_EQ(PlaneProj::GetMainCamera(), camera);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 60.0f);
    // An orthographic camera may have a negative near plane; this one also draws what lies up to
    // 20 units behind it.
    EXPECT_FLOAT_EQ(camera->nearClipPlane, -20.0f);
}

TEST_F(PlaneProjTest, FormulasAndRoundTrips) {
    // The cut is toward zero on both sides: -5.5 becomes -5 and 5.5 becomes 5. Rounding down would
    // give -6 for the first.
    EXPECT_EQ(projection->GetSortingOrder(0.55f), -5);
    EXPECT_EQ(projection->GetSortingOrder(-0.55f), 5);
    EXPECT_EQ(projection->GetSortingOrder(-5.5f), 55) << "the bottom of the screen draws in front";
    // The bottom and top of the screen map to the two ends of the depth, half of 11 on either side
    // of zero.
    EXPECT_FLOAT_EQ(projection->Z(0.0f), -5.5f);
    EXPECT_FLOAT_EQ(projection->Z(12.0f), 5.5f);

    // The second point lies outside the picture, whose left edge is at x -3.375, so it also shows
    // that the conversions do not clamp. The comparisons are exact, without tolerance.
    for (glm::vec2 screen : {glm::vec2(3.0f, 3.0f), glm::vec2(-4.5f, 11.0f), glm::vec2(0.0f, 0.0f)}) {
        const glm::vec3 world = projection->ScreenToWorld(screen);
        EXPECT_EQ(projection->WorldToScreen(world), screen);
        EXPECT_EQ(projection->NavmeshToWorld(projection->WorldToNavmesh(world)), world) << "on the surface";
        EXPECT_EQ(projection->ScreenToNavmesh(screen), projection->WorldToNavmesh(world));
        EXPECT_EQ(projection->NavmeshToScreen(projection->ScreenToNavmesh(screen)), glm::vec3(screen, 0.0f));
    }
    // Height is lost on the way to the navmesh and is worked out again from z on the way back: at
    // z -2.75 the surface is at y 3, so the 8 given here does not survive.
    const glm::vec3 offSurface(3.0f, 8.0f, -2.75f);
    EXPECT_EQ(projection->NavmeshToWorld(projection->WorldToNavmesh(offSurface)),
              glm::vec3(3.0f, 3.0f, -2.75f))
        << "off the surface: the surface point with the same x and z";
    EXPECT_EQ(projection->ScreenToNavmesh({3.0f, 3.0f}), glm::vec3(3.0f, -6.0f, -2.75f));
}

TEST_F(PlaneProjTest, WorldToRectIsRelativeToTheRectanglesCentre) {
    auto* overlay = engine::SceneObject::Create("Overlay")->AddComponent<engine::RectTransform>();
    overlay->sizeDelta = {1080.0f, 1920.0f};
    // The camera at (0, 6) shows 12 units of height; the default screen is 1080 x 1920 pixels.
    EXPECT_EQ(projection->WorldToRect({0.0f, 6.0f, -2.0f}, overlay), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(projection->WorldToRect({0.0f, 12.0f, 0.0f}, overlay), glm::vec2(0.0f, 960.0f));
    EXPECT_EQ(projection->WorldToRect({-3.375f, 0.0f, 0.0f}, overlay), glm::vec2(-540.0f, -960.0f));
}

TEST_F(PlaneProjTest, AProjectionNeedsAnOrthographicCamera) {
    engine::LogCapture log;
    auto* bare = engine::SceneObject::Create("Bare");
    // Set before the component is added, because the depth is checked straight afterwards with no
    // frame in between: 20 - 3 = 17, even without a camera.
    bare->GetTransform()->localPosition.z = -20.0f;
    auto* alone = bare->AddComponent<PlaneProj>();
    EXPECT_TRUE(log.Contains("Bare should have an orthographic camera"));
    EXPECT_FLOAT_EQ(alone->Depth, 17.0f);

    auto* perspective = engine::SceneObject::Create("Perspective");
    auto* camera = perspective->AddComponent<engine::Camera>();
    // Also set before the projection is added, so that it meets a perspective camera from the
    // start.
    camera->orthographic = false;
    perspective->AddComponent<PlaneProj>();
    EXPECT_TRUE(log.Contains("Perspective should have an orthographic camera"));
    EXPECT_FLOAT_EQ(camera->farClipPlane, 60.0f) << "a camera is still set up";
}

TEST_F(PlaneProjTest, WorldCanvasesStandInFrontOfTheScene) {
    // The balloon manager and the mood bar object must exist before the helpers run, as their
    // transforms are expected to be the parents of the new canvases.
    auto* manager = engine::SceneObject::Create("Balloons");
    manager->AddComponent<BalloonManager>();
    auto* moodBars = engine::SceneObject::Create("MoodBarCanvas");
    const glm::vec3 at(1.0f, 2.0f, 0.0f);

    struct Case {
        engine::Canvas* canvas;
        float z;
        int order;
    };
    engine::Canvas* mood = PlaneProjHelper::AddMoodCanvas(at);
    engine::Canvas* text = PlaneProjHelper::AddTextVFXCanvas(at);
    // With false the z argument is not used and the canvas goes to the common front depth; with
    // true, as for placedBalloon below, it stands at the z given.
    engine::Canvas* balloon = PlaneProjHelper::AddBalloonCanvas(at, false, 0.0f);
    engine::Canvas* gauge = PlaneProjHelper::AddWorkGaugeCanvas(at, 0.0f);
    engine::Canvas* placedBalloon = PlaneProjHelper::AddBalloonCanvas(at, true, 0.5f);
    // The front depth of -10.9 lies between the camera at -14 and the nearest edge of the surface
    // at -5.5. Canvases that share it are told apart by sorting order, which puts the gauge at 550
    // over the texts and balloons at 500, and the mood at 300 beneath them.
    for (const Case& c : {Case{mood, -10.9f, 300}, Case{text, -10.9f, 500}, Case{balloon, -10.9f, 500},
                          Case{gauge, -10.9f, 550}, Case{placedBalloon, 0.5f, 500}}) {
        const glm::vec3 position = c.canvas->GetTransform()->GetPosition();
        EXPECT_FLOAT_EQ(position.z, c.z) << c.canvas->GetSceneObject()->GetName();
        EXPECT_FLOAT_EQ(position.x, 1.0f);
        EXPECT_EQ(c.canvas->sortingOrder, c.order);
        EXPECT_EQ(c.canvas->renderMode, engine::RenderMode::WorldSpace);
    }
    EXPECT_EQ(mood->GetTransform()->GetParent(), moodBars->GetTransform());
    EXPECT_EQ(balloon->GetTransform()->GetParent(), manager->GetTransform());
    EXPECT_EQ(text->GetSceneObject()->GetName(), "VFXTextCanvas");
    EXPECT_EQ(text->GetComponent<engine::RectTransform>()->pivot, glm::vec2(0.5f, 0.5f));
    // A pivot at the bottom centre makes a balloon grow upward from the point where it is placed,
    // while the text above is centred on its point.
    EXPECT_EQ(balloon->GetComponent<engine::RectTransform>()->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_NE(balloon->GetComponent<engine::CanvasHitTester>(), nullptr);
    EXPECT_EQ(balloon->GetComponent<engine::CanvasGroup>(), nullptr) << "not hidden in stories";
    EXPECT_NE(placedBalloon->GetComponent<TellStoryUIFader>(), nullptr);
    EXPECT_EQ(gauge->GetComponent<engine::CanvasHitTester>(), nullptr);

    engine::Canvas* world = PlaneProjHelper::AddWorldCanvas({1.0f, 2.0f, -0.55f}, false, false);
    EXPECT_EQ(world->sortingOrder, 5) << "(int)(-10 * z), the constant 10";
    // Exactly 1/128, so 128 canvas units make one world unit.
    EXPECT_FLOAT_EQ(world->GetTransform()->localScale.x, 0.0078125f);
    EXPECT_EQ(world->GetTransform()->localPosition, glm::vec3(1.0f, 2.0f, -0.55f));
}

TEST_F(PlaneProjTest, ThePassPlacesProjectedLayersOnlyAndAnchorsLast) {
    projection->SetAllPositions();
    struct Case {
        const char* name;
        float z;
        int order;
    };
    // The hidden sprite is placed although it is inactive: z 2.75 gives -27.5, cut to -27. The
    // interface sprite keeps its own 7 and 42 because its layer is not projected. The sign gets
    // its depth from its anchor point at screen y 3.
    for (const Case& c : {Case{"Projected Sprite", -2.75f, 27}, Case{"Hidden Projected Sprite", 2.75f, -27},
                          Case{"Interface Sprite", 7.0f, 42}, Case{"Desk Sign", -2.75f, 27}}) {
        engine::SpriteRenderer* renderer = Sprite(c.name);
        EXPECT_FLOAT_EQ(renderer->GetTransform()->GetPosition().z, c.z) << c.name;
        EXPECT_EQ(renderer->sortingOrder, c.order) << c.name;
    }
}

TEST_F(PlaneProjTest, APassAfterASceneChangeRefillsItsCachesQuietly) {
    // This first pass fills the caches with objects of the scene that is about to be replaced;
    // without it there would be nothing stale for the later pass to deal with.
    projection->SetAllPositions();
    runtime->Scenes().LoadScene("Scenes/Camera");
    runtime->Step(0.02f);
    engine::LogCapture log;
    // The instance is fetched again because the pointer kept by SetUp belongs to the scene before
    // the reload.
    PlaneProj::Instance()->SetAllPositions();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(Sprite("Projected Sprite")->sortingOrder, 27) << "the new scene's sprite is placed";
}

TEST_F(PlaneProjTest, PlaneAnchorFailuresAreLogged) {
    engine::LogCapture log;
    auto* loose = engine::SceneObject::Create("Loose Sign");
    // The projected layer, so that the pass below reaches this sign and finds its anchor without
    // an offset.
    loose->layer = 8;
    loose->AddComponent<engine::SpriteRenderer>();
    loose->AddComponent<PlaneAnchor>();
    auto* bare = engine::SceneObject::Create("Bare Sign")->AddComponent<PlaneAnchor>();
    projection->SetAllPositions();
    EXPECT_TRUE(log.Contains("Anchor Loose Sign Offset is null"));
    // Applied twice to show that the failure is reported on every call. The exact count of 2 also
    // means that the pass above logged nothing of the kind for this sign.
    bare->Apply(*projection);
    bare->Apply(*projection);
    EXPECT_EQ(log.Count(engine::LogType::Error, "No SpriteRendere found on Bare Sign"), 2);

    // Comes last, since the fixture's projection pointer must not be used after this. The next
    // sign then starts in a scene without a projection.
    engine::DestroyImmediate(projection->GetSceneObject());
    engine::SceneObject::Create("Late Sign")->AddComponent<PlaneAnchor>();
    runtime->Step(0.02f);
    EXPECT_TRUE(log.Contains("No plane proj"));
}
