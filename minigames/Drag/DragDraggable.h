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

namespace engine {
class Animator;
class Collider2D;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
namespace KTN {
class NonDrawingGraphic;
class SFX;
}  // namespace KTN

namespace DragMiniGame {

class DragMinigamePreset;
class DragMinigameWindow;
class DragReceiver;

// An object of the drag minigame. The window's installed actions decide whether a grab, a move or a drop
// counts; a drop that misses flies the object back to its start mark. Every pointer call ignores the
// secondary button.
class DragDraggable : public KTN::KTNComponent,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    ENGINE_TYPE(DragDraggable, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    // The "draging" bool and the click sound.
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // When the window accepts the grab: the hold offset taken and the blinking stopped.
    void OnBeginDrag(engine::PointerEventData& data) override;
    // Stops the return and the blinking, moves under the pointer, and goes back where it was when the
    // window refuses the move.
    void OnDrag(engine::PointerEventData& data) override;
    // The window's drop action; its answer is not needed here.
    void OnEndDrag(engine::PointerEventData& data) override;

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

    engine::RectTransform* myTransform() const;
    engine::Collider2D* Collider() const;
    DragReceiver* Receiver() const { return dragReceiver.Get(); }
    DragMinigameWindow* Owner() const { return owner.Get(); }
    glm::vec3 StartPosition() const { return startPosition; }
    glm::vec3 FinalPosition() const { return finalPosition; }
    glm::quat FinalRotation() const { return finalRotation; }
    engine::Transform* CurrentParent() const { return currentParent.Get(); }
    bool IsReturning() const { return returning.IsRunning(); }
    bool IsBlinking() const { return blinking.IsRunning(); }

    int goBackTime = 200;
    engine::AnimationCurve returnCurve;
    float dragYOffset = 0.0f;
    engine::Ref<KTN::NonDrawingGraphic> dragHitbox;
    bool hideOnDrop = false;
    engine::Ref<DragReceiver> dragReceiver;
    engine::Ref<engine::Image> dragImage;
    bool blinkBeforeDrag = false;
    engine::Color blinkColorFrom = engine::Color::white;
    engine::Color blinkColorTo = engine::Color::white;
    KTN::SFX* onClickSFX = nullptr;
    KTN::SFX* onDropSFX = nullptr;

private:
    engine::Routine Blinking();
    engine::Animator* MyAnimator();

    engine::Ref<engine::Transform> canvasTransform;
    engine::Ref<engine::Transform> baseTransform;
    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Ref<engine::Animator> myAnimator;
    glm::vec3 startPosition{0.0f};
    glm::vec3 offsetDrag{0.0f};
    engine::Ref<engine::Transform> currentParent;
    engine::Ref<DragMinigameWindow> owner;
    glm::vec3 finalPosition{0.0f};
    glm::quat finalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::RoutineHandle blinking;
    engine::RoutineHandle returning;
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
