#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <typeinfo>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Rect.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/MinMaxRange.h"
#include "minigames/Drag/DragMotion.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/DraggablePiece.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Canvas;
class Image;
class SceneObject;
}  // namespace engine

// The basket minigame, a packing puzzle: pieces made of cells, each turned by a random number of quarter
// turns, are dragged onto a grid of cells. A piece that fits snaps onto the cells and sends back any piece
// it covers; one that sticks out or misses the grid flies back. The play is won once, after a drop, exactly
// `remainingObjectsEndCondition` pieces lie outside the basket.
namespace BasketMiniGame {

class BasketGrid;
class Draggable;
class DraggableContainer;

// Columns and rows.
struct GridSize {
    void Describe(engine::FieldVisitor& visitor);
    int x = 1;
    int y = 1;
};

class BasketMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(BasketMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    struct Item {
        void Describe(engine::FieldVisitor& visitor);
        // The quarter turns, drawn from rangeStart up to but not including rangeEnd.
        KTN::Core::MinMaxRangeInt rotation;
        // The template of a Draggable.
        engine::SceneObject* template_ = nullptr;
    };

    GridSize basketSize{7, 4};
    float cellSize = 75.0f;
    std::vector<Item> items;
    int remainingObjectsEndCondition = 0;
};

class BasketMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(BasketMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    using DragAction = std::function<bool(Draggable*)>;

    const std::type_info& PresetType() const override { return typeid(BasketMinigamePreset); }
    // The preset, the grid, the pieces; nothing moves until the filling phase. A window without grid or
    // container fails its start.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    void OnGameFinished() override;

    void SetNoDragAction();
    // Exactly the preset's number of pieces is left outside the basket.
    bool CheckEnd();
    BasketGrid* GetGrid() const { return basketGrid.Get(); }

    BasketMinigamePreset* selectedGame = nullptr;
    engine::Ref<DraggableContainer> objectContainer;
    engine::Ref<BasketGrid> basketGrid;
    DragAction dragStart;
    DragAction dragMove;
    DragAction dragDrop;
};

// One cell of the basket, tinted by its state.
class GridCell : public KTN::KTNComponent {
public:
    ENGINE_TYPE(GridCell, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    static constexpr int kHighlightSortingOrder = 10005;

    // Sized `size` less the margin, at (i, j) cells under `parent`, named "i j", its world rectangle kept.
    void Initialize(engine::RectTransform* parent, float size, int i, int j);
    // Red when taken or `invalid`, else green; lifted above the other elements.
    void Suggest(bool invalid);
    void ClearSuggestion();
    bool Contains(glm::vec2 point) const;
    Draggable* inPlace() const { return inPlace1.Get(); }
    void inPlace(Draggable* piece) { inPlace1 = piece; }

    engine::Ref<engine::Image> image;
    engine::Color empty = engine::Color::white;
    engine::Color valid = engine::Color::green;
    engine::Color invalid = engine::Color::red;
    float margin = 12.0f;
    engine::Ref<engine::RectTransform> myTransform;
    engine::Rect myRect;
    engine::Ref<Draggable> inPlace1;
    engine::Ref<engine::Canvas> myCanvas;
};

class BasketGrid : public KTN::KTNComponent {
public:
    ENGINE_TYPE(BasketGrid, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    // (column, row, anchor point) of the cell found under a piece.
    using CellAction = std::function<void(int, int, glm::vec2)>;
    // A cell the piece would cover, and whether the piece does not fit.
    using SuggestAction = std::function<void(GridCell*, bool)>;

    // The cells, column by column, each row from the bottom.
    void Init(BasketMinigamePreset* preset);
    // Frees the piece's cells.
    bool OnDragStart(Draggable* draggable);
    // Lights up the cells the piece would cover.
    bool OnDragMove(Draggable* draggable);
    // Placed (true), sending back the pieces it covers; else flown back.
    bool OnDragDrop(Draggable* moving);
    void PutBack(Draggable* draggable);
    void Remove(Draggable* draggable);
    void ClearSuggestion();
    // Lays the piece's top-left cell on [dI, dJ] and calls `action` on each cell it covers; true when it
    // does not fit (its bottom row below row 0 or its right column beyond the last).
    bool FillGridSuggestion(int dI, int dJ, Draggable* draggable, const SuggestAction& action);
    // The cell under the anchor of the piece (about the centre of its top-left cell); nothing when none.
    void DragOp(Draggable* draggable, const CellAction& action);
    GridCell* Cell(int i, int j) const;

    GridSize gridSize;
    engine::Ref<GridCell> cellTemplate;
    engine::Ref<engine::RectTransform> myTransform;
    glm::vec2 draggPointoffset{0.0f};

private:
    std::vector<engine::Ref<GridCell>> grid;  // [column * rows + row]
};

using DraggablePieceOfBasket =
    DraggablePiece<Draggable, BasketMinigameWindow, &DragMotion::PlayMinigameSound>;
}  // namespace BasketMiniGame
extern template class DraggablePiece<BasketMiniGame::Draggable, BasketMiniGame::BasketMinigameWindow,
                                     &DragMotion::PlayMinigameSound>;
namespace BasketMiniGame {

// A piece: `size` columns by rows, filled where `occupationGrid` is true (index column + row x size.x from
// the top-left cell, rows going down), on the draggable-piece handlers: a grab the window accepts lifts
// the piece onto the canvas.
class Draggable : public DraggablePieceOfBasket {
public:
    ENGINE_TYPE(Draggable, DraggablePieceOfBasket)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;
    using ToLocal = std::function<int(int, int)>;

