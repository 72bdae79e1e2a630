#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "app/data/ApplicationParameters.h"
#include "app/effects/CameraGroup.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "hud/CameraSetter.h"
#include "hud/GameBarUI.h"
#include "hud/ScreenRatio.h"
#include "hud/SetupRenderTexture.h"
#include "level/LevelScheduler.h"
#include "level/clock/LevelClock.h"
#include "support/InterfaceBuilder.h"

namespace {

class CameraRigTest : public GameTestFixture, protected InterfaceBuilder {
protected:
    // Two supported shapes, 4:3 (size 7.2) and 16:9 (size 6, raised by 0.5), and a rig of two cameras.
    void SetUp() override {
        GameTestFixture::SetUp();
        auto parameters = std::make_unique<ApplicationParameters>();
        ApplicationParameters::sScreenRatio fourThree, sixteenNine;
        fourThree.width = 4;
        fourThree.height = 3;
        fourThree.cameraZoom = 7.2f;
        sixteenNine.width = 16;
        sixteenNine.height = 9;
        sixteenNine.cameraZoom = 6.0f;
        sixteenNine.cameraPositionOffset = {0.0f, 0.5f, 0.0f};
        parameters->supportedRatios = {fourThree, sixteenNine};
        ratios = static_cast<ApplicationParameters*>(
            runtime->GetResources().Add("Parameters/ApplicationParameters", std::move(parameters)));
        runtime->GetInput().screenSize = glm::vec2(1920.0f, 1080.0f);
        engine::SceneObject* rigObject = engine::SceneObject::Create("CameraRig");
        rigObject->SetActive(false);
        rig = rigObject->AddComponent<CameraGroup>();
        for (const char* name : {"Main Camera", "Back Camera"}) {
            engine::Camera* camera =
                engine::SceneObject::Create(name, rigObject->GetTransform())->AddComponent<engine::Camera>();
            rig->cameras.push_back(camera);
            cameras.push_back(camera);
        }
        rig->cameraMask = engine::SceneObject::Create("Mask")->AddComponent<engine::Image>();
        rigObject->SetActive(true);
    }
    void ExpectSizes(float size) {
        for (engine::Camera* camera : cameras) EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    }
    CameraGroup* rig = nullptr;
    std::vector<engine::Camera*> cameras;
    ApplicationParameters* ratios = nullptr;
};

// The first check opens the entry's top bar, active and closed until levelReady; a change to another entry
// with the same template keeps it; another template replaces it.
TEST_F(CameraRigTest, ScreenRatioOpensTheTopBarOfItsEntry) {
    MainCanvas();
    GameBarUI* wide = Template<GameBarUI>("WideBar");
    GameBarUI* narrow = Template<GameBarUI>("NarrowBar");
    for (auto& entry : ratios->supportedRatios) entry.barTemplate = wide;
    auto* watcher = engine::SceneObject::Create("ScreenRatio")->AddComponent<ScreenRatio>();
    KTN::GameEventSystem::Events().levelLoaded.Invoke(nullptr);
    GameBarUI* bar = watcher->currentBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar, wide);
    EXPECT_TRUE(bar->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(bar->updateClock);

    runtime->GetInput().screenSize = glm::vec2(1440.0f, 1080.0f);
    runtime->StepFrames(4, 0.1f);
    EXPECT_EQ(watcher->currentBar.Get(), bar) << "same template: the bar stays";

    const engine::Ref<GameBarUI> oldBar(bar);
    ratios->supportedRatios[1].barTemplate = narrow;
    runtime->GetInput().screenSize = glm::vec2(1920.0f, 1080.0f);
    runtime->StepFrames(4, 0.1f);
    ASSERT_NE(watcher->currentBar.Get(), nullptr);
    EXPECT_NE(watcher->currentBar.Get(), bar);
    EXPECT_EQ(watcher->currentBarTemplate, narrow);
    EXPECT_FALSE(oldBar && oldBar->GetSceneObject()->ActiveSelf()) << "the old bar is force-closed";
}

// Enabling fits the rig to the nearest shape; a zoom divides the base size without changing it, so the
// next factor applies to the base again.
TEST_F(CameraRigTest, ZoomDividesTheBaseSizeOfTheNearestRatio) {
    EXPECT_FLOAT_EQ(rig->orthographicSize, 6.0f);
    EXPECT_FLOAT_EQ(rig->GetTransform()->GetPosition().y, 0.5f);
    ExpectSizes(6.0f);
    rig->SetZoom(2.0f);
    ExpectSizes(3.0f);
    rig->SetZoom(0.5f);
    ExpectSizes(12.0f);
    EXPECT_FLOAT_EQ(rig->orthographicSize, 6.0f);
    rig->ResetBaseOrthographicSizeAndZoom();
    ExpectSizes(6.0f);
    rig->SetZoom(0.5f);
    ExpectSizes(12.0f);  // a zoom after a reset applies again
}

// A zero factor is refused with one error line; with a retry the rig resets once first. A zero base size
// with a retry is mended by the reset.
TEST_F(CameraRigTest, ZeroZoomIsRefusedAfterAtMostOneReset) {
    struct Case {
        const char* name;
        float factor;
        bool allowRetry;
        float size;
        int errors;
    } cases[] = {
        {"zero, no retry: cameras kept", 0.0f, false, 3.0f, 1},
        {"zero, retry: reset, then refused", 0.0f, true, 6.0f, 1},
        {"zero base, retry: reset mends it", 2.0f, true, 3.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig->SetZoom(2.0f);
        if (c.factor != 0.0f) rig->orthographicSize = 0.0f;
        engine::LogCapture log;
        rig->SetZoom(c.factor, c.allowRetry);
        ExpectSizes(c.size);
        EXPECT_EQ(log.Count(engine::LogType::Error, "Trying to set orthographic size to zero"), c.errors);
    }
    engine::LogCapture log;
    rig->SetOrthographicSize(0.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Trying to set orthographic size to zero"), 1);
    EXPECT_FLOAT_EQ(rig->orthographicSize, 6.0f);
}

// A fade tweens the mask's alpha over its time; another asked meanwhile (either way) is dropped.
// introFinished fades in unless an in-level cinematic holds the level; without a mask the fade warns once.
TEST_F(CameraRigTest, FadesRunOneAtATime) {
    rig->FadeCamera(true, 1.0f);
    runtime->StepFrames(5, 0.1f);
    EXPECT_TRUE(rig->fading);
    const float halfway = rig->cameraMask->color.a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    rig->FadeCamera(false, 0.2f);
    runtime->StepFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(rig->cameraMask->color.a, 1.0f) << "the fade from black was dropped";
    EXPECT_FALSE(rig->fading);

    bool paused = true;
    LevelClock::SetCinematicPause(&paused);
    KTN::GameEventSystem::Events().introFinished.Invoke();
    EXPECT_FALSE(rig->fading);
    runtime->StepFrames(12, 0.1f);
    EXPECT_FLOAT_EQ(rig->cameraMask->color.a, 1.0f) << "the paused level keeps its mask";
    LevelClock::SetCinematicPause(nullptr);
    KTN::GameEventSystem::Events().introFinished.Invoke();
    runtime->StepFrames(12, 0.1f);
    EXPECT_FLOAT_EQ(rig->cameraMask->color.a, 0.0f);

    rig->cameraMask = nullptr;
    engine::LogCapture log;
    rig->FadeCamera(true, 0.5f);
    runtime->StepFrames(6, 0.1f);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Missing camera mask!"), 1);
}

// The first check after a level loads applies the nearest entry; a change of 0.01 or less does nothing;
// each applied change raises ratioChanged and re-fits the rig.
TEST_F(CameraRigTest, ScreenRatioAppliesChangesAboveOneHundredth) {
    auto* watcher = engine::SceneObject::Create("ScreenRatio")->AddComponent<ScreenRatio>();
    int changes = 0;
    const int owner = 0;
    {
        auto context = KTN::GameEventSystem::Context(&owner);
        KTN::GameEventSystem::Events().ratioChanged.AddListener(KTN::Listener::Of([&] { ++changes; }));
    }
    rig->SetZoom(2.0f);
    KTN::GameEventSystem::Events().levelLoaded.Invoke(nullptr);
    EXPECT_EQ(changes, 1);
    ExpectSizes(6.0f);
    EXPECT_EQ(ScreenRatio::CurrentRatio().width, 16);

    runtime->GetInput().screenSize = glm::vec2(1920.0f, 1085.0f);  // 1.7696: 0.008 off
    runtime->StepFrames(4, 0.1f);
    EXPECT_EQ(changes, 1);
    runtime->GetInput().screenSize = glm::vec2(1440.0f, 1080.0f);
    runtime->StepFrames(4, 0.1f);
    EXPECT_EQ(changes, 2);
    ExpectSizes(7.2f);
    EXPECT_EQ(ScreenRatio::CurrentRatio().width, 4);
    EXPECT_NEAR(watcher->previousScreenRatio, 4.0f / 3.0f, 1e-5f);
}

// At each start of shift the level is a bar when a scene "ZEV_MVP_Bar" is loaded (even beside "Office"),
// else an office when "Office" is.
TEST_F(CameraRigTest, LocationMarksFollowTheLoadedSceneNames) {
    engine::SceneObject::Create("ScreenRatio")->AddComponent<ScreenRatio>();
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    engine::SceneManager& scenes = runtime->Scenes();
    engine::Scene* office = scenes.CreateScene("Office");
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    EXPECT_FALSE(scheduler->IsBar);
    EXPECT_TRUE(scheduler->IsOffice);
    scenes.CreateScene("ZEV_MVP_Bar");
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    EXPECT_TRUE(scheduler->IsBar);
    EXPECT_FALSE(scheduler->IsOffice);
    scenes.UnloadScene(office);
    scenes.UnloadScene(scenes.GetSceneByName("ZEV_MVP_Bar"));
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    EXPECT_FALSE(scheduler->IsBar);
    EXPECT_FALSE(scheduler->IsOffice);
}

// A raw image with an area gets a texture of its truncated size with a 16-bit depth buffer, shared with the
// camera, which the draw list then notes as drawing into a texture; an image of no width, or a set-up
// without a camera, makes none.
TEST_F(CameraRigTest, RenderTextureFitsTheRawImageAndTakesTheCamera) {
    struct Case {
        const char* name;
        glm::vec2 size;
        bool withCamera;
        bool made;
    } cases[] = {
        {"sized", {200.7f, 100.2f}, true, true},
        {"no width", {0.0f, 100.0f}, true, false},
        {"no camera", {200.0f, 100.0f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* imageObject = engine::SceneObject::Create("View");
        imageObject->AddComponent<engine::RectTransform>()->sizeDelta = c.size;
        auto* image = imageObject->AddComponent<engine::RawImage>();
        engine::Camera* camera = engine::SceneObject::Create("WindowCamera")->AddComponent<engine::Camera>();
        engine::SceneObject* holder = engine::SceneObject::Create("Setup");
        holder->SetActive(false);
        auto* setup = holder->AddComponent<KTN::SetupRenderTexture>();
        setup->rawImage = image;
        if (c.withCamera) setup->renderingCamera = camera;
        holder->SetActive(true);

        engine::RenderTexture* texture = setup->renderTexture.Get();
        ASSERT_EQ(texture != nullptr, c.made);
        EXPECT_EQ(camera->targetTexture.Get(), texture);
        const auto views = engine::TextureViews();
        EXPECT_EQ(views.size(), c.made ? 1u : 0u);
        if (c.made) {
            EXPECT_EQ(texture->width, 200);
            EXPECT_EQ(texture->height, 100);
            EXPECT_EQ(texture->depth, 16);
            EXPECT_EQ(image->texture.Get(), texture);
            EXPECT_EQ(views[0].camera, camera);
            EXPECT_EQ(views[0].target, texture);
            // A second set-up releases the first texture: nothing keeps pointing at it.
            setup->Setup();
            EXPECT_NE(setup->renderTexture.Get(), nullptr);
            EXPECT_EQ(image->texture.Get(), setup->renderTexture.Get());
        }
        engine::DestroyImmediate(holder);
        engine::DestroyImmediate(camera->GetSceneObject());
        engine::DestroyImmediate(imageObject);
    }
}

// The canvas takes the main camera's "UICamera" child as its world camera, its own canvas when unset.
TEST_F(CameraRigTest, CameraSetterGivesTheCanvasTheInterfaceCamera) {
    engine::SceneObject* main = engine::SceneObject::Create("Main Camera");
    main->tag = "MainCamera";
    main->AddComponent<engine::Camera>();
    engine::SceneObject* ui = engine::SceneObject::Create("UICamera");
    ui->GetTransform()->SetParent(main->GetTransform());
    engine::Camera* uiCamera = ui->AddComponent<engine::Camera>();

    engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas");
    engine::Canvas* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<CameraSetter>();
    EXPECT_EQ(canvas->worldCamera.Get(), uiCamera);
}

}  // namespace
