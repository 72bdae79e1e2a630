/*
 * Taps a tutorial button through injected pointer input and checks which events come out. The
 * close request and the skip are expected once, after a balloon has named this button, while the
 * plain click comes with each hit unless the button is a test one. The listeners write into one
 * shared list, so the order of the events is checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../stations/StationsFixture.h"
#include "app/ui/Pointable.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "level/hints/TutorialGameButton.h"

namespace {

// A tutorial button with a hit area at (1, 1), seen by the main camera; the tutorial's events are heard.
class TutorialGameButtonTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        engine::SceneObject* lens = engine::SceneObject::Create("Main Camera");
        lens->tag = "MainCamera";
        camera = lens->AddComponent<engine::Camera>();
        button = MakeButton<TutorialGameButton>("Desk", [](TutorialGameButton& b) {
            b.GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
            b.GetSceneObject()->AddComponent<KTN::Pointable>();
        });
        events().tutorialHintCloseRequest.AddListener(KTN::Listener::Of([this] { heard.push_back("close"); }),
                                                      this);
        events().dialogSkipped.AddListener(KTN::Listener::Of([this] { heard.push_back("skipped"); }), this);
        Record<GameButtonEvent, GameButton*>(events().gameButtonClicked, "clicked");
    }
    // Press and release get a frame each, so the button meets them in separate updates. The camera
    // turns the world point into the screen point that the input works with.
    void Tap(glm::vec3 world) {
        runtime->GetInput().InjectPointerDown(glm::vec2(camera->WorldToScreenPoint(world)));
        runtime->Step(0.05f);
        runtime->GetInput().InjectPointerUp(glm::vec2(camera->WorldToScreenPoint(world)));
        runtime->Step(0.05f);
    }
    // Empties the list as it returns it, so each expectation covers what happened since the last
    // call.
    std::vector<std::string> Taken() { return std::exchange(heard, {}); }

    engine::Camera* camera = nullptr;
    TutorialGameButton* button = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(TutorialGameButtonTest, OnlyTheFirstTapAfterItsBalloonNamedItClosesTheHint) {
    Tap({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(Taken(), Heard{"clicked"}) << "not requested";
    events().tutorialHintBalloonOpened.Invoke("Other");
    Tap({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(Taken(), Heard{"clicked"}) << "another button was named";

    events().tutorialHintBalloonOpened.Invoke("Desk");
    Tap({4.0f, -3.0f, 0.0f});
    EXPECT_EQ(Taken(), Heard{}) << "a tap elsewhere";
    // The miss before it did not use up the request, so this tap still closes the hint.
    Tap({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(Taken(), (Heard{"close", "skipped", "clicked"}));
    Tap({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(Taken(), Heard{"clicked"}) << "a second tap";
}

TEST_F(TutorialGameButtonTest, ATestButtonNeverReadsThePointer) {
    // The balloon's event still marks the button as requested; the tap then neither sends anything
    // nor clears that mark.
    button->test = true;
    events().tutorialHintBalloonOpened.Invoke("Desk");
    Tap({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(Taken(), Heard{});
    EXPECT_TRUE(button->isRequested);
}

}  // namespace
