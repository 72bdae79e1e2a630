/*
 * Plays the clipboard minigame, in which pages of check boxes lie in a stack and a slider takes
 * away the page on top. Ticking all boxes of currentPage shows the slider; its endCallback brings
 * up the next page, or ends the play on the last one. TickPage and Swipe carry a play through
 * these steps by calling the listeners directly. Tests that need other pages or a faulty setup
 * change the preset or the window template before Play, since the start lays out the pages from
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/CheckIn/CheckInNode.h"
#include "minigames/Clipboard/ClipboardMinigameWindow.h"
#include "minigames/DeskWindows.h"
#include "minigames/core/MinigameSlider.h"

using desktest::kFrame;

namespace {

// A clipboard of pages of three sign places, five check box positions at x = 10, 20, ..., 50, the slider
// and the pen; the preset has pages of 3 and 2 boxes.
class ClipboardTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        made = desktest::MakeClipboard(*runtime);
    }
    // Null means that no window is open three frames after Run, which is how the tests of a
    // refused start see it.
    ClipboardMinigameWindow* Play(Customer* customer = nullptr) {
        made.game->Run(customer, false, false);
        runtime->StepFrames(3, kFrame);
        return runtime->FindObjectOfType<ClipboardMinigameWindow>();
    }
    // Ticks every box of the page on top and waits for the slider.
    void TickPage(ClipboardMinigameWindow* open) {
        // The boxes are ticked within one frame; the 11 frames after that, 0.55 s, give the slider
        // time to appear.
        for (CheckInNode* node : open->currentPage.Nodes) node->Button->onClick.Invoke();
        runtime->StepFrames(11, kFrame);
    }
    // Calls the slider's end callback in place of a drag, after checking that the slider is shown
    // and has a callback set.
    void Swipe(ClipboardMinigameWindow* open) {
        ASSERT_TRUE(open->sliderGo->ActiveSelf());
        ASSERT_TRUE(open->slider->endCallback);
        open->slider->endCallback();
        runtime->StepFrames(11, kFrame);
    }

    desktest::Made<ClipboardMinigameWindow, ClipboardMinigamePreset> made;
};

TEST_F(ClipboardTest, PagesTakeTheirBoxPositionsInTurnAndHideTheirUnusedPlaces) {
    ClipboardMinigameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->papers.size(), 2u);
    std::vector<float> boxes;
    // Walking the pages and then their nodes follows the order in which positions are dealt out:
    // 10, 20 and 30 go to the first page, 40 and 50 to the second.
    for (const auto& page : open->papers)
        for (CheckInNode* node : page.Nodes)
            boxes.push_back(node->CheckBoxRect->GetTransform()->GetPosition().x -
                            open->GetTransform()->GetPosition().x);
    EXPECT_EQ(boxes, (std::vector<float>{10, 20, 30, 40, 50}));
    ClipboardList* second = open->papers[1].List;
    EXPECT_TRUE(second->SignPlaces[1]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(second->SignPlaces[2]->GetSceneObject()->ActiveSelf()) << "past NodeCount";
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 0) << "later pages behind";
    EXPECT_FLOAT_EQ(second->Rect->anchoredPosition().x - open->papers[0].List->Rect->anchoredPosition().x,
                    5.0f);
    EXPECT_EQ(open->papers[1].Nodes[0]->game, nullptr) << "the second page's boxes wait for their turn";
}

TEST_F(ClipboardTest, ACompletePageShowsTheSliderWhoseSwipeBringsTheNextPageAndTheLastEnds) {
    desktest::EndEvents events(this);
    ClipboardMinigameWindow* open = Play();
    // Kept now, because the swipe removes the first page from papers and the rest move up:
    // afterwards papers[0] is the former second page.
    ClipboardList* first = open->papers[0].List;
    // One box of three must not bring the slider. TickPage below taps this box a second time, and
    // the page still completes.
    open->papers[0].Nodes[0]->Button->onClick.Invoke();
    runtime->StepFrames(11, kFrame);
    EXPECT_FALSE(open->sliderGo->ActiveSelf()) << "the page is not complete";
    TickPage(open);
    Swipe(open);
    EXPECT_TRUE(first->animator->IsEnabled()) << "the first page flies away";
    EXPECT_FALSE(open->sliderGo->ActiveSelf());
    ASSERT_EQ(open->papers.size(), 1u);
    EXPECT_EQ(open->currentPage.Nodes[0]->game, open);
    EXPECT_TRUE(events.seen.empty());
    TickPage(open);
    // Called without Swipe, so no frame passes before the checks: the end has to be raised inside
    // the callback itself.
    open->slider->endCallback();
    EXPECT_FALSE(open->papers[0].List->animator->IsEnabled()) << "the last page never flies away";
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 3", "finished"}));
}

TEST_F(ClipboardTest, AOnePagePresetEndsAtTheFirstSwipe) {
    // One page with two boxes: the first page is also the last, so its swipe has no next page to
    // bring.
    made.preset->Papers = {{2}};
    desktest::EndEvents events(this);
    ClipboardMinigameWindow* open = Play();
    TickPage(open);
    Swipe(open);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 3", "finished"}));
}

TEST_F(ClipboardTest, TooFewPlacesOnAPageAreSaidAndTheStartFails) {
    made.preset->Papers = {{4}};
    // Four box positions for four boxes, so the shortage left to find is that of the page's three
    // sign places.
    made.windowTemplate->checkBoxPositions.resize(4, made.windowTemplate->checkBoxPositions.back());
    engine::LogCapture log;
    EXPECT_EQ(Play(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "NodeCount for checklist is bigger than node places count!"),
              1);
}

// Bad presets and templates end the start through Run, with a line naming the asset.
TEST_F(ClipboardTest, NoPageOrTooFewBoxPositionsFailTheStart) {
    struct Case {
        std::vector<ClipboardMinigamePreset::PaperInfo> papers;
        const char* said;
    };
    // The second case asks for 3 + 3 = 6 boxes against the template's 5 positions; either page
    // alone would fit, so the count has to run over the whole preset.
    for (const Case& c :
         std::vector<Case>{{{}, "has no page"}, {{{3}, {3}}, "5 check box positions for the 6 boxes"}}) {
        made.preset->Papers = c.papers;
        engine::LogCapture log;
        EXPECT_EQ(Play(), nullptr) << c.said;
        EXPECT_TRUE(log.Contains(c.said)) << c.said;
        EXPECT_TRUE(log.Contains("ClipboardPreset")) << c.said;
    }
}

// A play without a heart sends the customer away in anger and sets the hero idle when the window says so,
// and writes 0, not an earlier play's hearts, into SucceedEventScore.
TEST_F(ClipboardTest, AFailedPlaySendsTheCustomerAwaySetsTheHeroIdleAndClearsSucceedEventScore) {
    made.windowTemplate->isAngryExitOnFail = true;
    made.game->SucceedEventScore = 2;
    engine::SceneObject* object = engine::SceneObject::Create("Guest");
    object->AddComponent<Character>();
    auto* customer = object->AddComponent<Customer>();
    engine::SceneObject* heroObject = engine::SceneObject::Create("Hero");
    heroObject->AddComponent<Character>();
    Hero* hero = heroObject->AddComponent<Hero>();
    desktest::EndEvents events(this);
    ClipboardMinigameWindow* open = Play(customer);
    // Both queues are emptied after the start and given one null entry as a marker. A count of 1
    // with an entry that is not null then proves that the marker was dropped and replaced, and not
    // that a state was added behind it.
    hero->ClearStateQueue();
    hero->EnqueueStateParam(nullptr);  // a walk the hero was about to take
    customer->ClearStateQueue();
    customer->EnqueueStateParam(nullptr);  // a pending order, dropped for the exit
    // 100 ms against three frames of 50 ms runs the time out with no box ticked.
    open->timeLeft = 100;
    runtime->StepFrames(3, kFrame);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"failed", "finished"}));
    EXPECT_EQ(made.game->SucceedEventScore, 0);
    ASSERT_EQ(customer->StateQueueCount(), 1);
    EXPECT_NE(dynamic_cast<MoveToParam*>(customer->_stateQueue.front().get()), nullptr);
    ASSERT_EQ(hero->StateQueueCount(), 1) << "the hero goes idle instead";
    EXPECT_NE(hero->_stateQueue.front(), nullptr);
}

}  // namespace

namespace {

// A clipboard preset read from content without a page.
class ClipboardPresetReadTest : public GameTestFixture {
protected:
    // Written in the constructor because gtest runs it before SetUp, so the asset is in place
    // before the fixture sets itself up.
    ClipboardPresetReadTest() {
        WriteContent("Resources/Games/NoPage.asset.json",
                     R"({"type": "ClipboardMinigamePreset", "fields": {"Papers": []}})");
    }
};

TEST_F(ClipboardPresetReadTest, APresetWithoutAPageIsSaidNamingTheAsset) {
    engine::LogCapture log;
    // The preset still loads and the fault is only logged here; it is the start of a play that
    // refuses a preset without pages.
    ASSERT_NE(runtime->GetResources().Load<ClipboardMinigamePreset>("Games/NoPage"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "The clipboard preset NoPage, field Papers: no page"), 1);
}

}  // namespace
