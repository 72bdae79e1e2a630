#pragma once
#include <glm/glm.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class RectTransform;
class Transform;
}  // namespace engine
namespace KTN {
class NonDrawingGraphic;
class SFX;
}  // namespace KTN

// The pointer handlers of a piece the player drags in a minigame window, whose installed actions decide
// whether a grab, a move or a drop counts. Every handler ignores the secondary button. A press sets the
// piece's animator bool "draging" (cleared on release) and plays the click sound; a grab the window's
// dragStart accepts runs the piece's OnGrab, then takes the hold offset (the rect's centre, lowered by
// dragYOffset); a move stops the piece's routines, puts it under the pointer (its DragOp) and back where
// it was when the window's dragMove refuses; a drop is the window's dragDrop.
// It holds the fields the basket's `Draggable` and the drag game's `DragDraggable` share; each describes
// them in its own order. `Piece` derives from this and gives DragOp(data) and OnGrab(); `PlaySound` plays
// the click. The handlers are instantiated once, in the derived class's source (its header declares them
// `extern template`), where the window type is complete.
template <class Piece, class Window, void (*PlaySound)(KTN::SFX*)>
class DraggablePiece : public KTN::KTNComponent,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::RectTransform* myTransform() const;
    glm::vec3 StartPosition() const { return startPosition; }
    bool IsReturning() const { return returning.IsRunning(); }

    int goBackTime = 200;  // ms of the flight back
    engine::AnimationCurve returnCurve;
    float dragYOffset = 0.0f;
    engine::Ref<KTN::NonDrawingGraphic> dragHitbox;
    KTN::SFX* onClickSFX = nullptr;
    KTN::SFX* onDropSFX = nullptr;

protected:
    // The animator on the piece, looked up once.
    engine::Animator* MyAnimator();

    engine::Ref<Window> owner;
    glm::vec3 offsetDrag{0.0f};
    engine::Ref<engine::Transform> canvasTransform;
    engine::Ref<engine::Transform> baseTransform;
    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::Transform> currentParent;
    glm::vec3 startPosition{0.0f};
    engine::RoutineHandle returning;

private:
    Piece& Self() { return static_cast<Piece&>(*this); }
    const Piece& Self() const { return static_cast<const Piece&>(*this); }
};

// The handlers: the members are left out of line so that `extern template` holds them to one instantiation.
template <class Piece, class Window, void (*PlaySound)(KTN::SFX*)>
void DraggablePiece<Piece, Window, PlaySound>::OnPointerDown(engine::PointerEventData& data) {
    if (data.button == engine::PointerButton::Secondary) return;
    if (auto* animator = MyAnimator()) animator->SetBool("draging", true);
    PlaySound(onClickSFX);
}

template <class Piece, class Window, void (*PlaySound)(KTN::SFX*)>
void DraggablePiece<Piece, Window, PlaySound>::OnPointerUp(engine::PointerEventData& data) {
    if (data.button == engine::PointerButton::Secondary) return;
    if (auto* animator = MyAnimator()) animator->SetBool("draging", false);
}

template <class Piece, class Window, void (*PlaySound)(KTN::SFX*)>
void DraggablePiece<Piece, Window, PlaySound>::OnBeginDrag(engine::PointerEventData& data) {
    if (data.button == engine::PointerButton::Secondary) return;
    Window* window = owner.Get();
    if (window == nullptr || !window->dragStart || !window->dragStart(&Self())) return;
    Self().OnGrab();
    const auto* rect = myTransform();
    const glm::vec2 center = rect ? rect->rect().center() : glm::vec2(0.0f);
    offsetDrag = {center.x, center.y - dragYOffset, 0.0f};
}

template <class Piece, class Window, void (*PlaySound)(KTN::SFX*)>
void DraggablePiece<Piece, Window, PlaySound>::OnDrag(engine::PointerEventData& data) {
    if (data.button == engine::PointerButton::Secondary) return;
    Self().StopAllRoutines();
    auto* transform = Self().GetTransform();
    const glm::vec3 before = transform->GetPosition();
    transform->SetPosition(Self().DragOp(data));
    Window* window = owner.Get();
    if (window == nullptr || !window->dragMove || !window->dragMove(&Self())) transform->SetPosition(before);
}

template <class Piece, class Window, void (*PlaySound)(KTN::SFX*)>
void DraggablePiece<Piece, Window, PlaySound>::OnEndDrag(engine::PointerEventData& data) {
    if (data.button == engine::PointerButton::Secondary) return;
    if (Window* window = owner.Get(); window && window->dragDrop) window->dragDrop(&Self());
}

template <class Piece, class Window, void (*PlaySound)(KTN::SFX*)>
engine::RectTransform* DraggablePiece<Piece, Window, PlaySound>::myTransform() const {
    return Self().template GetComponent<engine::RectTransform>();
}

template <class Piece, class Window, void (*PlaySound)(KTN::SFX*)>
engine::Animator* DraggablePiece<Piece, Window, PlaySound>::MyAnimator() {
    if (!myAnimator) myAnimator = Self().template GetComponent<engine::Animator>();
    return myAnimator.Get();
}
