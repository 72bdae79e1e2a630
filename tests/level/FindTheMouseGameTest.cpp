/*
 * Plays simulated shifts and checks when the mouse comes out, what a find does and what keeps the
 * mouse in. Mouse() builds the nests and the mouse and raises levelLoaded. A test of the schedule
 * then adjusts the appearances, raises the start of the shift and moves the level clock on with
 * UntilLevelTime or PlayShift. The outcome is read from the mouse's fields, from `raised`, from
 * the animator's triggers and from PlayerData.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ui/Pointable.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatMessages.h"
#include "level/CarlsNests.h"
#include "level/FindTheMouseGame.h"
#include "objectives/ObjectiveFixture.h"

namespace {

// A mouse with an animator that knows its three triggers, two nests, and a schedule without random
// shift over a 20 s shift of the level "Lobby_1"; `raised` logs the mouse's events in order.
class FindTheMouseGameTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        balancing.SetName("Lobby_1");
        balancing.serviceDuration = 20000;
        mouseController = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"Show", "Hide", "Found"}) {
            engine::AnimatorControllerParameter parameter;
            parameter.name = trigger;
            parameter.type = engine::AnimatorControllerParameterType::Trigger;
            mouseController->parameters.push_back(parameter);
        }
        mouseController->layers.emplace_back();
        // The single state gets no transitions that could use up a trigger, so a test can read a
        // trigger back with GetBool after it was set.
        mouseController->layers.back().states.emplace_back().name = "Idle";
        KTN::EventHolder& events = Events();
        events.mouseFound.AddListener(
            KTN::Listener::Of([this](FindTheMouseGame* const&) { raised.push_back("mouseFound"); }), &raised);
        events.mouseFoundAchievement.AddListener(
            KTN::Listener::Of([this] { raised.push_back("mouseFoundAchievement"); }), &raised);
    }
    // Nest i stands at x = 10 * (i + 1), so two nests are at 10 and 20, while the mouse itself
    // starts at -1; the x position alone tells where it shows. With a count of 0 no CarlsNests is
    // created and `nests` keeps its old value.
    FindTheMouseGame* Mouse(int nestCount = 2) {
        if (nestCount > 0) {
            nests = engine::SceneObject::Create("Nests")->AddComponent<CarlsNests>();
            for (int i = 0; i < nestCount; ++i) {
                engine::SceneObject* point = engine::SceneObject::Create("Nest" + std::to_string(i));
                point->GetTransform()->SetPosition({10.0f * static_cast<float>(i + 1), 5.0f, 0.0f});
                nests->nests.push_back({point->GetTransform(), 0.5f});
            }
        }
        engine::SceneObject* object = engine::SceneObject::Create("Mouse");
        // The object stays inactive until its animator and appearances are set, so the mouse is
        // first enabled with its full setup.
        object->SetActive(false);
        object->GetTransform()->SetPosition({-1.0f, -2.0f, 0.0f});
        animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = mouseController.get();
        auto* mouse = object->AddComponent<FindTheMouseGame>();
        mouse->appearances.appearanceDuration = 1000;
        mouse->appearances.appearanceRandomTimeShift = 0;
        object->SetActive(true);
        Events().levelLoaded.Invoke(&composition);
        return mouse;
    }
    // Plays the shift to its end, tapping the mouse each time it is out when `tap` is set; the number of
    // times it came out.
    int PlayShift(FindTheMouseGame* mouse, bool tap) {
        int shows = 0;
        bool out = false;
        // The level clock ends the loop; the step limit is there only so that a clock standing
        // still cannot hang the test. A 20000 ms shift takes about 200 steps of 100 ms.
        for (int i = 0; i < 100000 && LevelClock::levelTime() < balancing.serviceDuration; ++i) {
            runtime->Step(0.1f);
            if (!mouse->hidden && !out) ++shows;
            // Taken before the tap, so a show counts once however many steps it lasts, and a mouse
            // hidden by the tap must be seen hidden in a later step before another show counts.
            out = !mouse->hidden;
            if (out && tap) mouse->Found();
        }
        return shows;
    }

    std::unique_ptr<engine::AnimatorController> mouseController;
    engine::Animator* animator = nullptr;
    CarlsNests* nests = nullptr;
};

TEST_F(FindTheMouseGameTest, TheScheduleHasAtLeastTheLevelsFindsAndEndsWithTheLastFind) {
    struct Case {
        int frogsAmount, appearanceCount;
        bool tap;
        int shows, finds;
    };
    // Tapped, the schedule ends with the second find although three appearances were set.
    // Untapped, it plays the three. With four finds and three appearances the count is raised to
    // max(4, 3) = 4, so that the four finds are possible.
    for (const Case& c : {Case{2, 3, true, 2, 2}, Case{2, 3, false, 3, 0}, Case{4, 3, true, 4, 4}}) {
        SCOPED_TRACE(std::to_string(c.frogsAmount) + " finds, " + std::to_string(c.appearanceCount) +
                     " appearances" + (c.tap ? ", tapped" : ""));
        // The case before left the clock at the end of its shift, where PlayShift would return at
        // once.
        LevelClock::levelTime(0);
        raised.clear();
        balancing.frogsAmount = c.frogsAmount;
        FindTheMouseGame* mouse = Mouse();
        // Set after levelLoaded but before the start of the shift, so the schedule must take the
        // larger of the two numbers no earlier than the start.
        mouse->appearances.appearanceCount = c.appearanceCount;
        StartOfShift();
        EXPECT_EQ(PlayShift(mouse, c.tap), c.shows);
        EXPECT_EQ(mouse->foundTimes, c.finds);
        EXPECT_EQ(mouse->found, c.tap);
        EXPECT_EQ(mouse->appearances.appearanceCount, std::max(c.frogsAmount, c.appearanceCount));
        // A find raises two events, mouseFound and mouseFoundAchievement.
        EXPECT_EQ(static_cast<int>(raised.size()), 2 * c.finds);
        // The next case builds its own mouse and nests; leftovers would listen to the same events.
        engine::DestroyImmediate(mouse->GetSceneObject());
        engine::DestroyImmediate(nests->GetSceneObject());
    }
}

TEST_F(FindTheMouseGameTest, AFindIsScoredStoredWhenBetterAndHidesTheMouse) {
    balancing.frogsAmount = 3;
    FindTheMouseGame* mouse = Mouse();
    // The key ends in the balancing's name from SetUp. With 1 stored, the first find only ties and
    // the second is the first to be written.
    KTN::PlayerData::SaveInt("BalanceFrog_Lobby_1", 1);
    StartOfShift();
    // The finds are made at 5000, 10000 and 15000 ms, the quarter points of the 20000 ms shift.
    UntilLevelTime(5000);
    ASSERT_FALSE(mouse->hidden);
    const glm::vec3 at = mouse->GetTransform()->GetPosition();
    // Either nest is accepted, since the test does not fix which one is chosen; currentNest must
    // name the one the mouse stands at.
    EXPECT_TRUE(at.x == 10.0f || at.x == 20.0f) << "the mouse shows at a nest";
    EXPECT_EQ(mouse->currentNest.Point.Get()->GetPosition().x, at.x);
    mouse->Found();
    EXPECT_EQ(raised, (std::vector<std::string>{"mouseFound", "mouseFoundAchievement"}));
    EXPECT_TRUE(mouse->hidden);
    EXPECT_TRUE(animator->GetBool("Found"));
    EXPECT_EQ(KTN::PlayerData::LoadInt("BalanceFrog_Lobby_1", 0), 1) << "one find ties the stored best";
    UntilLevelTime(10000);
    mouse->Found();
    EXPECT_EQ(KTN::PlayerData::LoadInt("BalanceFrog_Lobby_1", 0), 2);

    KTN::PlayerData::SaveInt("BalanceFrog_Lobby_1", 3);
    UntilLevelTime(15000);
    mouse->Found();
    EXPECT_EQ(mouse->foundTimes, 3);
    EXPECT_EQ(KTN::PlayerData::LoadInt("BalanceFrog_Lobby_1", 0), 3) << "a better stored best stays";
    EXPECT_TRUE(mouse->found);
    mouse->Found();
    EXPECT_EQ(mouse->foundTimes, 3) << "no find counts once all are found";
}

// A click on the mouse's hit area is a find only while the mouse is out; enabling it again binds it once.
TEST_F(FindTheMouseGameTest, AClickOnTheHitAreaFindsTheMouseOnlyWhileItIsOut) {
    balancing.frogsAmount = 3;
    FindTheMouseGame* mouse = Mouse();
    auto* hitArea = mouse->GetSceneObject()->AddComponent<KTN::Pointable>();
    mouse->pointable = hitArea;
    // The hit area was assigned after the mouse had been enabled, so the object is switched off
    // and on to bind it. The second round would leave two bindings if disabling did not remove the
    // first.
    mouse->GetSceneObject()->SetActive(false);
    mouse->GetSceneObject()->SetActive(true);
    mouse->GetSceneObject()->SetActive(false);
    mouse->GetSceneObject()->SetActive(true);
    Events().levelLoaded.Invoke(&composition);
    StartOfShift();
    ASSERT_TRUE(mouse->hidden);
    hitArea->OnPointerClicked.Invoke();
    EXPECT_EQ(mouse->foundTimes, 0) << "a hidden mouse is not found";
    UntilLevelTime(5000);
    ASSERT_FALSE(mouse->hidden);
    hitArea->OnPointerClicked.Invoke();
    EXPECT_EQ(mouse->foundTimes, 1) << "one binding: one find a click";
    hitArea->OnPointerClicked.Invoke();
    EXPECT_EQ(mouse->foundTimes, 1) << "the found mouse hides";
}

TEST_F(FindTheMouseGameTest, HidingAHiddenMouseSetsNoTrigger) {
    FindTheMouseGame* mouse = Mouse();
    ASSERT_TRUE(mouse->hidden);
    // Clears what the setup may have left, so that a set trigger can only come from the Hide()
    // below.
    animator->ResetTrigger("Hide");
    mouse->Hide();
    EXPECT_FALSE(animator->GetBool("Hide"));
    mouse->Show();
    mouse->Hide();
    EXPECT_TRUE(animator->GetBool("Hide"));
}

TEST_F(FindTheMouseGameTest, TheTutorialEndingBeforeTheShiftOfTheTutorialLevelKeepsTheMouseIn) {
    struct Case {
        bool tutorialLevel;
        int shows;
    };
    LevelBalancing other;
    for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.tutorialLevel ? "the tutorial level" : "another level");
        LevelClock::levelTime(0);
        // The levels are told apart by the balancing the parameters point to: the shift's own
        // makes this the tutorial level, `other` does not.
        parameters->MouseTutorLevel = c.tutorialLevel ? &balancing : &other;
        FindTheMouseGame* mouse = Mouse();
        mouse->appearances.appearanceCount = 1;
        // Must come before the start of the shift, as the case under test is a tutorial that ends
        // first.
        Events().tutorialFinished.Invoke();
        StartOfShift();
        EXPECT_EQ(PlayShift(mouse, false), c.shows);
        engine::DestroyImmediate(mouse->GetSceneObject());
        engine::DestroyImmediate(nests->GetSceneObject());
    }
}

TEST_F(FindTheMouseGameTest, WithoutNestsTheMouseShowsWhereItStands) {
    engine::LogCapture log;
    FindTheMouseGame* mouse = Mouse(0);
    // A nests component with an empty list, set by hand because Mouse(0) creates none.
    auto* empty = engine::SceneObject::Create("Nests")->AddComponent<CarlsNests>();
    mouse->carlsNests = empty;
    mouse->Show();
    EXPECT_FALSE(mouse->hidden);
    EXPECT_FLOAT_EQ(mouse->GetTransform()->GetPosition().x, -1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "nests is empty"), 1);
}

#if GAME_DEVELOPMENT
TEST_F(FindTheMouseGameTest, TheCheatShowsTheMouseForOneAppearanceOrSaysThereIsNone) {
    // Called before a mouse exists, so the cheat has only its message to give.
    FindTheMouseGame::ShowMouse();
    ASSERT_FALSE(CheatMessages::Messages().empty());
    EXPECT_NE(CheatMessages::Messages().back().text.find("No active mouse found"), std::string::npos);

    balancing.frogsAmount = 2;
    FindTheMouseGame* mouse = Mouse();
    StartOfShift();
    FindTheMouseGame::ShowMouse();
    EXPECT_FALSE(mouse->hidden);
    // The cheat counts a find yet leaves the mouse out, unlike Found(), which hides it.
    EXPECT_EQ(mouse->foundTimes, 1);
    // The appearance lasts 1000 ms; the extra 100 ms leave room for one more step.
    UntilLevelTime(LevelClock::levelTime() + 1100);
    EXPECT_TRUE(mouse->hidden);
    EXPECT_EQ(PlayShift(mouse, false), 0) << "the cheat stopped the schedule";
}
#endif

}  // namespace
