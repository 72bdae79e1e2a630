/*
 * Takes a draggable object from its start mark to a drop zone, or back again on a miss. The
 * container reads its marks once, clears its children and instantiates an object for each preset
 * item that has marks, handing over its start and final place. The receiver tests a dropped object
 * for overlap: on a hit the object snaps to its final place and moves under the receiver, on a
 * miss it flies back. A child of the container counts as an object still to place, so the change
 * of parent is what records progress. The receiver's Init has to run before overlaps are tested.
 */
#include "minigames/Drag/DragDraggable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/NonDrawingGraphic.h"
#include "framework/RectTransformExtensions.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/Drag/DragMinigameWindow.h"
#include "minigames/Drag/DragMotion.h"

namespace DragMiniGame {

namespace {

// Seconds for the colour to go one way, so a full blink there and back takes 0.5 s.
constexpr float kBlinkHalfPeriod = 0.25f;

// 0 to 1 and back to 0 as t runs from 0 to 2, repeating.
float PingPong(float t) {
    // Negative t counts as 0. A t of 1.5 gives 0.5 on the way back, and 2.25 wraps to 0.25 on the
    // way out again.
    const float m = std::fmod(std::max(t, 0.0f), 2.0f);
    return m <= 1.0f ? m : 2.0f - m;
}

engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
    return from * (1.0f - t) + to * t;
}

}  // namespace

void DragDraggable::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("goBackTime", goBackTime, 0, ContentBounds::kMaxStepMs);
    visitor.Field("returnCurve", returnCurve);
    visitor.Field("dragYOffset", dragYOffset);
    visitor.Field("dragHitbox", dragHitbox);
    visitor.Field("hideOnDrop", hideOnDrop);
    visitor.Field("dragReceiver", dragReceiver);
    visitor.Field("dragImage", dragImage);
    visitor.Field("blinkBeforeDrag", blinkBeforeDrag);
    visitor.Field("blinkColorFrom", blinkColorFrom);
    visitor.Field("blinkColorTo", blinkColorTo);
    visitor.Field("onClickSFX", onClickSFX);
    visitor.Field("onDropSFX", onDropSFX);
}

engine::Collider2D* DragDraggable::Collider() const {
    return GetComponent<engine::Collider2D>();
}

}  // namespace DragMiniGame
// The header declares this instantiation extern, so its code is emitted here, once. The template
// lives in the global namespace, which is why DragMiniGame is closed around this line.
template class DraggablePiece<DragMiniGame::DragDraggable, DragMiniGame::DragMinigameWindow,
                              &DragMotion::PlayMinigameSound>;
