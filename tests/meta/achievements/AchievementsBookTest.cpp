/*
 * Tests the achievements book: which two pages are open, how drags and tabs turn them, and how the
 * masks and overlays follow completion and the stored seen flags. Book() builds the page
 * templates, the definitions and the window, and opens the first double page. Tests then change
 * definitions or stored flags and reopen the pages, which take their state when they are opened.
 * Replaced pages leave and animators move on only when the runtime is stepped, so checks of turned
 * pages come after a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsBook.h"
#include "meta/achievements/AchievementsWindow.h"

namespace {

// One frame at 60 frames per second, so 60 steps make a second.
constexpr float kFrame = 1.0f / 60.0f;

// A book of `count` pages, each bound to a definition of 5 occurrences with its own completion; its
// overlays play `overlayStates` when given.
class AchievementsBookTest : public GameTestFixture {
protected:
    // Returns the viewer of a book that is already open. It appends to templates and definitions,
    // so it is meant for one call per test.
    AchievementsViewer* Book(int count, engine::AnimatorController* overlayStates = nullptr) {
        engine::SceneObject* holder = engine::SceneObject::Create("Templates");
        overlayTemplate = engine::SceneObject::Create("Overlay")->AddComponent<AchievementLockedOverlay>();
        overlayTemplate->GetTransform()->SetParent(holder->GetTransform());
        overlayTemplate->progessionText = overlayTemplate->GetSceneObject()->AddComponent<engine::Text>();
        overlayTemplate->fillImage = engine::SceneObject::Create("Fill")->AddComponent<engine::Image>();
        overlayTemplate->fillImage->GetTransform()->SetParent(overlayTemplate->GetTransform());
        if (overlayStates)
            overlayTemplate->GetSceneObject()->AddComponent<engine::Animator>()->runtimeAnimatorController =
                overlayStates;
        for (int i = 0; i < count; ++i) {
            auto definition = std::make_unique<Achievements::AchievementDefinition>();
            definition->SetName("Page" + std::to_string(i));
            definition->occurenceCount = 5;
            auto* page =
                engine::SceneObject::Create("Page" + std::to_string(i))->AddComponent<AchievementPage>();
            page->GetTransform()->SetParent(holder->GetTransform());
            // The page borrows the definition; the definitions vector owns it, and tests change
            // its Completion there.
            page->achievementDefinition = definition.get();
            templates.push_back(page);
            definitions.push_back(std::move(definition));
        }
        engine::SceneObject* window = engine::SceneObject::Create("Book");
        // Kept inactive until its fields are set, since the viewer opens its first pages on
        // activation and needs the templates, parents and masks by then.
        window->SetActive(false);
        window->AddComponent<AchievementsWindow>()->achievementLockedTemplate = overlayTemplate;
        left = engine::SceneObject::Create("Left")->GetTransform();
        right = engine::SceneObject::Create("Right")->GetTransform();
        left->SetParent(window->GetTransform());
        right->SetParent(window->GetTransform());
        auto* viewer = window->AddComponent<AchievementsViewer>();
        viewer->leftPageParent = left;
        viewer->rightPageParent = right;
        viewer->pages = templates;
        viewer->leftPageMask = engine::SceneObject::Create("LeftMask")->AddComponent<engine::Image>();
        viewer->rightPageMask = engine::SceneObject::Create("RightMask")->AddComponent<engine::Image>();
        // Added before the window is activated, so changes also holds the event of the book's own
        // opening.
        KTN::GameEventSystem::Events().achievementBookPageChange.DirectAddListener(
            [this](const int& page) { changes.push_back(page); });
        window->SetActive(true);
        return viewer;
    }
    // The page index shown under a side (replaced pages are gone at the end of a frame).
    static int Shown(engine::Transform* side) {
        for (engine::Transform* child : side->Children())
            if (auto* page = child->GetSceneObject()->GetComponent<AchievementPage>()) return page->pageIndex;
        return -1;
    }
    // The overlay of the page shown under a side.
    static AchievementLockedOverlay* Overlay(engine::Transform* side) {
        // Takes the first page found, so after a page turn it needs a stepped frame, or it could
        // find the page being replaced.
        for (engine::Transform* child : side->Children())
            if (auto* page = child->GetSceneObject()->GetComponent<AchievementPage>())
                return page->overlay.Get();
        return nullptr;
    }
    // Press and release are each followed by a step, so the book sees them in separate frames.
    // Height stays fixed, so only the horizontal distance matters.
    void Drag(float fromX, float toX) {
        engine::Input& input = runtime->GetInput();
        input.InjectPointerDown({fromX, 800.0f});
        runtime->Step(kFrame);
        input.InjectPointerUp({toX, 800.0f});
        runtime->Step(kFrame);
    }

    AchievementLockedOverlay* overlayTemplate = nullptr;
    std::vector<AchievementPage*> templates;
    std::vector<std::unique_ptr<Achievements::AchievementDefinition>> definitions;
    engine::Transform* left = nullptr;
    engine::Transform* right = nullptr;
    std::vector<int> changes;
};

}  // namespace

TEST_F(AchievementsBookTest, DoublePagesAreClampedToTheBook) {
    AchievementsViewer* viewer = Book(6);
    EXPECT_EQ(std::vector<int>({Shown(left), Shown(right)}), std::vector<int>({0, 1}));
    // A left index is even, so 5 falls back to 4, the last one in a book of 6.
    viewer->OpenPagesAtLeftIndex(5);
    runtime->Step(kFrame);
    EXPECT_EQ(std::vector<int>({Shown(left), Shown(right)}), std::vector<int>({4, 5}));
    viewer->OpenPagesAtLeftIndex(-3);
    runtime->Step(kFrame);
    EXPECT_EQ(std::vector<int>({Shown(left), Shown(right)}), std::vector<int>({0, 1}));
    KTN::GameEventSystem::Events().achievementBookButtonPressed.Invoke(9);
    EXPECT_EQ(viewer->currentLeftPageIndex, 4) << "a tab beyond the book opens the last double page";
    // The event carries the number of the double page, half the left index: 0 from Book() itself,
    // 4 / 2 = 2, then 0, and 2 again from the tab.
    EXPECT_EQ(changes, std::vector<int>({0, 2, 0, 2}));
}

TEST_F(AchievementsBookTest, OnlyADragBeyondTheThresholdTurnsThePage) {
    AchievementsViewer* viewer = Book(6);
    viewer->OpenPagesAtLeftIndex(2);
    Drag(500.0f, 700.0f);
    EXPECT_EQ(viewer->currentLeftPageIndex, 2) << "exactly the threshold";
    // The threshold is 200, so 201 to the left moves on one double page, from 2 to 4. The drags of
    // 201 to the right below go to 2, to 0, and then stay.
    Drag(700.0f, 499.0f);
    EXPECT_EQ(viewer->currentLeftPageIndex, 4);
    Drag(100.0f, 301.0f);
    Drag(100.0f, 301.0f);
    Drag(100.0f, 301.0f);
    EXPECT_EQ(viewer->currentLeftPageIndex, 0) << "to the right from the first double page stays on it";
}

TEST_F(AchievementsBookTest, AnIncompletePageShowsItsProgressAndTheSeenFlagOpensUnlocked) {
    Book(2);
    // 40 percent of 5 occurrences is 2, hence 2/5 in the text and 0.4 in the fill. Book() has
    // already opened the pages by now, so they are reopened below to show these values.
    definitions[0]->Completion = 40.0;
    definitions[1]->Completion = 100.000001;
    KTN::PlayerData::SaveInt("HasSeenAchievementPage_1", 1);
    auto* viewer = runtime->FindObject("Book")->GetComponent<AchievementsViewer>();
    viewer->OpenPagesAtLeftIndex(0);
    runtime->Step(kFrame);
    AchievementLockedOverlay* incomplete = Overlay(left);
    ASSERT_NE(incomplete, nullptr);
    EXPECT_EQ(incomplete->progessionText->text, "2/5");
    EXPECT_FLOAT_EQ(incomplete->fillImage->fillAmount(), 0.4f);
    EXPECT_EQ(incomplete->index, 0);
    EXPECT_NE(Overlay(right), nullptr);
}

TEST_F(AchievementsBookTest, AnOddNumberOfPagesIsReported) {
    // Captured before Book(), because the odd count is reported while the book is being set up.
    engine::LogCapture log;
    Book(5);
    EXPECT_EQ(log.Count(engine::LogType::Error, "The number of pages in thebook must be even !"), 1);
}

TEST_F(AchievementsBookTest, ACompletedUnseenPagePlaysItsUnlockOnceAndStoresItsSeenFlag) {
    AchievementsViewer* viewer = Book(2);
    // Nothing was complete when Book() opened the pages; reopening with this one complete and no
    // seen flag starts its unlock.
    definitions[0]->Completion = 100.000001;
    viewer->OpenPagesAtLeftIndex(0);
    EXPECT_FLOAT_EQ(viewer->leftPageMask->color.a, 0.5f) << "the lock shows at half alpha";
    EXPECT_FLOAT_EQ(viewer->rightPageMask->color.a, 0.5f);
    // One second in, the unlock is still running; the 150 further frames below bring the total to
    // 3.5 seconds, past its end. The overlays have no animator in this test, so the unlock gets
    // there without one.
    runtime->StepFrames(60, kFrame);
    EXPECT_EQ(KTN::PlayerData::LoadInt("HasSeenAchievementPage_0", 0), 0) << "not before the unlock's end";
    runtime->StepFrames(150, kFrame);
    EXPECT_EQ(KTN::PlayerData::LoadInt("HasSeenAchievementPage_0", 0), 1);
    EXPECT_FLOAT_EQ(viewer->leftPageMask->color.a, 0.0f);
    EXPECT_EQ(KTN::PlayerData::LoadInt("HasSeenAchievementPage_1", 0), 0)
        << "an incomplete page stays locked";

    // The flag stored above makes this a seen page, so its mask object is switched off rather than
    // shown at half alpha.
    viewer->OpenPagesAtLeftIndex(0);
    EXPECT_FALSE(viewer->leftPageMask->GetSceneObject()->ActiveSelf())
        << "a seen page opens without its lock";
}

// The overlays' animator: the icon, and the open description, reached by "open" and left by "close".
TEST_F(AchievementsBookTest, OpeningOneDescriptionClosesTheOtherOne) {
    // The overlays' animators borrow this local controller, so it has to last through the steps
    // below.
    engine::AnimatorController controller;
    // Five triggers are declared, but only open and close have transitions, so the others leave an
    // overlay in its icon state.
    for (const char* trigger : {"start_locked", "start_unlocked", "unlock", "open", "close"}) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = trigger;
        parameter.type = engine::AnimatorControllerParameterType::Trigger;
        controller.parameters.push_back(parameter);
    }
    auto& layer = controller.layers.emplace_back();
    // Each tuple is a state and its one way out; the icon state is listed first, and both overlays
    // are expected to start in it.
    for (auto [from, to, trigger] :
         {std::tuple{"LockedAnimationPopup_Icon", "LockedAnimationPopup_Reopen", "open"},
          std::tuple{"LockedAnimationPopup_Reopen", "LockedAnimationPopup_Icon", "close"}}) {
        auto& state = layer.states.emplace_back();
        state.name = from;
        auto& transition = state.transitions.emplace_back();
        transition.destinationState = to;
        transition.conditions.push_back({engine::AnimatorConditionMode::If, trigger});
    }
    Book(2, &controller);
    runtime->Step(kFrame);
    AchievementLockedOverlay* first = Overlay(left);
    AchievementLockedOverlay* second = Overlay(right);
    ASSERT_TRUE(first && second);
    auto state = [](const AchievementLockedOverlay* overlay) {
        const engine::AnimatorStateInfo info =
            overlay->GetSceneObject()->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
        return info.IsName("LockedAnimationPopup_Reopen") ? "open"
               : info.IsName("LockedAnimationPopup_Icon") ? "icon"
                                                          : "other";
    };
    ASSERT_EQ(std::string(state(first)) + " " + state(second), "icon icon");

    // A press shows in the animator's state after the next step, so each press is followed by one.
    first->OnButtonPressed();
    runtime->Step(kFrame);
    EXPECT_EQ(std::string(state(first)) + " " + state(second), "open icon");
    second->OnButtonPressed();
    runtime->Step(kFrame);
    EXPECT_EQ(std::string(state(first)) + " " + state(second), "icon open") << "the other one closes";
    second->OnButtonPressed();
    runtime->Step(kFrame);
    EXPECT_EQ(std::string(state(first)) + " " + state(second), "icon icon")
        << "a second press closes its own";
}
