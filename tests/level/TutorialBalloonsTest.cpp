/*
 * Takes tutorial balloons through opening, clicking and closing, and checks what they report
 * through the tutorial events. A balloon is built inactive, given its fields and then switched on;
 * what it raises lands as text in one shared list, in the order raised. Taken() hands out that
 * list and empties it, so a check covers just what happened since the last one. Each new balloon
 * also replaces the shared animator pointer, so animator checks concern the balloon made last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../stations/StationsFixture.h"
#include "characters/AnchorPoint.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "level/TutorialHintBalloon.h"
#include "level/hints/TutorialBalloons.h"
#include "level/hints/TutorialGameButton.h"

namespace {

using Heard = std::vector<std::string>;

// A tutorial button "Desk" whose hint anchor stands at (10, 20), balloons on objects of their own with an
// animator that knows "Open" and "Close", and the tutorial's events heard by name.
class TutorialBalloonsTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        // The fixture owns the controller because the animators receive a plain pointer to it; it
        // has to live as long as the balloons do.
        controller = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"Open", "Close"}) {
            engine::AnimatorControllerParameter parameter;
            parameter.name = trigger;
            parameter.type = engine::AnimatorControllerParameterType::Trigger;
            controller->parameters.push_back(parameter);
        }
        // One layer with a single state and no transitions. There is no transition to use up a
        // trigger, so the tests can read "Close" back after it was set.
        controller->layers.emplace_back();
        controller->layers.back().states.emplace_back().name = "Idle";
        desk = MakeButton<TutorialGameButton>("Desk", [](TutorialGameButton& b) {
            b.hintPoint.Add(&b, AnchorPoint(), "hintPoint");
            b.hintPoint.First()->WorldPosition({10.0f, 20.0f, 0.0f});
        });
        KTN::EventHolder& e = events();
        e.tutorialBalloonOpened.AddListener(KTN::Listener::Of([this] { heard.push_back("opened"); }), this);
        // The function turns the event's argument into text that follows the label, giving entries
        // such as "hint opened Desk" or "overlay on".
        Record<KTN::StringEvent, std::string>(e.tutorialHintBalloonOpened, "hint opened",
                                              [](const std::string& name) { return name; });
        e.tutorialHintCloseRequest.AddListener(
            KTN::Listener::Of([this] { heard.push_back("close request"); }), this);
        e.dialogSkipped.AddListener(KTN::Listener::Of([this] { heard.push_back("skipped"); }), this);
        e.tutorialBalloonClosed.AddListener(KTN::Listener::Of([this] { heard.push_back("closed"); }), this);
        e.tutorialNotStarted.AddListener(KTN::Listener::Of([this] { heard.push_back("not started"); }), this);
        Record<KTN::GameEvent<bool>, bool>(e.overlayDialog, "overlay",
                                           [](const bool& on) { return on ? "on" : "off"; });
    }
    // A balloon of type T at (0, 0), inactive until `Open`.
    template <class T>
    T* Balloon(const std::string& name = "Balloon") {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // Switched off before the components are added, so that a test can fill in button names,
        // sides and texts before the opening code reads them.
        object->SetActive(false);
        animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller.get();
        // Starts disabled, so an enabled animator later shows that the balloon itself got as far
        // as switching it on.
        animator->SetEnabled(false);
        return object->AddComponent<T>();
    }
    // A side whose tip stands at `tip` from the balloon, its pointer image transparent.
    TutorialHintBalloon::TutorialSideInfo Side(TutorialHintBalloon& balloon, TutorialBalloonSide side,
                                               glm::vec2 tip, glm::vec2 away) {
        engine::SceneObject* pointer = engine::SceneObject::Create("Pointer", balloon.GetTransform());
        pointer->GetTransform()->localPosition = {tip, 0.0f};
        pointer->AddComponent<engine::Image>()->color.a = 0.0f;
        return {side, pointer->AddComponent<engine::RectTransform>(), pointer, away};
    }
    // Switches the balloon on and plays its opening.
    void Open(::Balloon* balloon) {
        balloon->GetSceneObject()->SetActive(true);
        // Three frames of 0.02 give 0.06 seconds, enough to open and far below the one second
        // after which a closed hint is removed.
        runtime->StepFrames(3, 0.02f);
    }
    Heard Taken() { return std::exchange(heard, {}); }

    std::unique_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
    TutorialGameButton* desk = nullptr;
};

TEST_F(TutorialBalloonsTest, AHintBalloonNamesItsButtonAndTakesItsSideBesideTheAnchor) {
    struct Case {
        const char* label;
        int sides;
        TutorialBalloonSide side;
        const char* button;
        glm::vec2 at;
        bool animatorOn;
        const char* error;
    };
    // With several sides the balloon moves so that the chosen tip touches the anchor, which means
    // anchor minus tip. Top right: (10, 20) - (-1, -2) = (11, 22). Top left: (10, 20) - (3, -2) =
    // (7, 22). With one side, an unlisted side or an unknown button it stays at (0, 0), and the
    // unknown button also leaves the animator off.
    for (const Case& c :
         {Case{"one side", 1, TutorialBalloonSide::TopRight, "Desk", {0.0f, 0.0f}, true, nullptr},
          Case{"top right of two", 2, TutorialBalloonSide::TopRight, "Desk", {11.0f, 22.0f}, true, nullptr},
          Case{"top left of two", 2, TutorialBalloonSide::TopLeft, "Desk", {7.0f, 22.0f}, true, nullptr},
          Case{"a side not listed",
               2,
               TutorialBalloonSide::BottomLeft,
               "Desk",
               {0.0f, 0.0f},
               true,
               "Can't find this side BottomLeft"},
          Case{"a missing button",
               2,
               TutorialBalloonSide::TopRight,
               "Nobody",
               {0.0f, 0.0f},
               false,
               "Can't find button name = Nobody"}}) {
        SCOPED_TRACE(c.label);
        engine::LogCapture log;
        auto* balloon = Balloon<TutorialHintBalloon>();
        balloon->hintButtonName = c.button;
        balloon->Side = c.side;
        // Top right is always entry 0 and top left, if present, entry 1; the check for the
        // switched-off side depends on this order.
        balloon->sideInfo = {Side(*balloon, TutorialBalloonSide::TopRight, {-1.0f, -2.0f}, {1.0f, 1.0f})};
        if (c.sides == 2)
            balloon->sideInfo.push_back(
                Side(*balloon, TutorialBalloonSide::TopLeft, {3.0f, -2.0f}, {-1.0f, 1.0f}));
        Open(balloon);
        // Both events are raised even when no button has the name, so a listener can be handed a
        // name that leads nowhere.
        EXPECT_EQ(Taken(), (Heard{"opened", std::string("hint opened ") + c.button}));
        const glm::vec3 at = balloon->GetTransform()->GetPosition();
        EXPECT_FLOAT_EQ(at.x, c.at.x);
        EXPECT_FLOAT_EQ(at.y, c.at.y);
        EXPECT_EQ(animator->IsEnabled(), c.animatorOn);
        if (c.sides == 1) {
            EXPECT_TRUE(balloon->sideInfo[0].Go->ActiveSelf()) << "a single side stays shown";
        }
        if (c.side == TutorialBalloonSide::TopLeft) {
            EXPECT_FALSE(balloon->sideInfo[0].Go->ActiveSelf()) << "the other side is off";
        }
        if (c.error != nullptr)
            EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
        else
            EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        // Removed at once, so that no balloon from an earlier row is still running when the next
        // one opens.
        engine::DestroyImmediate(balloon->GetSceneObject());
    }
    // The mark set on the button is still there after the balloons that set it have been
    // destroyed.
    EXPECT_TRUE(desk->isRequested) << "the balloons named the tutorial button";
}

TEST_F(TutorialBalloonsTest, AnUnforcedCloseReportsAndRemovesTheBalloonASecondLaterButNotAServiceBalloon) {
    auto* hint = Balloon<TutorialHintBalloon>("Hint");
    Open(hint);
    Taken();
    // The balloon is going to be destroyed, and this reference can still be asked whether its
    // object is alive, which a plain pointer could not answer.
    engine::Ref<engine::SceneObject> hintObject = hint->GetSceneObject();
    // The trigger is cleared first, so that finding it set below can only be the work of Close.
    animator->ResetTrigger("Close");
    hint->Close(false);
    EXPECT_EQ(Taken(), (Heard{"closed", "overlay on"}));
    EXPECT_TRUE(animator->GetBool("Close"));
    // 45 frames of 0.02 are 0.9 seconds, just short of the delay; the ten after that bring it to
    // 1.1 seconds, just past it.
    runtime->StepFrames(45, 0.02f);
    EXPECT_TRUE(hintObject.IsAlive());
    runtime->StepFrames(10, 0.02f);
    EXPECT_FALSE(hintObject.IsAlive()) << "a second after the close";

    auto* forced = Balloon<TutorialHintBalloon>("Forced");
    Open(forced);
    Taken();
    forced->Close(true);
    // Two seconds, twice the delay after which the unforced close removed its balloon, and still
    // there is no event and no removal.
    runtime->StepFrames(100, 0.02f);
    EXPECT_EQ(Taken(), Heard{});
    EXPECT_TRUE(engine::IsAlive(forced)) << "a forced close only plays the close";

    auto* service = Balloon<TutorialServiceBalloon>("Service");
    Open(service);
    animator->ResetTrigger("Close");
    // The argument works the other way round here: a service balloon ignores the unforced close
    // and reacts only to the forced one.
    service->Close(false);
    EXPECT_FALSE(animator->GetBool("Close")) << "an unforced close leaves a service balloon open";
    service->Close(true);
    EXPECT_TRUE(animator->GetBool("Close"));
}

TEST_F(TutorialBalloonsTest, AMultiTextBalloonShowsATextPerClickThenClosesTheHint) {
    struct Case {
        std::vector<std::string> texts;
        Heard shown;  // the text after each click before the close
        int errors;
    };
    // The first text belongs to the opening, so three texts take two clicks to page through and a
    // third to close. With no texts the very first click closes, and one error is logged.
    for (const Case& c : {Case{{"a", "b", "c"}, {"b", "c"}, 0}, Case{{}, {}, 1}}) {
        SCOPED_TRACE(std::to_string(c.texts.size()) + " texts");
        engine::LogCapture log;
        auto* balloon = Balloon<TutorialMultiTextBalloon>();
        balloon->mutliHintBalloonTexts = c.texts;
        balloon->dialogText =
            engine::SceneObject::Create("Text", balloon->GetTransform())->AddComponent<engine::RichText>();
        balloon->clickButton =
            engine::SceneObject::Create("Tap", balloon->GetTransform())->AddComponent<engine::Button>();
        Open(balloon);
        Taken();
        for (const std::string& text : c.shown) {
            balloon->clickButton->onClick.Invoke();
            EXPECT_EQ(balloon->GetText(), text);
            // Turning to the next text is silent; events come only with the click after the last
            // one.
            EXPECT_EQ(Taken(), Heard{});
        }
        balloon->clickButton->onClick.Invoke();
        EXPECT_EQ(Taken(), (Heard{"close request", "skipped"}));
        EXPECT_EQ(log.Count(engine::LogType::Error, "Multi balloon getting 0 strings"), c.errors);
        engine::DestroyImmediate(balloon->GetSceneObject());
    }
}

TEST_F(TutorialBalloonsTest, TapAndQuestionBalloonsAnswerThroughTheTutorialEvents) {
    auto* tap = Balloon<TutorialTapBalloon>("Tap");
    tap->button = engine::SceneObject::Create("Area", tap->GetTransform())->AddComponent<engine::Button>();
    Open(tap);
    Taken();
    // One click is enough here, and it raises the same two events in the same order as the last
    // click of a multi-text balloon.
    tap->button->onClick.Invoke();
    EXPECT_EQ(Taken(), (Heard{"close request", "skipped"}));

    auto* question = Balloon<TutorialBalloon>("Question");
    // Switched on without stepping a frame, so "opened" has to be raised during activation itself.
    // The plain balloon names no button and raises no hint event.
    question->GetSceneObject()->SetActive(true);
    EXPECT_EQ(Taken(), Heard{"opened"});
    // Not set by the test, so this is the depth a balloon has by default.
    EXPECT_EQ(question->zPosition, BalloonZPosition::overCharacter);
    question->OnNoButtonPressed();
    // Answering no counts as skipping the dialog first and then reports that the tutorial was not
    // started.
    EXPECT_EQ(Taken(), (Heard{"skipped", "not started"}));
    question->Close();
    // The plain balloon turns the overlay on before it reports the close; the hint balloon does
    // these two in the opposite order.
    EXPECT_EQ(Taken(), (Heard{"overlay on", "closed"}));
}

}  // namespace
