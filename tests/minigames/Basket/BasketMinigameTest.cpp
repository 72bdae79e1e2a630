/*
 * Plays a packing game in which pieces are dragged from spawn marks into a grid of cells. The
 * fixture builds the window, grid and preset; a test adds its pieces to the preset, calls `Play`
 * to open a window and then works on the pieces found in it. Drags are made by calling the pieces'
 * drag handlers directly, with no pointer input. Results are read from the cells, from the number
 * of pieces left in the container and from the wins gathered in `successes`. Frames must be
 * stepped before looking at wins, which are not read straight after a drop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/Basket/BasketMinigameWindow.h"
#include "minigames/Drag/DragTestSupport.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/core/MiniGame.h"

using namespace BasketMiniGame;

namespace {

constexpr float kFrame = 0.05f;

// A basket of 4 x 3 cells of 100 (margin 10) and five spawn marks below it; pieces are added per test.
class BasketTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        minigametest::MakeTestMinigame(*runtime, "Base");
        engine::Resources& resources = runtime->GetResources();
        // The resources own the preset and `preset` is a plain pointer to it. Tests change it
        // before `Play`, also between two plays, and the next play works with the new values.
        preset = static_cast<BasketMinigamePreset*>(
            resources.Add("Games/PackPreset", std::make_unique<BasketMinigamePreset>()));
        preset->gameDuration = 10000;
        preset->heartsTimes = {1000};
        preset->scoreForHeart = {10};
        preset->Description = "none";
        preset->basketSize = {4, 3};
        preset->cellSize = 100;
        engine::SceneObject* object = engine::SceneObject::Create("PackWindow", minigametest::Templates());
        minigametest::Rect(object, {800, 600});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasHitTester>();
        object->AddComponent<engine::Animator>()->runtimeAnimatorController =
            minigametest::WindowController(*runtime, 0.0f);
        minigametest::Rect(engine::SceneObject::Create("Background", object->GetTransform()), {800, 600});
        window = object->AddComponent<BasketMinigameWindow>();
        window->levelPresets = {{nullptr, {preset}}};
        window->topBarTemplate = minigametest::TopBarTemplate();
        engine::SceneObject* gameplay = engine::SceneObject::Create("Gameplay", object->GetTransform());
        window->gameplayAnimator = gameplay->AddComponent<engine::Animator>();
        window->gameplayAnimator->runtimeAnimatorController = dragtest::GameplayController(
            *runtime, "BasketGameplay", 0.1f, "FillBasketState", "BasketVictoryState");
        engine::SceneObject* gridObject = engine::SceneObject::Create("Grid", object->GetTransform());
        gridObject->GetTransform()->localPosition = {-150, 0, 0};
        minigametest::Rect(gridObject, {400, 300});
        window->basketGrid = gridObject->AddComponent<BasketGrid>();
        engine::SceneObject* cell = engine::SceneObject::Create("Cell", minigametest::Templates());
        minigametest::Rect(cell, {100, 100});
        cell->AddComponent<engine::Canvas>();
        auto* gridCell = cell->AddComponent<GridCell>();
        gridCell->image = cell->AddComponent<engine::Image>();
        // A cell of 100 less this margin leaves a rectangle 90 wide, 45 from centre to edge.
        // `MoveOver` and the offsets used in the tests are built on these numbers and must change
        // with them.
        gridCell->margin = 10;
        window->basketGrid->cellTemplate = gridCell;
        engine::SceneObject* pieces = engine::SceneObject::Create("Pieces", object->GetTransform());
        for (int i = 0; i < 5; ++i)
            engine::SceneObject::Create("Mark", pieces->GetTransform())->GetTransform()->localPosition = {
                -300.0f + 150.0f * i, -250, 0};
        window->objectContainer = pieces->AddComponent<DraggableContainer>();
        window->objectContainer->gridTransform = gridObject->GetTransform();
        game = static_cast<MiniGame*>(resources.Add("Games/Pack", std::make_unique<MiniGame>()));
        game->window = window;
        // Each win adds one entry, so the size of `successes` is the number of wins, whatever the
        // hearts.
        KTN::GameEventSystem::Events().miniGameSuccess.AddListener(
            KTN::Listener::Of([this](int hearts) { successes.push_back(hearts); }), this);
    }

    // A piece of `w` x `h` cells, filled where `filled` is true, turned `turns` times.
    void AddPiece(int w, int h, std::vector<bool> filled, int turns = 0) {
        engine::SceneObject* item = engine::SceneObject::Create("Piece", minigametest::Templates());
        minigametest::Rect(item, {100, 100});
        item->AddComponent<engine::Image>();
        auto* piece = item->AddComponent<Draggable>();
        piece->size = {w, h};
        piece->occupationGrid = std::move(filled);
        BasketMinigamePreset::Item entry;
        // Both ends of the range are equal, which fixes the turn and keeps the test repeatable.
        entry.rotation = {turns, turns};
        entry.template_ = item;
        preset->items.push_back(entry);
    }

    // Opens a play and returns its window, not the template kept in `window`. The result is null
    // if the play has already closed itself within the six frames, so a test with a faulty preset
    // can check for that.
    BasketMinigameWindow* Play() {
        game->Run(nullptr, false, false);
        runtime->StepFrames(6, kFrame);
        return runtime->FindObjectOfType<BasketMinigameWindow>();
    }

    // The pieces in spawn order (placed or not).
    std::vector<Draggable*> Pieces(BasketMinigameWindow* open) const {
        std::vector<Draggable*> out = open->GetSceneObject()->GetComponentsInChildren<Draggable>();
        // The marks run from left to right, so ordering by the start position's x gives the order
        // of the items in the preset.
        std::sort(out.begin(), out.end(),
                  [](Draggable* a, Draggable* b) { return a->StartPosition().x < b->StartPosition().x; });
        return out;
    }

    // A placed piece leaves the container and a rejected one is back in it at once, even while it
    // is still travelling, so this count is right without stepping a frame.
    int Outside(BasketMinigameWindow* open) const {
        return open->objectContainer->GetTransform()->ChildCount();
    }

    // Moves the piece so that its anchor (the centre of its top-left cell) lies `off` from the centre of
    // cell [i, j].
    static void MoveOver(BasketMinigameWindow* open, Draggable* piece, int i, int j, glm::vec2 off = {0, 0}) {
        const glm::vec2 centre = open->GetGrid()->Cell(i, j)->myRect.center() + off;
        const float w = 100.0f * piece->Width(), h = 100.0f * piece->Height();
        // Puts the piece's top-left corner on the cell's own, 45 left of and above its centre,
        // then goes half the piece's size right and down to its middle. For a 1 x 1 piece that is
        // 5 right of and 5 below the cell's centre.
        piece->GetTransform()->SetPosition({centre.x - 45.0f + w / 2.0f, centre.y + 45.0f - h / 2.0f, 0.0f});
    }

    // A grab, a move over cell [i, j] and a release, as the toolkit calls them; the move's highlight stays
    // until the release.
    static void DropOn(BasketMinigameWindow* open, Draggable* piece, int i, int j, glm::vec2 off = {0, 0}) {
        engine::PointerEventData data;
        piece->OnBeginDrag(data);
        MoveOver(open, piece, i, j, off);
        // The move is reported by hand because changing the transform alone doesn't tell the
        // window about it.
        open->dragMove(piece);
        piece->OnEndDrag(data);
    }

    BasketMinigamePreset* preset = nullptr;
    BasketMinigameWindow* window = nullptr;
    MiniGame* game = nullptr;
    std::vector<int> successes;
};

TEST(BasketPiece, ToLocalMapsEachCellOfThe3x2PieceTurnedZeroToThreeTimes) {
    struct Case {
        int turns, i, j, index;
    };
    // Indices count row by row through the unturned 3 x 2 piece: cell (2, 1) is 1 * 3 + 2 = 5.
    // After one turn, cell (i, j) comes from column 2 - j and row i, so (1, 2) is column 0 of row
    // 1, index 3. Two turns reverse both axes, and three take column j and row 1 - i.
    const Case cases[] = {{0, 0, 0, 0}, {0, 2, 1, 5}, {0, 1, 1, 4}, {1, 0, 0, 2}, {1, 1, 2, 3}, {1, 0, 1, 1},
                          {2, 0, 0, 5}, {2, 2, 1, 0}, {2, 1, 0, 4}, {3, 0, 0, 3}, {3, 0, 2, 5}, {3, 1, 1, 1}};
    const GridSize size{3, 2};
    for (const Case& c : cases)
        EXPECT_EQ(Draggable::ToLocalIndex(size, c.turns, c.i, c.j), c.index)
            << "turns " << c.turns << " cell " << c.i << "," << c.j;
    for (int turns = 0; turns < 4; ++turns) {
        // An odd number of turns swaps the sides, so the loops run over 2 x 3 cells instead of 3 x
        // 2.
        const int w = turns % 2 ? 2 : 3, h = turns % 2 ? 3 : 2;
        std::set<int> seen;
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) seen.insert(Draggable::ToLocalIndex(size, turns, i, j));
        // Six calls giving six different indices means that no cell is repeated or lost.
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5})) << "every cell once, turns " << turns;
    }
}

TEST_F(BasketTest, AnAnchorInTheGapBetweenCellsFindsNoCellAndTheDropSendsThePieceBack) {
    AddPiece(1, 1, {true});
    BasketMinigameWindow* open = Play();
    Draggable* piece = Pieces(open)[0];
    int found = 0;
    MoveOver(open, piece, 1, 1, {48, 0});  // 3 beyond the cell's edge, 7 before the next one
    open->GetGrid()->DragOp(piece, [&](int, int, glm::vec2) { ++found; });
    EXPECT_EQ(found, 0);
    DropOn(open, piece, 1, 1, {48, 0});
    EXPECT_TRUE(piece->IsReturning());
    EXPECT_EQ(Outside(open), 1);
    // At 40 the anchor is 5 inside the cell's edge, so the drop counts although it is off centre.
    // No frame has passed since the first drop: the piece is grabbed again while still returning.
    DropOn(open, piece, 1, 1, {40, 0});
    EXPECT_EQ(open->GetGrid()->Cell(1, 1)->inPlace(), piece);
    EXPECT_EQ(Outside(open), 0);
}

TEST_F(BasketTest, ATurned2x1PieceIsTestedAgainstTheBottomRowAndTheRightEdgeOnly) {
    AddPiece(2, 1, {true, true}, 1);
    BasketMinigameWindow* open = Play();
    Draggable* piece = Pieces(open)[0];
    ASSERT_EQ(piece->Width(), 1);
    ASSERT_EQ(piece->Height(), 2);
    BasketGrid* grid = open->GetGrid();
    auto noop = [](GridCell*, bool) {};
    // A true result means that the piece sticks out of the grid. Rows count upwards from the
    // bottom and a piece hangs down from its anchor cell, so a height of 2 anchored in row 0 would
    // need row -1.
    EXPECT_TRUE(grid->FillGridSuggestion(0, 0, piece, noop)) << "its lower cell below row 0";
    EXPECT_FALSE(grid->FillGridSuggestion(3, 1, piece, noop)) << "the last column, rows 1 and 0";
    EXPECT_FALSE(grid->FillGridSuggestion(3, 2, piece, noop));
    DropOn(open, piece, 3, 2);
    EXPECT_EQ(grid->Cell(3, 2)->inPlace(), piece);
    EXPECT_EQ(grid->Cell(3, 1)->inPlace(), piece);
    EXPECT_EQ(grid->Cell(3, 0)->inPlace(), nullptr);
    const glm::vec3 placed = piece->GetTransform()->GetPosition();
    // The two centres are 100 apart, so the piece belongs 50 below the upper one. The drop leaves
    // it 5 right and 55 below; the shift of 5 left and 5 up brings it there.
    const glm::vec2 between = (grid->Cell(3, 2)->myRect.center() + grid->Cell(3, 1)->myRect.center()) / 2.0f;
    // Snapped with its top-left corner on the cell's, then half a margin left and up: centred on its cells.
    EXPECT_NEAR(placed.x, between.x, 1e-3f);
    EXPECT_NEAR(placed.y, between.y, 1e-3f);
}

TEST_F(BasketTest, AFittingDropOverTwoPlacedPiecesSendsBothBackBeforeTheEndTest) {
    AddPiece(1, 1, {true});
    AddPiece(1, 1, {true});
    AddPiece(2, 1, {true, true});
    preset->remainingObjectsEndCondition = 2;
    BasketMinigameWindow* open = Play();
    std::vector<Draggable*> pieces = Pieces(open);
    DropOn(open, pieces[0], 0, 2);
    DropOn(open, pieces[1], 1, 2);
    EXPECT_EQ(Outside(open), 1);
    // The piece covers cells (0, 2) and (1, 2), each held by another piece. Occupied cells don't
    // block a drop the way the grid's edge does. The container goes from 1 to 0 as this piece is
    // placed, then to 2 as the others come back.
    DropOn(open, pieces[2], 0, 2);
    EXPECT_TRUE(pieces[0]->IsReturning());
    EXPECT_TRUE(pieces[1]->IsReturning());
    EXPECT_EQ(Outside(open), 2);
    runtime->StepFrames(8, kFrame);
    EXPECT_EQ(successes.size(), 1u) << "two outside after this drop: won";
}

TEST_F(BasketTest, WithTwoToLeaveOfFiveTheThirdCleanPlacementWinsAndAReturnedPieceNeverDoes) {
    for (int i = 0; i < 5; ++i) AddPiece(1, 1, {true});
    // Five is the count with every piece outside, so sending the only placed piece back meets the
    // condition again. That must not win, because the last drop placed nothing.
    preset->remainingObjectsEndCondition = 5;
    BasketMinigameWindow* open = Play();
    std::vector<Draggable*> pieces = Pieces(open);
    DropOn(open, pieces[0], 0, 0);
    EXPECT_EQ(Outside(open), 4);
    engine::PointerEventData data;  // picked back out and dropped off the grid: five outside again
    pieces[0]->OnBeginDrag(data);
    pieces[0]->GetTransform()->SetPosition({-2000, 0, 0});
    pieces[0]->OnEndDrag(data);
    runtime->StepFrames(8, kFrame);
    EXPECT_TRUE(successes.empty());

    // The first play is closed and given frames to go away, so that the next `Play` finds the new
    // window and `successes` holds only its wins.
    open->OnGameFinished();
    runtime->StepFrames(4, kFrame);
    successes.clear();
    preset->remainingObjectsEndCondition = 2;
    open = Play();
    pieces = Pieces(open);
    // The count outside falls from 5 to 4, 3 and 2. Eight frames after each drop give an early win
    // time to show before the next check.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(successes.empty()) << "after " << i << " placements";
        DropOn(open, pieces[static_cast<size_t>(i)], i, 0);
        runtime->StepFrames(8, kFrame);
    }
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(BasketTest, HighlightedCellsAreLiftedAndRedWhereThePieceSticksOut) {
    AddPiece(2, 1, {true, true});
    BasketMinigameWindow* open = Play();
    Draggable* piece = Pieces(open)[0];
    BasketGrid* grid = open->GetGrid();
    engine::PointerEventData data;
    piece->OnBeginDrag(data);
    // The piece needs columns 3 and 4, and column 4 doesn't exist. The one cell it does cover gets
    // the invalid colour even though that cell is free.
    MoveOver(open, piece, 3, 1);  // its right cell beyond the last column
    open->dragMove(piece);
    GridCell* lit = grid->Cell(3, 1);
    EXPECT_TRUE(lit->myCanvas->overrideSorting);
    EXPECT_EQ(lit->myCanvas->sortingOrder, GridCell::kHighlightSortingOrder);
    EXPECT_EQ(lit->image->color, lit->invalid);
    EXPECT_FALSE(grid->Cell(2, 1)->myCanvas->overrideSorting);
    MoveOver(open, piece, 1, 1);
    open->dragMove(piece);
    EXPECT_FALSE(lit->myCanvas->overrideSorting) << "cleared as the piece moves on";
    // Anchored at (1, 1) the piece covers columns 1 and 2, both inside the grid, so the same kind
    // of highlight now has the valid colour.
    EXPECT_EQ(grid->Cell(2, 1)->image->color, lit->valid);
    piece->OnEndDrag(data);
    EXPECT_FALSE(grid->Cell(2, 1)->myCanvas->overrideSorting);
}

TEST_F(BasketTest, ATurnOutsideZeroToThreeOrMorePiecesThanMarksAreCaughtAtSetUp) {
    for (int i = 0; i < 6; ++i) AddPiece(1, 1, {true});
    {
        engine::LogCapture log;
        BasketMinigameWindow* open = Play();
        ASSERT_NE(open, nullptr);
        // Six pieces for five marks is reported once, yet the play still opens with the five that
        // have a mark.
        EXPECT_EQ(log.Count(engine::LogType::Error, "PackPreset lists 6 pieces"), 1);
        EXPECT_EQ(Pieces(open).size(), 5u);
        open->OnGameFinished();
        runtime->StepFrames(4, kFrame);
    }
    // Cutting the list to one piece removes the first error's cause, so only the turn is wrong in
    // the second play.
    preset->items.resize(1);
    preset->items[0].rotation = {4, 5};
    int finished = 0;
    // Registered after the first play has ended, so the count covers the second one alone.
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of([&](MiniGame*) { ++finished; }), this);
    engine::LogCapture log;
    EXPECT_EQ(Play(), nullptr);
    EXPECT_TRUE(log.Contains("rotation 4 is outside 0 to 3"));
    EXPECT_EQ(finished, 1) << "the play ends at once";
}

}  // namespace
