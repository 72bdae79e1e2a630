#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "framework/PlayerData.h"
#include "level/LevelTestFixture.h"
#include "level/ScoreSystem.h"
#include "meta/MainScreenController.h"
#include "meta/mainscreen/HomeScreenTutorial.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"

using engine::RectTransform;
using engine::SceneObject;

namespace {

// A main screen of six chapters of ten nodes: a 1080-unit strip over nodes 200 wide with 20 of spacing
// (content 2200 wide), focus point at x 595.
class MainScreenTest : public LevelFixture {
protected:
    void Build() {
        SceneObject* root = SceneObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::Canvas>()->UpdateRect();
        SceneObject* object = Element("MainScreen", root, {1080, 400});
        object->SetActive(false);
        screen = object->AddComponent<MainScreenController>();
        SceneObject* strip = Element("Strip", object, {1080, 400});
        view = strip->AddComponent<engine::ScrollView>();
        view->vertical = false;
        view->inertia = false;
        view->movementType = engine::ScrollView::MovementType::Unrestricted;
        for (SceneObject* content :
             {Element("Content", strip, {2200, 400}), Element("Preview", strip, {2200, 400})}) {
            auto* rect = content->GetComponent<RectTransform>();
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.5f};
            rect->SetAnchoredPosition({0.0f, 0.0f});
            content->AddComponent<engine::CanvasGroup>();
        }
        screen->nodesContent =
            strip->GetTransform()->Find("Content")->GetSceneObject()->GetComponent<RectTransform>();
        screen->nodesContentPreview =
            strip->GetTransform()->Find("Preview")->GetSceneObject()->GetComponent<RectTransform>();
        screen->nodesContentPreview->GetSceneObject()->SetActive(false);
        view->content = screen->nodesContent;
        auto* grid = screen->nodesContent->GetSceneObject()->AddComponent<engine::GridLayout>();
        grid->cellSize = {200, 200};
        grid->spacing = {20, 0};
        screen->containerGrid = grid;
        screen->levelNodesScroll = view;
        screen->chapterText = Element("Title", object, {300, 50})->AddComponent<engine::RichText>();
        for (int c = 1; c <= 6; ++c) {
            SceneObject* container = Element("Chapter" + std::to_string(c), root, {2200, 400});
            for (int n = 1; n <= 10; ++n)
                Element("Node" + std::to_string(c) + "_" + std::to_string(n), container, {200, 200})
                    ->AddComponent<WorldMapDayButton_UI>();
            MainScreenController::ChapterInfo info;
            info.LevelNodesContainer = container->AddComponent<LevelNodesContainer>();
            screen->chapters.push_back(info);
        }
        object->SetActive(true);
        runtime->StepFrames(3, 0.02f);
    }
    SceneObject* Element(const std::string& name, SceneObject* parent, glm::vec2 size) {
        SceneObject* object = SceneObject::Create(name, parent->GetTransform());
        object->AddComponent<RectTransform>()->sizeDelta = size;
        return object;
    }
    float X() const { return screen->nodesContent->anchoredPosition().x; }
    std::string FirstNode() const {
        return screen->nodesContent->GetTransform()->GetChild(0)->GetSceneObject()->GetName();
    }

    MainScreenController* screen = nullptr;
    engine::ScrollView* view = nullptr;
};

TEST_F(MainScreenTest, APlayedLevelStoresItsPlaceUnderItsChaptersKey) {
    struct Case {
        int level;
        const char* key;
        int place;
    };
    for (const Case& k : {Case{27, "mainscreen_last_played_level_in_chapter_3", 7},
                          Case{20, "mainscreen_last_played_level_in_chapter_2", 10},
                          Case{1, "mainscreen_last_played_level_in_chapter_1", 1}}) {
        LevelBalancing level;
        level.levelNumber = k.level;
        MainScreenController::SetLastPlayedLevelInChapter(&level);
        EXPECT_EQ(KTN::PlayerData::LoadInt(k.key, 0), k.place) << k.level;
    }
}

TEST_F(MainScreenTest, ChaptersOneAndSixAreNeighboursWhenSlidingIn) {
    struct Case {
        int chapter, previous;
        bool fromLeft;
    };
    for (const Case& k :
         {Case{1, 6, false}, Case{6, 1, true}, Case{2, 3, true}, Case{3, 2, false}, Case{1, 2, true}})
        EXPECT_EQ(MainScreenController::EntersFromLeft(k.chapter, k.previous), k.fromLeft)
            << k.chapter << " from " << k.previous;
}

