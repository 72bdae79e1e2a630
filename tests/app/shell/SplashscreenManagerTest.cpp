/*
 * Runs the framework splash on a two-scene build list and checks picture scaling, the load of
 * scene 1 and skipping by a tap. SetUp prepares the pictures, scene builders and event listeners
 * but loads nothing, so a test can still change the parameters before it loads scene 0. Building
 * that scene creates the manager, and the frames stepped afterwards carry it through the pictures.
 * The arrival of the "Game" object is the sign that scene 1 has been built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/SplashScreenParameters.h"
#include "app/shell/SplashscreenManager.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace {

// At 0.1 s a frame, a picture of 2 s lasts about 20 frames.
constexpr float kFrame = 0.1f;

// The framework splash on scene 0 with two pictures of 2 s (zoom 0, then zoom 0.5), scene 1 holding "Game".
class SplashscreenManagerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        parameters = static_cast<SplashScreenParameters*>(runtime->GetResources().Add(
            "SplashScreenParameters", std::make_unique<SplashScreenParameters>()));
        for (const char* name : {"Logo", "Studio"}) {
            auto* sprite = static_cast<engine::Sprite*>(runtime->GetResources().Add(
                std::string("Sprites/") + name, std::make_unique<engine::Sprite>()));
            sprite->SetName(name);
            SplashScreenParameters::Splash splash;
            splash.sprite = sprite;
            splash.duration = 2.0f;
            // The list is still empty for the first picture, which gets zoom 0; the second finds
            // one entry and gets 0.5.
            splash.zoom = parameters->splashs.empty() ? 0.0f : 0.5f;
            parameters->splashs.push_back(splash);
        }
        engine::SceneManager& scenes = runtime->Scenes();
        scenes.SetBuildList({"Scenes/Splash", "Scenes/Game"});
        scenes.RegisterBuilder("Scenes/Splash", [this](engine::Scene&) {
            // Stays null until scene 0 is built, so tests may use the pointer only after loading
            // it.
            manager = engine::SceneObject::Create("Splash")->AddComponent<MorvaneSplashScreenManager>();
        });
        scenes.RegisterBuilder("Scenes/Game", [](engine::Scene&) { engine::SceneObject::Create("Game"); });
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.requestOpenLoadingScreen.AddListener(KTN::Listener::Of([this] { raised.push_back("open"); }),
                                                    this);
        events.requestCloseLoadingScreen.AddListener(
            KTN::Listener::Of(
                [this] { raised.push_back(runtime->FindObject("Game") ? "close after load" : "close"); }),
            this);
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are removed before the base class tears
        // down.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    // Pictures are found by their sprite's name; the result is null while no such object exists.
    engine::Image* Picture(const char* name) {
        engine::SceneObject* object = runtime->FindObject(name);
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }

    SplashScreenParameters* parameters = nullptr;
    MorvaneSplashScreenManager* manager = nullptr;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(SplashscreenManagerTest, PicturesGrowOnlyWithAZoomThenSceneOneLoads) {
    runtime->Scenes().LoadScene(0);
    engine::LogCapture log;
    runtime->StepFrames(3, kFrame);
    engine::Image* logo = Picture("Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetTransform()->GetParent(), manager->GetTransform());
    // That makes 24 frames or 2.4 s, past the first picture's 2 s, so the second one is up while
    // the first can still be read.
    runtime->StepFrames(21, kFrame);
    EXPECT_EQ(logo->GetTransform()->localScale, glm::vec3(1.0f)) << "zoom 0 does not scale";
    engine::Image* studio = Picture("Studio");
    ASSERT_NE(studio, nullptr);
    // Frame 41 is at 4.1 s, just after both pictures' 4 s, so the growth has reached its end; five
    // more frames leave room for the load.
    runtime->StepFrames(17, kFrame);
    EXPECT_NEAR(studio->GetTransform()->localScale.x, 1.25f, 1e-3f) << "zoom 0.5 grows to 1.25";
    runtime->StepFrames(5, kFrame);
    EXPECT_NE(runtime->FindObject("Game"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Log, "Splash screen : load scene at index 1"), 1);
}

TEST_F(SplashscreenManagerTest, ATapDuringTheFirstPictureLoadsSceneOneAtOnce) {
    // Set before the load, so the manager finds it when it is created.
    parameters->canTapToSkip = true;
    runtime->Scenes().LoadScene(0);
    // Half a second in, the first picture still has 1.5 s to go, so a load within the next two
    // frames can come only from the tap.
    runtime->StepFrames(5, kFrame);
    runtime->GetInput().InjectPointerDown({10.0f, 10.0f});
    runtime->StepFrames(2, kFrame);
    EXPECT_NE(runtime->FindObject("Game"), nullptr) << "at once, not after the pictures";
    // Plain "close" means that the request came before "Game" existed.
    EXPECT_EQ(raised, (std::vector<std::string>{"open", "close"}));
}
