/*
 * Opens, advances and closes tutorial balloons and checks what they switch on and when the owner's
 * action runs. Make builds a balloon with its parts, Init opens it with the action, and Close ends
 * it. The plain balloon runs the action from its button, whereas the multi-text one runs it from
 * NextText once its texts are used up. That balloon fades between two text fields, so the tests
 * step frames and judge the shown text by opacity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "GameTestFixture.h"
#include "app/ui/SpotHighlight.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "level/hints/UITutorialBalloon.h"

namespace {

class UITutorialBalloonTest : public GameTestFixture {
protected:
    // A balloon of type T on a new object: its balloon object (inactive), a blocker, a button and an
    // animator whose controller knows "Open" and "Close"; multi-text balloons get their two text fields.
    template <class T>
    T* Make(bool withGo = true) {
        engine::SceneObject* root = engine::SceneObject::Create("Tutorial");
        auto* balloon = root->AddComponent<T>();
        // Without this object `go` stays unset, the case in which Init and Close are expected to
        // leave everything alone.
        if (withGo) {
            balloon->go = engine::SceneObject::Create("Balloon", root->GetTransform());
            balloon->go->SetActive(false);
        }
        // Starts switched off, so finding it active after Init shows that the balloon did it.
        balloon->blocker = engine::SceneObject::Create("Blocker", root->GetTransform());
        balloon->blocker->SetActive(false);
        balloon->ClickButton =
            engine::SceneObject::Create("Button", root->GetTransform())->AddComponent<engine::Button>();
        controller = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"Open", "Close"}) {
            engine::AnimatorControllerParameter parameter;
            parameter.name = trigger;
            parameter.type = engine::AnimatorControllerParameterType::Trigger;
            controller->parameters.push_back(parameter);
        }
        // The one state has no transitions that could use up a trigger, so a trigger that was set
        // can still be read afterwards.
        controller->layers.emplace_back();
        controller->layers.back().states.emplace_back().name = "Idle";
        balloon->animator = root->AddComponent<engine::Animator>();
        balloon->animator->runtimeAnimatorController = controller.get();
        // Decided at compile time, because the plain balloon type has no text fields and the
        // branch would not compile for it.
        if constexpr (std::is_same_v<T, UITutorialMultiTextBalloon>) {
            balloon->lowerHintTextfield =
                engine::SceneObject::Create("Lower", root->GetTransform())->AddComponent<engine::Text>();
            balloon->upperHintTextfield =
                engine::SceneObject::Create("Upper", root->GetTransform())->AddComponent<engine::Text>();
            // Gives the lower field a known text and makes the upper one transparent, so Shown
            // returns "before" until a hint replaces it.
            balloon->lowerHintTextfield->text = "before";
            balloon->upperHintTextfield->color.a = 0.0f;
        }
        return balloon;
    }
    static bool Trigger(UITutorialBalloon* balloon, const char* name) {
        return balloon->animator->GetBool(name);
    }
    // The text the balloon shows: the opaque one of its two fields.
    static std::string Shown(UITutorialMultiTextBalloon* balloon) {
        const engine::TextGraphic* lower = balloon->lowerHintTextfield.Get();
        const engine::TextGraphic* upper = balloon->upperHintTextfield.Get();
        // With equal opacity the lower field counts as the shown one.
        return lower->color.a >= upper->color.a ? lower->text : upper->text;
    }
    // Frames of 0.02 s: 12 of them are 0.24 s and 27 are 0.54 s, just before the middle and just
    // past the end of a fade of half a second.
    void Frames(int count) { runtime->StepFrames(count, 0.02f); }

    std::unique_ptr<engine::AnimatorController> controller;
    int closed = 0;
};

TEST_F(UITutorialBalloonTest, OpensWithItsBlockerAndHandsItsButtonToTheOwner) {
    UITutorialBalloon* balloon = Make<UITutorialBalloon>();
    balloon->Init([this] { ++closed; });
    EXPECT_TRUE(balloon->go->ActiveSelf());
    EXPECT_TRUE(balloon->blocker->ActiveSelf());
    EXPECT_TRUE(Trigger(balloon, "Open"));
    balloon->ClickButton->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    balloon->Close();
    EXPECT_TRUE(Trigger(balloon, "Close"));
    EXPECT_FALSE(balloon->blocker->ActiveSelf());
    EXPECT_TRUE(balloon->go->ActiveSelf()) << "left to the closing animation";
}

TEST_F(UITutorialBalloonTest, ItsSpotlightShowsWhileOpenWithTheHoleWhereItIs) {
    UITutorialBalloon* balloon = Make<UITutorialBalloon>();
    engine::SceneObject* spotObject = engine::SceneObject::Create("Spot", balloon->GetTransform());
    spotObject->AddComponent<engine::RectTransform>();
    spotObject->SetActive(false);
    auto* spot = spotObject->AddComponent<SpotHighlight>();
    engine::SceneObject* hole = engine::SceneObject::Create("Hole", spotObject->GetTransform());
    spot->pinHole = hole->AddComponent<engine::RectTransform>();
    // Size and place are set before Init, which is expected to record the size as the default and
    // to leave the hole where it is.
    spot->pinHole->sizeDelta = {120, 60};
    spot->pinHole->SetAnchoredPosition({30, 40});
    balloon->spotHighlight = spot;
    balloon->Init();
    EXPECT_TRUE(spotObject->ActiveSelf());
    EXPECT_EQ(spot->pinHoleDefaultSize, glm::vec2(120, 60));
    EXPECT_EQ(spot->pinHole->anchoredPosition(), glm::vec2(30, 40));
    balloon->Close();
    EXPECT_FALSE(spotObject->ActiveSelf());
}

TEST_F(UITutorialBalloonTest, WithoutItsBalloonObjectInitAndCloseDoNothing) {
    UITutorialBalloon* plain = Make<UITutorialBalloon>(false);
    UITutorialBalloon* multi = Make<UITutorialMultiTextBalloon>(false);
    for (UITutorialBalloon* balloon : {plain, multi}) {
        balloon->Init();
        EXPECT_FALSE(balloon->blocker->ActiveSelf());
        EXPECT_FALSE(Trigger(balloon, "Open"));
        // Switched on by hand, as Init left it off; otherwise a Close that does nothing would look
        // the same as one that hides the blocker.
        balloon->blocker->SetActive(true);
        balloon->Close();
        EXPECT_TRUE(balloon->blocker->ActiveSelf());
        EXPECT_FALSE(Trigger(balloon, "Close"));
    }
}

TEST_F(UITutorialBalloonTest, OneKeyKeepsTheTextAndTheFirstNextTextCloses) {
    UITutorialMultiTextBalloon* balloon = Make<UITutorialMultiTextBalloon>();
    // A single key is not put on screen: the field keeps its old text and the balloon does not
    // count as multi-text.
    balloon->hints = {"only"};
    balloon->Init([this] { ++closed; });
    EXPECT_EQ(Shown(balloon), "before");
    EXPECT_FALSE(balloon->isMultiText);
    balloon->ClickButton->onClick.Invoke();
    EXPECT_EQ(closed, 0) << "the action is not the button's";
    balloon->NextText();
    EXPECT_EQ(closed, 1);
}

TEST_F(UITutorialBalloonTest, ThreeKeysShowInTurnWithACrossFadeThenTheActionRuns) {
    UITutorialMultiTextBalloon* balloon = Make<UITutorialMultiTextBalloon>();
    balloon->hints = {"first", "second", "third"};
    balloon->Init([this] { ++closed; });
    EXPECT_EQ(Shown(balloon), "first");
    for (const char* next : {"second", "third"}) {
        SCOPED_TRACE(next);
        // Starts the fade and sets blocked, which has to hold after 0.24 s and be gone after 0.54
        // s. By then the new text must be in the lower field, ready for the next round.
        balloon->NextText();
        EXPECT_TRUE(balloon->blocked);
        Frames(12);
        EXPECT_TRUE(balloon->blocked) << "half a second of fade";
        Frames(15);
        EXPECT_FALSE(balloon->blocked);
        EXPECT_EQ(balloon->lowerHintTextfield->text, next) << "the field showing the text is the lower one";
        EXPECT_EQ(Shown(balloon), next);
        EXPECT_EQ(closed, 0);
    }
    // No text is left to show after the third, so the next call runs the action instead of fading.
    EXPECT_FALSE(balloon->isMultiText);
    balloon->NextText();
    EXPECT_EQ(closed, 1);
}

TEST_F(UITutorialBalloonTest, NextTextDuringAFadeRunsTheAction) {
    UITutorialMultiTextBalloon* balloon = Make<UITutorialMultiTextBalloon>();
    balloon->hints = {"first", "second", "third"};
    balloon->Init([this] { ++closed; });
    balloon->NextText();
    // Just 0.04 s, so the first fade is still running when NextText is called again.
    Frames(2);
    balloon->NextText();
    EXPECT_EQ(closed, 1);
    // Texts leave the list once they are used: "first" went at Init and "second" with the first
    // NextText, while the call during the fade took none.
    EXPECT_EQ(balloon->hints, (std::vector<std::string>{"third"}));
}

}  // namespace
