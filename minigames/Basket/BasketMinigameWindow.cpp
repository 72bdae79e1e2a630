/*
 * Runs a packing puzzle from setup to victory. The window has the grid build its cells, then the
 * container spawn the pieces, and its handlers refuse drags until the filling phase replaces them.
 * A drag then passes through those handlers to the grid, which finds the cell under the piece's
 * top-left and tints, claims or frees cells. Parentage is shared state: a waiting piece is a child
 * of the container, a grabbed or placed one is not, and the win check counts those children.
 */
#include "minigames/Basket/BasketMinigameWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <utility>

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/NonDrawingGraphic.h"
#include "framework/RectTransformExtensions.h"
#include "framework/SFX.h"
#include "minigames/Drag/DragMotion.h"

namespace BasketMiniGame {

namespace {
// The longest side of a basket or a piece, in cells.
constexpr int kMaxCells = 32;
}  // namespace

void GridSize::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("x", x, 1, kMaxCells);
    visitor.Field("y", y, 1, kMaxCells);
}

void BasketMinigamePreset::Item::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("rotation", rotation);
    visitor.Field("template", template_);
}

void BasketMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("basketSize", basketSize);
    visitor.Field("cellSize", cellSize);
    visitor.Field("items", items, ContentBounds::kMaxMinigameItems);
    visitor.Field("remainingObjectsEndCondition", remainingObjectsEndCondition);
}

void BasketMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("objectContainer", objectContainer);
    visitor.Field("basketGrid", basketGrid);
}

void BasketMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<BasketMinigamePreset, BasketState, BasketMinigameWindow>(minigame, customer);
    BasketGrid* grid = basketGrid.Get();
    DraggableContainer* container = objectContainer.Get();
    if (grid == nullptr || container == nullptr)
        throw std::runtime_error(
            fmt::format("{0} needs a basket grid and an object container", GetSceneObject()->GetName()));
    grid->Init(selectedGame);
    container->Init(selectedGame);
    SetNoDragAction();
}

void BasketMinigameWindow::OnGameFinished() {
    MiniGameWindow::OnGameFinished();
}

// Installs a refusal rather than clearing the handlers, because calling an empty std::function
// throws. This also drops the filling phase's lambdas, one of which holds that state's `this`.
void BasketMinigameWindow::SetNoDragAction() {
    static const DragAction refuse = [](Draggable*) { return false; };
    dragStart = refuse;
    dragMove = refuse;
    dragDrop = refuse;
}

// Counts the container's children, not occupied cells. A placed piece stays under the canvas
// transform, while GoBack reparents a piece before its flight, so one still in the air already
// counts as outside. The match is exact: fewer than wanted does not win either.
bool BasketMinigameWindow::CheckEnd() {
    const DraggableContainer* container = objectContainer.Get();
    const int wanted = selectedGame ? selectedGame->remainingObjectsEndCondition : 0;
    return container != nullptr && container->GetTransform()->ChildCount() == wanted;
}

void GridCell::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("image", image);
    visitor.Field("empty", empty);
    visitor.Field("valid", valid);
    visitor.Field("invalid", invalid);
    visitor.Field("margin", margin);
}

void GridCell::Initialize(engine::RectTransform* parent, float size, int i, int j) {
    myCanvas = GetComponent<engine::Canvas>();
    myTransform = GetComponent<engine::RectTransform>();
    // Only the visible square shrinks by the margin; the pitch stays `size`. With 75 and a margin
    // of 12, cells are 63 wide and start 75 apart.
    if (engine::RectTransform* rect = myTransform.Get()) rect->sizeDelta = {size - margin, size - margin};
    if (engine::Image* picture = image.Get()) picture->color = empty;
    engine::Transform* transform = GetTransform();
    transform->SetParent(parent ? parent->GetTransform() : nullptr, false);
    transform->localPosition = {static_cast<float>(i) * size, static_cast<float>(j) * size, 0.0f};
    GetSceneObject()->SetName(fmt::format("{0} {1}", i, j));
    // Taken last, once size, parent and position are set. Contains relies on this stored
    // rectangle, which does not follow a cell moved later.
    if (const engine::RectTransform* rect = myTransform.Get())
        myRect = KTN::RectTransformExtensions::TransformRect(rect);
}