namespace DragMiniGame {

glm::vec3 DragDraggable::DragOp(const engine::PointerEventData& data) {
    return DragMotion::PointOnPlane(data, m_DraggingPlane, offsetDrag, GetTransform()->GetPosition());
}

void DragDraggable::OnDrop() {
    DragMotion::PlayMinigameSound(onDropSFX);
    if (engine::Animator* animator = MyAnimator()) animator->SetTrigger("placed");
    engine::Transform* transform = GetTransform();
    // The final place is in the space of the current parent, so this has to run while the object
    // is still under the container whose marks supplied it.
    transform->localPosition = finalPosition;
    transform->localRotation = finalRotation;
    if (hideOnDrop) GetSceneObject()->SetActive(false);
    if (KTN::NonDrawingGraphic* hitbox = dragHitbox.Get()) hitbox->SetEnabled(false);
}

void DragDraggable::OnBack() {
    StartBlinking();
}

void DragDraggable::Init(engine::Transform* canvas, engine::Transform* base, glm::vec3 pos,
                         glm::vec3 finalPos, glm::quat finalRot) {
    // The world position is not kept: the local position set below decides where the object stands
    // under its new parent.
    GetTransform()->SetParent(base, false);
    canvasTransform = canvas;
    baseTransform = base;
    currentParent = base;
    // The window is looked up from the canvas upwards, not from the object itself; without a
    // canvas the object has no owner.
    owner = canvas ? canvas->GetSceneObject()->GetComponentInParent<DragMinigameWindow>() : nullptr;
    startPosition = pos;
    GetTransform()->localPosition = pos;
    finalPosition = finalPos;
    finalRotation = finalRot;
    StartBlinking();
}

void DragDraggable::SetParent(engine::Transform* parent, bool keepWorldPosition) {
    GetTransform()->SetParent(parent, keepWorldPosition);
    currentParent = parent;
}

void DragDraggable::GoBack() {
    // An earlier flight is stopped first, so that two routines never write the position at the
    // same time.
    StopRoutine(returning);
    engine::Transform* transform = GetTransform();
    // The flight runs in local space from wherever the object was let go, so the parent must still
    // be the one startPosition was given for. goBackTime is in milliseconds: 250 becomes 0.25 s.
    // Blinking resumes through OnBack when the flight ends.
    returning = StartRoutine(DragMotion::FlyBack(transform, transform->localPosition, startPosition,
                                                 static_cast<float>(goBackTime) / 1000.0f, &returnCurve,
                                                 [this] { OnBack(); }));
    // The hit box comes on as the flight begins, not when it lands.
    if (KTN::NonDrawingGraphic* hitbox = dragHitbox.Get()) hitbox->SetEnabled(true);
}

void DragDraggable::StartBlinking() {
    if (!blinkBeforeDrag) return;
    // Restarting replaces the running routine, so repeated calls never leave two of them blending
    // the same colour.
    StopRoutine(blinking);
    blinking = StartRoutine(Blinking());
}

void DragDraggable::StopBlinking() {
    if (!blinkBeforeDrag || !blinking.IsRunning()) return;
    StopRoutine(blinking);
    // Stopping can catch the colour halfway through a blend, so the image is put back to the
    // resting colour.
    if (engine::Image* image = dragImage.Get()) {
        image->SetEnabled(true);
        image->color = blinkColorFrom;
    }
    blinking = {};
}

engine::Routine DragDraggable::Blinking() {
    // An object with no image assigned blinks its own; with neither, the routine ends at once.
    if (!dragImage) dragImage = GetComponent<engine::Image>();
    if (!dragImage) co_return;
    float t = 0.0f;
    // The reference is resolved again after each frame's wait, and the loop ends when it no longer
    // yields an image.
    while (engine::Image* image = dragImage.Get()) {
        t += engine::Time::DeltaTime() / kBlinkHalfPeriod;
        image->color = Blend(blinkColorFrom, blinkColorTo, PingPong(t));
        co_await engine::WaitForNextFrame{};
    }
}

void DragDraggableContainer::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("destinationTransform", destinationTransform);
    visitor.Field("randomizeSpawnPositions", randomizeSpawnPositions);
    visitor.Field("spawnPositionsParent", spawnPositionsParent);
    visitor.Field("finalPositionsParent", finalPositionsParent);
}

void DragDraggableContainer::ReadMarks() {
    if (marksRead) return;
    // Set even when a parent is missing, so later calls neither read again nor append the same
    // marks twice.
    marksRead = true;
    if (const engine::Transform* spawns = spawnPositionsParent.Get())
        for (const engine::Transform* mark : spawns->Children())
            spawnPositions.push_back(mark->localPosition);
    if (const engine::Transform* finals = finalPositionsParent.Get())
        for (const engine::Transform* mark : finals->Children()) {
            // Position and rotation are added together, so both lists have the same length and
            // share an index.
            finalPositions.push_back(mark->localPosition);
            finalRotations.push_back(mark->localRotation);
        }
}

void DragDraggableContainer::Clear() {
    engine::Transform* own = GetTransform();
    while (own->ChildCount() > 0) {
        engine::Transform* child = own->GetChild(own->ChildCount() - 1);
        // Detaching is what lowers ChildCount and lets the loop end. It also keeps objects about
        // to be destroyed out of the count of those left to place.
        child->SetParent(nullptr, true);
        engine::Destroy(child->GetSceneObject());
    }
}

size_t DragDraggableContainer::LaidOutCount(const DragMinigamePreset* preset) const {
    if (preset == nullptr) return 0;
    // An item needs both marks, so the shorter list sets the limit: 6 items with 5 spawn and 4
    // final marks lay out 4.
    const size_t marks = std::min(spawnPositions.size(), finalPositions.size());
    if (preset->items.size() > marks)
        engine::Debug::LogError(
            fmt::format("{0} lists {1} items, though {2} has {3} spawn and {4} final marks; the extra items "
                        "are not laid out",
                        preset->GetName(), preset->items.size(), GetSceneObject()->GetName(),
                        spawnPositions.size(), finalPositions.size()));
    return std::min(preset->items.size(), marks);
}