TEST_F(MainScreenTest, TheFirstStartOpensChapterOneWithNodeOneAtTheFocusPoint) {
    Build();
    EXPECT_EQ(screen->CurrentChapter(), 1);
    EXPECT_EQ(screen->chapterText->text, "worldMap_chapter 1");
    EXPECT_EQ(screen->nodesContent->GetTransform()->ChildCount(), 10);
    EXPECT_EQ(FirstNode(), "Node1_1");
    EXPECT_FLOAT_EQ(X(), 0.0f) << "node 1 is clamped to the strip's start";
    EXPECT_FLOAT_EQ(screen->FocusX(5), 595.0f - (5 * 200.0f + 4 * 20.0f));
    screen->OpenChapter(7, false, false);
    runtime->StepFrames(2, 0.02f);
    EXPECT_EQ(screen->CurrentChapter(), 1) << "past the last chapter wraps to the first";
    screen->OpenChapter(0, false, false);
    runtime->StepFrames(2, 0.02f);
    EXPECT_EQ(screen->CurrentChapter(), 6);
    EXPECT_EQ(FirstNode(), "Node6_1");
    EXPECT_EQ(screen->chapters[0].LevelNodesContainer->GetTransform()->ChildCount(), 10) << "handed back";
}

TEST_F(MainScreenTest, AFirstResultEasesTheStripToTheNodeAfterTheStoredPlace) {
    KTN::PlayerData::SaveInt("mainscreen_last_played_level_in_chapter_1", 4);
    Build();
    EXPECT_FLOAT_EQ(X(), screen->FocusX(4));
    screen->OnLevelPlayed(nullptr);
    EXPECT_TRUE(screen->lerping);
    runtime->StepFrames(600, 0.02f);
    EXPECT_FALSE(screen->lerping);
    EXPECT_FLOAT_EQ(X(), screen->FocusX(5));
}

TEST_F(MainScreenTest, TheLastLevelsResultOpensTheCreditsOnceInsteadOfAFocus) {
    Build();
    screen->lastLevel = Level(1);
    EXPECT_FALSE(screen->CheckGameEnd());
    ScoreSystem::SaveLevelResult(Level(1), ScoreSystem::LevelResult{});
    screen->FocusOnLevelNode(5, false);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "the credits instead";
    EXPECT_EQ(KTN::PlayerData::LoadInt("map_gameend_popup_showed", 0), 1);
    screen->FocusOnLevelNode(5, false);
    EXPECT_FLOAT_EQ(X(), screen->FocusX(5));
}

TEST_F(MainScreenTest, DraggingPastTheEndOpensTheNextChapter) {
    Build();
    screen->nodesContent->SetAnchoredPosition(
        {-1120.0f - 0.1f * 1120.0f, 0.0f});  // p about 1.1: preview only
    runtime->StepFrames(2, 0.02f);
    EXPECT_TRUE(screen->nodesContentPreview->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(screen->CurrentChapter(), 1);
    screen->nodesContent->SetAnchoredPosition({-1120.0f - 0.3f * 1120.0f, 0.0f});  // past 1.22
    runtime->StepFrames(60, 0.02f);
    EXPECT_EQ(screen->CurrentChapter(), 2);
    EXPECT_FALSE(screen->blocked);
    EXPECT_EQ(FirstNode(), "Node2_1");
    EXPECT_EQ(screen->chapters[0].LevelNodesContainer->GetTransform()->ChildCount(), 10)
        << "chapter 1 handed back";
}

TEST_F(MainScreenTest, APlayingTutorialHoldsTheStripUntilANodeIsTapped) {
    Build();
    auto* tutorial = SceneObject::Create("Tutorial")->AddComponent<HomeScreenTutorial>();
    screen->homeScreenTutorials = {tutorial};
    tutorial->SetTutorialPlaying(true);
    screen->SetInteractableChaptersControl(false, true);
    screen->FocusOnLevelNode(5, false);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "held while the tutorial plays";
    screen->OnLevelClick(5);
    EXPECT_FALSE(screen->IsTutorialPlaying());
    EXPECT_FALSE(screen->blocked) << "the controls are given back";
    runtime->StepFrames(600, 0.02f);
    EXPECT_FLOAT_EQ(X(), screen->FocusX(5));
}

TEST_F(MainScreenTest, TheBackKeyLeavesOnlyWhenNothingHoldsIt) {
    Build();
    engine::Ref<MainScreenController> alive = screen;
    screen->backButtonBlock = true;
    runtime->GetInput().InjectBack();
    runtime->StepFrames(5, 0.02f);
    EXPECT_TRUE(alive.IsAlive()) << "blocked";
    screen->backButtonBlock = false;
    runtime->GetInput().InjectBack();
    runtime->StepFrames(30, 0.05f);
    EXPECT_FALSE(alive.IsAlive()) << "the first location was loaded";
}

}  // namespace
