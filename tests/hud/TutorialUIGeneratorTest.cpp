/*
 * Checks the tutorial's copy of the game interface: when it is built, what is stripped from it,
 * when it shows and which layout is chosen. The fixture hands the generator its meter and counter
 * templates directly and the bar through the application parameters. Tests then invoke game events
 * and look at the generator's children or its canvas group. A test that builds the copy first
 * places a cinematics holder, whose flag decides whether the level's ready event builds anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../stations/StationsFixture.h"
#include "app/data/ApplicationParameters.h"
#include "app/data/LevelBalancing.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "hud/CurrencyCounter.h"
#include "hud/GameBarUI.h"
#include "hud/SMCMeter.h"
#include "hud/ScreenRatio.h"
#include "hud/TutorialUIGenerator.h"
#include "level/LevelComposition.h"
#include "stations/Tray.h"
#include "story/cinematics/CinematicsHolder.h"

namespace {

// Inactive templates of a top bar (animated, with a tray of a slot template), a likes meter and a money
// counter; the one supported screen ratio uses that bar. The level's tray has five slots. A live tray
// stands in the scene, as the level's interface has one.
class TutorialUIGeneratorTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        auto application = std::make_unique<ApplicationParameters>();
        engine::SceneObject* templates = engine::SceneObject::Create("Templates");
        // Switched off before anything is put under it, so the template components do not come to
        // life; a live template tray could take the place of the scene's own.
        templates->SetActive(false);
        engine::SceneObject* barObject = engine::SceneObject::Create("GameBar", templates->GetTransform());
        barObject->AddComponent<engine::Animator>();
        bar = barObject->AddComponent<GameBarUI>();
        engine::SceneObject* trayObject = engine::SceneObject::Create("Tray", barObject->GetTransform());
        auto* tray = trayObject->AddComponent<Tray>();
        // The slots parent is the tray's first child and the tray the bar's first child; the slot
        // count below reaches it by these positions.
        tray->slotsParent = engine::SceneObject::Create("Slots", trayObject->GetTransform())
                                ->AddComponent<engine::RectTransform>();
        // Kept outside the slots parent, so the template itself is not counted as a slot.
        tray->slotTemplate = engine::SceneObject::Create("Slot", templates->GetTransform());
        meter = engine::SceneObject::Create("Meter", templates->GetTransform())->AddComponent<SMCMeter>();
        counter = engine::SceneObject::Create("Counter", templates->GetTransform())
                      ->AddComponent<CurrencyCounter>();
        ApplicationParameters::sScreenRatio ratio;
        ratio.width = 9;
        ratio.height = 16;
        ratio.barTemplate = bar;
        application->supportedRatios = {ratio};
        runtime->GetResources().Add("Parameters/ApplicationParameters", std::move(application));

        liveTray = engine::SceneObject::Create("LiveTray")->AddComponent<Tray>();
        balancing.traySize = 5;
        // The composition only points to the balancing, so both are fixture members and outlive
        // the events that pass them on.
        composition.balancing = &balancing;
        engine::SceneObject* object = engine::SceneObject::Create("TutorialUI");
        // Held inactive until both templates are set, so the generator does not start without
        // them.
        object->SetActive(false);
        group = object->AddComponent<engine::CanvasGroup>();
        generator = object->AddComponent<TutorialUIGenerator>();
        generator->smcMeterTemplate = meter;
        generator->currencyCounterTemplate = counter;
        object->SetActive(true);
    }
    void WithIntroTutorial(bool tutorial) {
        engine::SceneObject::Create("Cinematics")->AddComponent<CinematicsHolder>()->introTutorial = tutorial;
    }
    // Searches direct children only and returns null if none has the name. The bar's copy is
    // called "Panel", while the others keep their template's name with "(Clone)" added.
    engine::Transform* Copy(const std::string& name) const {
        for (engine::Transform* child : generator->GetTransform()->Children())
            if (child->GetSceneObject()->GetName() == name) return child;
        return nullptr;
    }

    GameBarUI* bar = nullptr;
    SMCMeter* meter = nullptr;
    CurrencyCounter* counter = nullptr;
    Tray* liveTray = nullptr;
    LevelBalancing balancing;
    LevelComposition composition;
    engine::CanvasGroup* group = nullptr;
    TutorialUIGenerator* generator = nullptr;
};

TEST_F(TutorialUIGeneratorTest, ALevelWithoutIntroTutorialBuildsNothing) {
    WithIntroTutorial(false);
    events().levelReady.Invoke(&composition);
    EXPECT_TRUE(generator->GetTransform()->Children().empty());
}

TEST_F(TutorialUIGeneratorTest, TheCopyIsLifelessAndHasTheLevelsTraySlots) {
    WithIntroTutorial(true);
    struct Case {
        int overrideTraySize;
        size_t slots;
    };
    // An override above 0 wins over the level's tray size, so 3 gives three slots; 0 leaves the
    // level's five.
    for (const Case& c : {Case{3, 3}, Case{0, 5}}) {
        SCOPED_TRACE("OverrideTraySize " + std::to_string(c.overrideTraySize));
        GameParameters::Instance()->OverrideTraySize = c.overrideTraySize;
        // No frame is stepped afterwards: the copy has to be complete, with its components already
        // removed, when the event returns.
        events().levelReady.Invoke(&composition);
        engine::Transform* panel = Copy("Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetSceneObject()->GetComponent<GameBarUI>(), nullptr);
        EXPECT_EQ(panel->GetSceneObject()->GetComponent<engine::Animator>(), nullptr);
        EXPECT_EQ(panel->GetSceneObject()->GetComponentInChildren<Tray>(true), nullptr);
        // Panel, then tray, then slots parent.
        EXPECT_EQ(panel->GetChild(0)->GetChild(0)->Children().size(), c.slots);
        ASSERT_NE(Copy("Meter(Clone)"), nullptr);
        // The meter's component stays on its copy but is disabled, whereas the counter's is
        // removed altogether.
        EXPECT_FALSE(Copy("Meter(Clone)")->GetSceneObject()->GetComponent<SMCMeter>()->IsEnabled());
        ASSERT_NE(Copy("Counter(Clone)"), nullptr);
        EXPECT_EQ(Copy("Counter(Clone)")->GetSceneObject()->GetComponent<CurrencyCounter>(), nullptr);
        EXPECT_EQ(Tray::Instance(), liveTray) << "the copy's tray never took the live one's place";
        // Walks a copy of the child list, because destroying a child changes the original. The
        // clearing is needed so that the next case finds its own "Panel" and not this one's.
        for (engine::Transform* child :
             std::vector<engine::Transform*>(generator->GetTransform()->Children()))
            engine::DestroyImmediate(child->GetSceneObject());
    }
}

TEST_F(TutorialUIGeneratorTest, TheCopyShowsFromTheTutorialToTheShift) {
    // Neither of the expected values, so both events must really write the alpha.
    group->alpha = 0.5f;
    events().tutorialStarted.Invoke();
    EXPECT_EQ(group->alpha, 1.0f);
    events().startOfShift.Invoke(&composition);
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(TutorialUIGeneratorTest, TheResolutionCheckerShowsTheLayoutOfTheScreensRatio) {
    for (bool horizontal : {true, false}) {
        // Set before the activation below, since the checker chooses its layout then and no frame
        // follows.
        ScreenRatio::CurrentRatio().horizontalTutorialUI = horizontal;
        engine::SceneObject* object = engine::SceneObject::Create("Layouts");
        object->SetActive(false);
        auto* checker = object->AddComponent<TutorialUIResolutionChecker>();
        // Both layouts start active, so the checker has to switch the unwanted one off.
        checker->horozintalUI = engine::SceneObject::Create("Horizontal");
        checker->verticalUI = engine::SceneObject::Create("Vertical");
        object->SetActive(true);
        EXPECT_EQ(checker->horozintalUI->ActiveSelf(), horizontal);
        EXPECT_EQ(checker->verticalUI->ActiveSelf(), !horizontal);
    }
}

}  // namespace
