/*
 * Builds a working main screen in code for tests that scroll it or tap its nodes. Build() wires an
 * inactive controller to a scroll strip, a hidden preview strip, a grid and the chapters' nodes,
 * lets the caller adjust the nodes, then activates everything and runs the first frames. Tests
 * call it once from their body, after SetUp; the pointers kept here are filled only by that call,
 * and the scene objects stay owned by the engine.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "level/LevelTestFixture.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"

// A main screen of six chapters of ten nodes: a 1080-unit strip over nodes 200 wide with 20 of spacing
// (content 2200 wide), focus point at x 595.
class MainScreenFixture : public LevelFixture {
protected:
    // `configure` runs before the screen's first frame, on the nodes of every chapter (`nodes[c - 1][n -
    // 1]`).
    void Build(const std::function<void()>& configure = {}) {
        engine::SceneObject* root = engine::SceneObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>()->UpdateRect();
        engine::SceneObject* object = Element("MainScreen", root, {1080, 400});
        // Inactive until the end of Build(), so the controller cannot start before its chapters
        // and strips are assigned.
        object->SetActive(false);
        screen = object->AddComponent<MainScreenController>();
        engine::SceneObject* strip = Element("Strip", object, {1080, 400});
        view = strip->AddComponent<engine::ScrollView>();
        view->vertical = false;
        // Without inertia and with unrestricted movement, the view neither drifts on nor pulls the
        // content back at its ends, so the position a test reads is the one the controller set.
        view->inertia = false;
        view->movementType = engine::ScrollView::MovementType::Unrestricted;
        for (engine::SceneObject* content :
             {Element("Content", strip, {2200, 400}), Element("Preview", strip, {2200, 400})}) {
            auto* rect = content->GetComponent<engine::RectTransform>();
            // Anchors and pivot share the strip's left middle, so the anchored x is the distance
            // from the strip's left edge to the content's. At x = -220 the content has moved left
            // by one node and its gap.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.5f};
            rect->SetAnchoredPosition({0.0f, 0.0f});
            content->AddComponent<engine::CanvasGroup>();
        }
        screen->nodesContent =
            strip->GetTransform()->Find("Content")->GetSceneObject()->GetComponent<engine::RectTransform>();
        screen->nodesContentPreview =
            strip->GetTransform()->Find("Preview")->GetSceneObject()->GetComponent<engine::RectTransform>();
        screen->nodesContentPreview->GetSceneObject()->SetActive(false);
        view->content = screen->nodesContent;
        auto* grid = screen->nodesContent->GetSceneObject()->AddComponent<engine::GridLayout>();
        // A cell and its gap take 200 + 20 = 220 units, and ten of them make the content's 2200,
        // the gap after the last node included.
        grid->cellSize = {200, 200};
        grid->spacing = {20, 0};
        screen->containerGrid = grid;
        screen->levelNodesScroll = view;
        screen->chapterText = Element("Title", object, {300, 50})->AddComponent<engine::RichText>();
        for (int c = 1; c <= 6; ++c) {
            engine::SceneObject* container = Element("Chapter" + std::to_string(c), root, {2200, 400});
            // Chapters stay inactive as well, so that `configure` can change their nodes before
            // any of them runs.
            container->SetActive(false);
            containers.push_back(container);
            nodes.emplace_back();
            // Names count from 1 but the vectors from 0: the fourth node of chapter 3 is "Node3_4"
            // and sits at nodes[2][3].
            for (int n = 1; n <= 10; ++n)
                nodes.back().push_back(
                    Element("Node" + std::to_string(c) + "_" + std::to_string(n), container, {200, 200})
                        ->AddComponent<WorldMapDayButton_UI>());
            MainScreenController::ChapterInfo info;
            info.LevelNodesContainer = container->AddComponent<LevelNodesContainer>();
            screen->chapters.push_back(info);
        }
        if (configure) configure();
        // The containers go first, so the nodes are already active when the controller starts.
        // Turning the screen on earlier would let it run over inactive chapters.
        for (engine::SceneObject* container : containers) container->SetActive(true);
        object->SetActive(true);
        // Three frames, 0.06 s in all, let the screen do its first layout before a test reads any
        // position.
        runtime->StepFrames(3, 0.02f);
    }
    engine::SceneObject* Element(const std::string& name, engine::SceneObject* parent, glm::vec2 size) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent->GetTransform());
        object->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return object;
    }
    float X() const { return screen->nodesContent->anchoredPosition().x; }
    // Names the node that comes first in child order, which tells which chapter's nodes lead the
    // strip. The content must hold at least one child.
    std::string FirstNode() const {
        return screen->nodesContent->GetTransform()->GetChild(0)->GetSceneObject()->GetName();
    }

    MainScreenController* screen = nullptr;
    std::vector<std::vector<WorldMapDayButton_UI*>> nodes;
    std::vector<engine::SceneObject*> containers;
    engine::ScrollView* view = nullptr;
};