    // Under baseTransform at `pos`, turned `rotation` quarter turns (0 to 3; any other throws
    // std::out_of_range naming "rotation"), sized `size` cells of `cellSize`.
    void Init(float cellSize, engine::Transform* canvas, engine::Transform* base, int rotation,
              glm::vec3 pos);
    // Whether cell (i, j) of the turned piece, from its top-left, is filled.
    bool UsesCell(int i, int j) const;
    void SetParent(engine::Transform* parent, bool keepWorldPosition);
    // Placed: the drop sound, "placed", the hit box off.
    void OnDrop();
    // Back under the container, flying to the start mark.
    void GoBack();
    // The turned piece's columns and rows.
    int Width() const { return width; }
    int Height() const { return height; }
    int Rotation() const { return rotation; }
    // The index into occupationGrid of cell (i, j) of the piece turned `rotation` times.
    static int ToLocalIndex(GridSize size, int rotation, int i, int j);

    GridSize size;
    std::vector<bool> occupationGrid;
    ToLocal toLocal;

private:
    friend DraggablePieceOfBasket;
    void OnGrab() { SetParent(canvasTransform.Get(), true); }
    // The point under the pointer on the dragging plane less the hold offset.
    glm::vec3 DragOp(const engine::PointerEventData& data);

    int width = 1;
    int height = 1;
    int rotation = 0;
};

// Spawns the pieces at its children's places, read once.
class DraggableContainer : public KTN::KTNComponent {
public:
    ENGINE_TYPE(DraggableContainer, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    // Items beyond the marks are an error line naming the preset, and are not laid out.
    void Init(BasketMinigamePreset* preset);
    void ShuffleSpawnPositions();

    engine::Ref<engine::Transform> gridTransform;
    bool randomizeSpawnPositions = false;
    std::vector<glm::vec3> spawnPositions;

private:
    bool marksRead = false;
};

class BasketState : public BaseMinigameState<BasketMinigameWindow> {
public:
    ENGINE_TYPE(BasketState, engine::StateMachineBehaviour)
};

// Pieces can be dropped on the grid; a drop that meets the end condition sets "success".
class FillBasketState : public BasketState {
public:
    ENGINE_TYPE(FillBasketState, BasketState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Ref<BasketGrid> grid;
    engine::Ref<engine::Animator> myAnimator;

private:
    bool OnDragDrop(Draggable* draggable);
};

class BasketVictoryState : public BasketState {
public:
    ENGINE_TYPE(BasketVictoryState, BasketState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace BasketMiniGame