// A taken cell turns `invalid` even when the piece fits and a drop would replace the occupant. The
// dragged piece is not its own occupant, as OnDragStart has cleared it from the grid.
void GridCell::Suggest(bool isInvalid) {
    if (engine::Image* picture = image.Get()) picture->color = (inPlace() || isInvalid) ? invalid : valid;
    if (engine::Canvas* canvas = myCanvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kHighlightSortingOrder;
    }
}

void GridCell::ClearSuggestion() {
    if (engine::Canvas* canvas = myCanvas.Get()) canvas->overrideSorting = false;
    if (engine::Image* picture = image.Get()) picture->color = inPlace() ? valid : empty;
}

bool GridCell::Contains(glm::vec2 point) const {
    return point.x >= myRect.xMin() && point.x < myRect.xMax() && point.y >= myRect.yMin() &&
           point.y < myRect.yMax();
}

void BasketGrid::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("cellTemplate", cellTemplate);
}

void BasketGrid::Init(BasketMinigamePreset* preset) {
    if (preset != nullptr) gridSize = preset->basketSize;
    const float cellSize = preset ? preset->cellSize : 75.0f;
    // The window was just opened: its layout is brought up to date so that the cells' rectangles are
    // where they show.
    engine::Canvas::ForceUpdateAll();
    myTransform = GetComponent<engine::RectTransform>();
    grid.clear();
    const GridCell* cellPrototype = cellTemplate.Get();
    if (cellPrototype == nullptr) return;
    for (int i = 0; i < gridSize.x; ++i)
        for (int j = 0; j < gridSize.y; ++j) {
            GridCell* cell = engine::Instantiate(cellPrototype, GetTransform());
            cell->GetSceneObject()->SetActive(true);
            cell->Initialize(myTransform.Get(), cellSize, i, j);
            grid.emplace_back(cell);
        }
    // Half a cell right and down from a top-left corner, y pointing up: a 63-wide cell gives
    // (31.5, -31.5) at scale 1. DragOp adds it to a piece's corner to get the anchor.
    if (const GridCell* first = Cell(0, 0))
        draggPointoffset = {first->myRect.width / 2.0f, -first->myRect.height / 2.0f};
}

// Both coordinates are checked before the index is formed, since a row too high would land in the
// next column: with 4 rows, (0, 4) gives 4, the index of (1, 0). The size check covers a grid
// without cells.
GridCell* BasketGrid::Cell(int i, int j) const {
    if (i < 0 || j < 0 || i >= gridSize.x || j >= gridSize.y) return nullptr;
    const size_t index = static_cast<size_t>(i * gridSize.y + j);
    return index < grid.size() ? grid[index].Get() : nullptr;
}

bool BasketGrid::OnDragStart(Draggable* draggable) {
    Remove(draggable);
    return true;
}

bool BasketGrid::OnDragMove(Draggable* draggable) {
    DragOp(draggable, [this, draggable](int i, int j, glm::vec2) {
        FillGridSuggestion(i, j, draggable, [](GridCell* cell, bool notFit) { cell->Suggest(notFit); });
    });
    return true;
}

