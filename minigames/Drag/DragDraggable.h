#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Rect.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "minigames/Drag/DragMotion.h"
#include "minigames/core/DraggablePiece.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace DragMiniGame {

class DragMinigamePreset;
class DragMinigameWindow;
class DragReceiver;

class DragDraggable;
using DragDraggablePiece = DraggablePiece<DragDraggable, DragMinigameWindow, &DragMotion::PlayMinigameSound>;
}  // namespace DragMiniGame
extern template class DraggablePiece<DragMiniGame::DragDraggable, DragMiniGame::DragMinigameWindow,
                                     &DragMotion::PlayMinigameSound>;
namespace DragMiniGame {

// An object of the drag minigame, on the draggable-piece handlers: a grab the window accepts stops the
// blinking; a move stops the return and the blinking; a drop that misses flies the object back to its
// start mark.
class DragDraggable : public DragDraggablePiece {
public:
    ENGINE_TYPE(DragDraggable, DragDraggablePiece)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    // The point under the pointer on the dragging plane less the hold offset; the object's position when
    // the pointer meets no plane.
    virtual glm::vec3 DragOp(const engine::PointerEventData& data);
    // Placed by a receiver: the drop sound, "placed", the final local place, hidden when hideOnDrop.
    virtual void OnDrop();
    // A return flight has ended.
    virtual void OnBack();
    // Under baseTransform at `pos`, with its final place, blinking.
    virtual void Init(engine::Transform* canvas, engine::Transform* base, glm::vec3 pos, glm::vec3 finalPos,
                      glm::quat finalRot);

    void SetParent(engine::Transform* parent, bool keepWorldPosition);
    // Flies back to the start mark; the hit box is on again.
    void GoBack();
    void StartBlinking();
    void StopBlinking();

    engine::Collider2D* Collider() const;
    DragReceiver* Receiver() const { return dragReceiver.Get(); }
    DragMinigameWindow* Owner() const { return owner.Get(); }
    glm::vec3 FinalPosition() const { return finalPosition; }
    glm::quat FinalRotation() const { return finalRotation; }
    engine::Transform* CurrentParent() const { return currentParent.Get(); }
    bool IsBlinking() const { return blinking.IsRunning(); }

    bool hideOnDrop = false;
    engine::Ref<DragReceiver> dragReceiver;
    engine::Ref<engine::Image> dragImage;
    bool blinkBeforeDrag = false;
    engine::Color blinkColorFrom = engine::Color::white;
    engine::Color blinkColorTo = engine::Color::white;

private:
    friend DragDraggablePiece;
    engine::Routine Blinking();
    void OnGrab() { StopBlinking(); }

    glm::vec3 finalPosition{0.0f};
    glm::quat finalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::RoutineHandle blinking;
};

// Spawns the preset's objects at its marks and holds those still to place: its child count is the number
// left.
class DragDraggableContainer : public KTN::KTNComponent {
public:
    ENGINE_TYPE(DragDraggableContainer, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    // Item i starts at spawn mark i and ends at final mark i. Items beyond the marks are an error line
    // naming the preset, and are not laid out.
    virtual void Init(DragMinigamePreset* preset);
    // Reorders the spawn marks by a random key each.
    void ShuffleSpawnPositions();

    engine::Ref<engine::Transform> destinationTransform;
    bool randomizeSpawnPositions = false;
    engine::Ref<engine::Transform> spawnPositionsParent;
    engine::Ref<engine::Transform> finalPositionsParent;
    std::vector<glm::vec3> spawnPositions;
    std::vector<glm::vec3> finalPositions;
    std::vector<glm::quat> finalRotations;

protected:
    // On the first call: the marks read from the two parents' children.
    void ReadMarks();
    // Every child destroyed; they leave the container at once.
    void Clear();
    // How many of the preset's items the marks can lay out (an error line when fewer than listed).
    size_t LaidOutCount(const DragMinigamePreset* preset) const;

private:
    bool marksRead = false;
};

// The drop zone: an object placed on it leaves the container and goes under it.
class DragReceiver : public KTN::KTNComponent {
public:
    ENGINE_TYPE(DragReceiver, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    // The hit rectangle captured in world space, and the collider if any.
    virtual void Init(DragMinigamePreset* preset);
    bool OnDragStart(DragDraggable* draggable);
    bool OnDragMove(DragDraggable* draggable);
    // Placed on overlap (true), or flown back.
    bool OnDragDrop(DragDraggable* draggable);
    void PutBack(DragDraggable* draggable);
    // Whether the object overlaps: the two colliders' boxes when both have one (touching counts), else the
    // hit rectangle and the object's world rectangle (touching edges do not).
    bool Overlaps(DragDraggable* draggable) const;
    template <class F>
    void DragOp(DragDraggable* draggable, F&& callback) const {
        if (Overlaps(draggable)) callback(true);
    }

    engine::Ref<engine::RectTransform> myTransform;
    engine::Rect myHitRect;
    engine::Ref<engine::Collider2D> myCollider;
};

}  // namespace DragMiniGame