void DragDraggableContainer::Init(DragMinigamePreset* preset) {
    // The marks are read before the children are cleared, so marks kept under the container itself
    // are still there to read.
    ReadMarks();
    Clear();
    const size_t count = LaidOutCount(preset);
    for (size_t i = 0; i < count; ++i) {
        const engine::SceneObject* itemTemplate = preset->items[i].template_;
        // A skipped item still uses up its index, so the items after it keep their own marks.
        if (itemTemplate == nullptr) continue;
        engine::SceneObject* item = engine::Instantiate(itemTemplate, GetTransform());
        item->SetActive(true);
        auto* draggable = item->GetComponent<DragDraggable>();
        if (draggable == nullptr) continue;
        draggable->Init(destinationTransform.Get(), GetTransform(), spawnPositions[i], finalPositions[i],
                        finalRotations[i]);
    }
}

// Sorts the spawn marks by random keys; equal keys keep their order. Final marks are untouched, so
// item i still ends at final mark i. The marks are read only once, so the new order carries over
// to later layouts, and before that reading there is nothing to shuffle.
void DragDraggableContainer::ShuffleSpawnPositions() {
    std::vector<std::pair<int, glm::vec3>> keyed;
    engine::Random& random = engine::Random::Current();
    for (const glm::vec3& position : spawnPositions) keyed.emplace_back(random.Int(0, 0x7fffffff), position);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) spawnPositions[i] = keyed[i].second;
}

void DragReceiver::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
}

void DragReceiver::Init(DragMinigamePreset*) {
    // The window was just opened: its layout is brought up to date so that the rectangle is where it shows.
    engine::Canvas::ForceUpdateAll();
    myTransform = GetComponent<engine::RectTransform>();
    // The rectangle is a snapshot: if the receiver moves later, Init has to run again, whereas
    // collider bounds are asked for at each test.
    if (const engine::RectTransform* rect = myTransform.Get())
        myHitRect = KTN::RectTransformExtensions::TransformRect(rect);
    myCollider = GetComponent<engine::Collider2D>();
}

bool DragReceiver::OnDragStart(DragDraggable*) {
    return true;
}

// A move is accepted whether or not the object is over the zone; only the drop decides.
bool DragReceiver::OnDragMove(DragDraggable* draggable) {
    DragOp(draggable, [](bool) {});
    return true;
}

bool DragReceiver::Overlaps(DragDraggable* draggable) const {
    if (draggable == nullptr) return false;
    const engine::Collider2D* own = myCollider.Get();
    const engine::Collider2D* other = draggable->Collider();
    // One collider alone is not enough: unless both sides have one, the test falls through to the
    // rectangles.
    if (own != nullptr && other != nullptr)
        return engine::Collider2D::BoundsIntersect(own->bounds(), other->bounds());
    const engine::RectTransform* rect = draggable->myTransform();
    return rect != nullptr &&
           DragMotion::RectsOverlap(myHitRect, KTN::RectTransformExtensions::TransformRect(rect));
}

bool DragReceiver::OnDragDrop(DragDraggable* draggable) {
    if (!Overlaps(draggable)) {
        PutBack(draggable);
        return false;
    }
    // OnDrop comes before the change of parent because it writes a local place in the container's
    // space. SetParent then keeps the world position, so the object stays where it snapped. In the
    // reverse order the same numbers would be read relative to the receiver.
    draggable->OnDrop();
    draggable->SetParent(GetTransform(), true);
    KTN::GameEventSystem::Events().miniGameProgress.Invoke(nullptr);
    if (const GameParameters* parameters = GameParameters::Instance())
        DragMotion::PlayMinigameSound(parameters->miniGameCorrectSFX);
    return true;
}

void DragReceiver::PutBack(DragDraggable* draggable) {
    if (draggable != nullptr) draggable->GoBack();
}

}  // namespace DragMiniGame