// DragOp runs the action at most once and before it returns, so `placed` stays false when no cell
// lies under the anchor or the piece sticks out; both cases end in PutBack.
bool BasketGrid::OnDragDrop(Draggable* moving) {
    bool placed = false;
    DragOp(moving, [&](int i, int j, glm::vec2 anchor) {
        const bool notFit = FillGridSuggestion(i, j, moving, [&](GridCell* cell, bool doesNotFit) {
            if (doesNotFit) return;
            Draggable* occupant = cell->inPlace();
            // PutBack frees all the occupant's cells, so it is sent back once even if several of
            // them are covered; the later ones are found empty.
            if (occupant != nullptr && occupant != moving) PutBack(occupant);
            cell->inPlace(moving);
        });
        if (notFit) return;
        placed = true;
        moving->OnDrop();
        engine::Transform* transform = moving->GetTransform();
        const glm::vec2 shift = Cell(i, j)->myRect.center() - anchor;
        transform->SetPosition(transform->GetPosition() + glm::vec3(shift, 0.0f));
        const float margin = cellTemplate ? cellTemplate->margin : 0.0f;
        // The anchor lies half a shrunken cell into the piece, whose own cells have the full
        // pitch: 31.5 against 37.5 for 75 and 12. Moving 6 left and 6 up centres them on the
        // grid's cells.
        transform->localPosition += glm::vec3(-margin / 2.0f, margin / 2.0f, 0.0f);
    });
    if (!placed) PutBack(moving);
    // Runs after cells have been claimed or freed, so that the resting tints show the new
    // occupancy.
    ClearSuggestion();
    return placed;
}

void BasketGrid::PutBack(Draggable* draggable) {
    Remove(draggable);
    draggable->GoBack();
}

void BasketGrid::Remove(Draggable* draggable) {
    for (const engine::Ref<GridCell>& ref : grid)
        if (GridCell* cell = ref.Get(); cell && cell->inPlace() == draggable) cell->inPlace(nullptr);
}

void BasketGrid::ClearSuggestion() {
    for (const engine::Ref<GridCell>& ref : grid)
        if (GridCell* cell = ref.Get()) cell->ClearSuggestion();
}

bool BasketGrid::FillGridSuggestion(int dI, int dJ, Draggable* draggable, const SuggestAction& action) {
    const int width = draggable->Width(), height = draggable->Height();
    // The piece hangs down from row dJ, so its bottom row is dJ - height + 1, which must not be
    // below 0. From row 1, height 2 gives -1 and fits; height 3 gives -2 and does not. The
    // bounding box decides, even where its outer cells are empty.
    const bool notFit = dJ - height <= -2 || dI + width > gridSize.x;
    for (int c = 0; c < width && dI + c < gridSize.x; ++c)
        for (int r = 0; r < height; ++r) {
            if (dJ - r < 0 || !draggable->UsesCell(c, r)) continue;
            if (GridCell* cell = Cell(dI + c, dJ - r)) action(cell, notFit);
        }
    return notFit;
}

void BasketGrid::DragOp(Draggable* draggable, const CellAction& action) {
    // Clearing comes first so that the tint of the previous move goes even when the piece has left
    // the grid.
    ClearSuggestion();
    const engine::RectTransform* rect = draggable ? draggable->myTransform() : nullptr;
    if (rect == nullptr) return;
    const engine::Rect box = KTN::RectTransformExtensions::TransformRect(rect);
    const glm::vec2 anchor = glm::vec2(box.xMin(), box.yMax()) + draggPointoffset;
    for (int i = 0; i < gridSize.x; ++i)
        for (int j = gridSize.y - 1; j >= 0; --j)
            if (const GridCell* cell = Cell(i, j); cell && cell->Contains(anchor)) {
                action(i, j, anchor);
                return;
            }
}

void Draggable::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("size", size);
    visitor.Field("occupationGrid", occupationGrid, static_cast<size_t>(kMaxCells * kMaxCells));
    visitor.Field("goBackTime", goBackTime, 0, ContentBounds::kMaxStepMs);
    visitor.Field("returnCurve", returnCurve);
    visitor.Field("dragYOffset", dragYOffset);
    visitor.Field("dragHitbox", dragHitbox);
    visitor.Field("onClickSFX", onClickSFX);
    visitor.Field("onDropSFX", onDropSFX);
}

