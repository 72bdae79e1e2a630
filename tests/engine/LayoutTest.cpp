/*
 * Checks where the grid, row and column layouts place their children, in screen units on a 1080 x
 * 1920 canvas. Each test hangs a panel under the canvas root, adds a layout and elements, has the
 * layout run, and compares top left corners with fixed positions or with those of a direct
 * rebuild. Y grows upwards, so a panel's top edge has the larger value and each further row or
 * list entry has a smaller one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

class LayoutTest : public InterfaceFixture {
protected:
    void SetUp() override { root = MakeCanvas("Root"); }
    // The top left corner of an element on the screen.
    static glm::vec2 TopLeft(SceneObject* object) {
        glm::vec3 corners[4];
        object->GetComponent<RectTransform>()->GetWorldCorners(corners);
        return glm::vec2(corners[1]);
    }
    SceneObject* root = nullptr;
};

TEST_F(LayoutTest, GridPlacesChildrenRowByRow) {
    // Five cells in three columns need two rows, and in two rows need three columns, so each
    // constraint must come to the same shape and the same positions.
    struct Case {
        GridLayout::Constraint constraint;
        int count;
        glm::ivec2 shape;
    };
    const Case cases[] = {
        {GridLayout::Constraint::FixedColumnCount, 3, {3, 2}},
        {GridLayout::Constraint::FixedRowCount, 2, {3, 2}},
        {GridLayout::Constraint::Flexible, 0, {3, 2}},  // 3 cells of 110 fit in 395
    };
    SceneObject* panel = MakeElement("Grid", root, {400, 400}, {0, 0}, false);
    auto* grid = panel->AddComponent<GridLayout>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    // Left 5 and top 7: the first cell starts that far inside the panel's top left corner.
    grid->padding = {5, 0, 7, 0};
    SceneObject* children[5];
    // The elements' own 20 x 20 size gives way to cellSize, as checked below.
    for (int i = 0; i < 5; ++i) children[i] = MakeElement("Cell", panel, {20, 20});
    for (const Case& c : cases) {
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        EXPECT_EQ(grid->GridShape(5), c.shape);
        RebuildLayout(panel->GetComponent<RectTransform>());
        // The grid's top left is at (340, 1160) on the screen.
        EXPECT_EQ(TopLeft(children[0]), glm::vec2(345.0f, 1153.0f));
        // Two steps of 100 + 10 from 345 give 565.
        EXPECT_EQ(TopLeft(children[2]), glm::vec2(565.0f, 1153.0f));
        // One column on is 345 + 110 = 455, and one row down is 1153 - 55 = 1098.
        EXPECT_EQ(TopLeft(children[4]), glm::vec2(455.0f, 1098.0f)) << "second row, second column";
        EXPECT_EQ(children[4]->GetComponent<RectTransform>()->rect().size(), glm::vec2(100.0f, 50.0f));
        // Width 5 + 3 * 100 + 2 * 10 = 325, height 7 + 2 * 50 + 5 = 112: spacing counts only
        // between cells.
        EXPECT_EQ(grid->PreferredSize(), glm::vec2(325.0f, 112.0f));
    }
}

TEST_F(LayoutTest, VerticalLayoutWithFitterTakesThePreferredHeight) {
    SceneObject* panel = MakeElement("List", root, {200, 10}, {0, 0}, false);
    auto* rect = panel->GetComponent<RectTransform>();
    rect->pivot = {0.5f, 1.0f};  // grows downwards
    // With the pivot on the top edge, position zero holds that edge at the canvas centre, y = 960,
    // whatever height the fitter sets.
    rect->SetAnchoredPosition({0, 0});
    auto* list = panel->AddComponent<VerticalLayout>();
    list->spacing = 4;
    list->padding = {0, 0, 2, 3};
    list->childAlignment = TextAnchor::UpperCenter;
    SceneObject* a = MakeElement("A", panel, {100, 30});
    SceneObject* b = MakeElement("B", panel, {60, 50});
    MakeElement("C", panel, {100, 20});
    MakeElement("Hidden", panel, {100, 500})->SetActive(false);
    auto* fitter = panel->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    runtime.Step(0.1f);
    // Padding 2 + 3, heights 30 + 50 + 20 and two gaps of 4 give 113; the width stays 200, since
    // only the vertical fit is set.
    EXPECT_EQ(rect->rect().size(), glm::vec2(200.0f, 113.0f)) << "inactive children take no room";
    // A starts at 960 - 2 = 958 and B at 958 - 30 - 4 = 924. B is 60 wide around x = 540, so its
    // left edge is at 510.
    EXPECT_EQ(TopLeft(a), glm::vec2(490.0f, 958.0f));
    EXPECT_EQ(TopLeft(b), glm::vec2(510.0f, 924.0f)) << "centred across";
}

TEST_F(LayoutTest, DisabledLayoutLeavesItsChildren) {
    SceneObject* panel = MakeElement("Row", root, {300, 100}, {0, 0}, false);
    auto* row = panel->AddComponent<HorizontalLayout>();
    row->childAlignment = TextAnchor::MiddleRight;
    SceneObject* a = MakeElement("A", panel, {50, 20});
    SceneObject* b = MakeElement("B", panel, {70, 20});
    Canvas::ForceUpdateAll();
    // The panel spans x from 390 to 690. The children take 50 + 70 = 120 against its right edge,
    // so A starts at 570 and B at 620; being 20 high around y = 960, their tops are at 970.
    EXPECT_EQ(TopLeft(a), glm::vec2(570.0f, 970.0f));
    EXPECT_EQ(TopLeft(b), glm::vec2(620.0f, 970.0f));

    row->SetEnabled(false);
    // Relative to the panel's top left, (390, 1010), the 70 x 20 element is centred there, so its
    // own corner is at (355, 1020).
    b->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    Canvas::ForceUpdateAll();
    // The pivot on the top left anchor the layout gave it, and left there.
    EXPECT_EQ(TopLeft(b), glm::vec2(355.0f, 1020.0f));
    row->SetEnabled(true);
    EXPECT_EQ(TopLeft(b), glm::vec2(620.0f, 970.0f)) << "enabled again, it lays out at once";
}

TEST_F(LayoutTest, PassLaysOutAgainWhateverChangedSinceTheLastPlacement) {
    SceneObject* rowPanel = MakeElement("Row", root, {300, 100}, {0, 0}, false);
    auto* row = rowPanel->AddComponent<HorizontalLayout>();
    row->childAlignment = TextAnchor::MiddleRight;
    SceneObject* gridPanel = MakeElement("Grid", root, {300, 300}, {0, -300}, false);
    auto* grid = gridPanel->AddComponent<GridLayout>();
    grid->cellSize = {40, 40};
    std::vector<SceneObject*> children;
    // Children 0 to 2 sit in the row and 3 to 5 in the grid, with widths of 50, 60 and 70 in each.
    for (SceneObject* panel : {rowPanel, gridPanel})
        for (int i = 0; i < 3; ++i) children.push_back(MakeElement("Cell", panel, {50.0f + 10.0f * i, 20}));
    // Points at the component and not into the vector, so it stays usable when a later change
    // appends to children.
    RectTransform* first = children[0]->GetComponent<RectTransform>();
    // Each change, then a pass: every child must stand where a full rebuild puts it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a child moved",
         [&] {
             first->SetAnchoredPosition({7, 7});
         }},
        {"a child resized",
         [&] {
             first->sizeDelta = {90, 30};
         }},
        {"a child's pivot",
         [&] {
             first->pivot = {0.0f, 0.0f};
         }},
        {"a child deactivated", [&] { children[1]->SetActive(false); }},
        {"a child added",
         [&] {
             children.push_back(MakeElement("Late", rowPanel, {15, 15}));
         }},
        {"sibling order", [&] { children[2]->GetTransform()->SetSiblingIndex(0); }},
        {"spacing", [&] { row->spacing = 12; }},
        {"padding",
         [&] {
             row->padding = {0, 9, 0, 0};
         }},
        {"alignment", [&] { row->childAlignment = TextAnchor::LowerCenter; }},
        {"the layout resized",
         [&] {
             rowPanel->GetComponent<RectTransform>()->sizeDelta = {500, 80};
         }},
        {"a grid's cells",
         [&] {
             grid->cellSize = {60, 30};
         }},
        {"a grid's constraint", [&] { grid->constraint = GridLayout::Constraint::FixedRowCount; }},
    };
    // The changes pile up: each case starts from the state the earlier ones left.
    for (const auto& [name, change] : changes) {
        // Settles the layout first, so that the next pass has only this change to notice.
        Canvas::ForceUpdateAll();
        change();
        Canvas::ForceUpdateAll();
        // Saved before the rebuilds, which place the same elements again.
        std::vector<glm::vec2> passed;
        for (SceneObject* child : children) passed.push_back(TopLeft(child));
        // Direct rebuilds give the expected positions. If the pass overlooked a change that
        // matters, they would move a child away from its saved corner.
        row->Rebuild();
        grid->Rebuild();
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(passed[i], TopLeft(children[i])) << name << ", child " << i;
    }
}

}  // namespace