// Turns are counter-clockwise, so one turn brings the original's top-right cell to the top-left.
// For a 3 by 2 shape, (0, 0) maps to index 2 after one turn, 5 after two and 3 after three. `s` is
// the unturned size.
int Draggable::ToLocalIndex(GridSize s, int turns, int i, int j) {
    const int w = s.x, h = s.y;
    switch (turns) {
        case 1:
            return (w - 1 - j) + i * w;
        case 2:
            return (w - 1 - i) + (h - 1 - j) * w;
        case 3:
            return j + (h - 1 - i) * w;
        default:
            return i + j * w;
    }
}

void Draggable::Init(float cellSize, engine::Transform* canvas, engine::Transform* base, int turns,
                     glm::vec3 pos) {
    if (turns < 0 || turns > 3) throw std::out_of_range(fmt::format("rotation {0} is outside 0 to 3", turns));
    engine::Transform* transform = GetTransform();
    transform->SetParent(base, false);
    transform->SetRotation(
        glm::angleAxis(glm::radians(90.0f * static_cast<float>(turns)), glm::vec3(0, 0, 1)));
    // The rectangle keeps the unturned size because the transform's rotation turns it; only
    // `width` and `height` swap. A 3 by 2 piece turned once covers 2 columns and 3 rows.
    if (engine::RectTransform* rect = myTransform())
        rect->sizeDelta = {static_cast<float>(size.x) * cellSize, static_cast<float>(size.y) * cellSize};
    canvasTransform = canvas;
    baseTransform = base;
    currentParent = base;
    // The window is looked up from the canvas transform, which therefore has to sit inside the
    // window's hierarchy.
    owner = canvas ? canvas->GetSceneObject()->GetComponentInParent<BasketMinigameWindow>() : nullptr;
    rotation = turns;
    const bool odd = turns % 2 == 1;
    width = odd ? size.y : size.x;
    height = odd ? size.x : size.y;
    const GridSize shape = size;
    toLocal = [shape, turns](int i, int j) { return ToLocalIndex(shape, turns, i, j); };
    startPosition = pos;
    transform->localPosition = pos;
}

bool Draggable::UsesCell(int i, int j) const {
    const int index = toLocal ? toLocal(i, j) : ToLocalIndex(size, 0, i, j);
    return index >= 0 && static_cast<size_t>(index) < occupationGrid.size() && occupationGrid[index];
}

void Draggable::SetParent(engine::Transform* parent, bool keepWorldPosition) {
    GetTransform()->SetParent(parent, keepWorldPosition);
    currentParent = parent;
}

}  // namespace BasketMiniGame
// The template lives in the global namespace, so BasketMiniGame is closed around its explicit
// instantiation. This is the definition that the header's `extern template` relies on.
template class DraggablePiece<BasketMiniGame::Draggable, BasketMiniGame::BasketMinigameWindow,
                              &DragMotion::PlayMinigameSound>;
namespace BasketMiniGame {

glm::vec3 Draggable::DragOp(const engine::PointerEventData& data) {
    return DragMotion::PointOnPlane(data, m_DraggingPlane, offsetDrag, GetTransform()->GetPosition());
}

void Draggable::OnDrop() {
    DragMotion::PlayMinigameSound(onDropSFX);
    if (engine::Animator* animator = MyAnimator()) animator->SetTrigger("placed");
    if (KTN::NonDrawingGraphic* hitbox = dragHitbox.Get()) hitbox->SetEnabled(false);
}

void Draggable::GoBack() {
    // The world position is kept while the parent changes, so localPosition then gives the
    // flight's start in the container's space, the same space as startPosition.
    SetParent(baseTransform.Get(), true);
    StopRoutine(returning);
    engine::Transform* transform = GetTransform();
    returning = StartRoutine(DragMotion::FlyBack(transform, transform->localPosition, startPosition,
                                                 static_cast<float>(goBackTime) / 1000.0f, &returnCurve, {}));
    if (KTN::NonDrawingGraphic* hitbox = dragHitbox.Get()) hitbox->SetEnabled(true);
}

void DraggableContainer::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("gridTransform", gridTransform);
    visitor.Field("randomizeSpawnPositions", randomizeSpawnPositions);
}

// Sorts the positions by random keys, so none is lost or repeated: keys 50, 10, 30 put the second
// first, then the third, then the first.
void DraggableContainer::ShuffleSpawnPositions() {
    engine::Random& random = engine::Random::Current();
    std::vector<std::pair<int, glm::vec3>> keyed;
    for (const glm::vec3& position : spawnPositions) keyed.emplace_back(random.Int(0, 0x7fffffff), position);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) spawnPositions[i] = keyed[i].second;
}

void DraggableContainer::Init(BasketMinigamePreset* preset) {
    engine::Transform* own = GetTransform();
    // The children are marks only on the first call; afterwards they are pieces. A later Init
    // reuses the stored positions, in the order already shuffled.
    if (!marksRead) {
        marksRead = true;
        for (const engine::Transform* mark : own->Children()) spawnPositions.push_back(mark->localPosition);
        if (randomizeSpawnPositions) ShuffleSpawnPositions();
        // The marks have to leave the container, as CheckEnd counts its children. Detaching lowers
        // ChildCount, so the loop ends without relying on when Destroy takes effect.
        while (own->ChildCount() > 0) {
            engine::Transform* mark = own->GetChild(own->ChildCount() - 1);
            mark->SetParent(nullptr, true);
            engine::Destroy(mark->GetSceneObject());
        }
    }
    if (preset == nullptr) return;
    if (preset->items.size() > spawnPositions.size())
        engine::Debug::LogError(fmt::format(
            "{0} lists {1} pieces, though {2} has {3} spawn marks; the extra pieces are not laid out",
            preset->GetName(), preset->items.size(), GetSceneObject()->GetName(), spawnPositions.size()));
    const size_t count = std::min(preset->items.size(), spawnPositions.size());
    for (size_t i = 0; i < count; ++i) {
        const BasketMinigamePreset::Item& item = preset->items[i];
        if (item.template_ == nullptr) continue;
        const int turns = item.rotation.Value();
        engine::SceneObject* piece = engine::Instantiate(item.template_, own);
        piece->SetActive(true);
        if (auto* draggable = piece->GetComponent<Draggable>())
            draggable->Init(preset->cellSize, gridTransform.Get(), own, turns, spawnPositions[i]);
    }
}

void FillBasketState::OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    myAnimator = &animator;
    BasketMinigameWindow* window = _context;
    if (window == nullptr) return;
    grid = window->GetGrid();
    // The start and move handlers hold their own reference to the grid and accept the drag once it
    // is gone. The drop handler captures `this`, so OnPhaseExit has to take it off the window.
    const engine::Ref<BasketGrid> target = grid;
    window->dragDrop = [this](Draggable* draggable) { return OnDragDrop(draggable); };
    window->dragStart = [target](Draggable* draggable) {
        BasketGrid* basket = target.Get();
        return basket == nullptr || basket->OnDragStart(draggable);
    };
    window->dragMove = [target](Draggable* draggable) {
        BasketGrid* basket = target.Get();
        return basket == nullptr || basket->OnDragMove(draggable);
    };
}

void FillBasketState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->SetNoDragAction();
}

// The answer is the reverse of the grid's: false means placed. The end is checked only after a
// placement, when displaced pieces are already back under the container and counted.
bool FillBasketState::OnDragDrop(Draggable* draggable) {
    BasketGrid* basket = grid.Get();
    if (basket == nullptr || !basket->OnDragDrop(draggable)) return true;
    if (_context->CheckEnd())
        if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger("success");
    return false;
}

// Completion is reported as the phase begins and the finish as it ends, so the victory phase runs
// between the two.
void BasketVictoryState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void BasketVictoryState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace BasketMiniGame
