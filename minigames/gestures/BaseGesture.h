#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "app/data/GestureParameters.h"
#include "app/data/TimedAnimation.h"
#include "app/ui/PopupBaseWindow.h"
#include "engine/Listeners.h"
#include "engine/PointerEvents.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class TextGraphic;
class Transform;
}  // namespace engine
class SimpleGameGauge;

// The popup of one gesture of a simple game: a handle (the cursor) that the finger catches and moves, its
// instruction text, a trail of ant markers along the path, the count of strokes or turns left and an
// optional gauge. It keeps the gesture's total progress 0..1, raises onGestureProgress with itself when it
// changes, and completes (closes, then tells its listeners) once enough progress is made. The finger work is
// done by the gesture action of the gesture's kind, a component on the cursor.
class BaseGesture : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(BaseGesture, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    class GestureAction;

    void OnOpening() override;
    void OnClosed() override;
    void OnDisabled() override;
    // Completion once the tolerance is reached and the finger lifted (or the progress full), then the trail.
    void OnFrame() override;

    // The hero's animation, the handle's text, the trail, the gauge and the action of the gesture's kind.
    void InitWithParams(const GestureParameters& gestureParameters);
    // Builds and starts the action of the gesture's kind.
    virtual void CreateGestureAction(const GestureParameters& parameters) = 0;
    // The action's progress for the hero's pose, or the total progress without an action.
    virtual float AnimProgess() const;

    int CountToGo() const { return countToGo; }
    // Shows "x<value>" while above 0; 0 fills the progress.
    void CountToGo(int value);
    float TotalProgress() const { return totalProgress; }
    // Clamped to 0..1; raises onGestureProgress when it changes; the handle shows while below 1.
    void TotalProgress(float value);
    int WantedCount() const { return wantedCount; }
    void WantedCount(int value) { wantedCount = value; }
    GestureAction* Action() const { return gestureAction; }
    float ToleranceDistance2() const { return toleranceDistance2; }
    bool IsCompleted() const { return completed; }
    const std::vector<engine::SceneObject*>& Ants() const { return ants; }

    // Closes the popup, then tells the completion listeners; once.
    void Complete();
    // Full progress, then completion.
    void CheatFinish();

    engine::SceneObject* cursor = nullptr;
    engine::Image* cursorImage = nullptr;
    engine::Image* ringCursorImage = nullptr;
    engine::Sprite* baseCursorSprite = nullptr;
    engine::Sprite* dragCursorSprite = nullptr;
    engine::TextGraphic* countText = nullptr;
    engine::SceneObject* ant = nullptr;
    SimpleGameGauge* simpleGameGauge = nullptr;
    int antCount = 0;
    // Trail phase per second.
    float antSpeed = 10.0f;
    std::string rubText = "RUB";
    // World units: how near the handle the finger must be to move it.
    float toleranceCursorDistance = 0.25f;
    TimedAnimation heroAnimation;
    GestureParameters::AnimationProgressType animationProgressType =
        GestureParameters::AnimationProgressType::Global;
    GestureParameters gestureParameters;
    engine::Listeners<> onGestureComplete;
    engine::TextGraphic* cursorText = nullptr;

protected:
    // Stored as the active action (the kinds set it when they start).
    void SetAction(GestureAction* action) { gestureAction = action; }

private:
    void OnClearLevel();
    void OnPauseChanged(bool paused) override;
    void SetUpAnts(const GestureParameters& parameters);
    void UpdateAnts();
    void CursorEnabled(bool enabled);

    float toleranceDistance2 = 0.0f;
    GestureAction* gestureAction = nullptr;
    std::vector<engine::SceneObject*> ants;
    int countToGo = 0;
    float totalProgress = 0.0f;
    int wantedCount = 0;
    bool shouldUpdateAnts = false;
    float antProgress = 0.0f;
    bool completed = false;
};

// The finger work of one gesture kind, on the popup's cursor: the toolkit's pointer handlers catch the
// handle, and each drag near it runs the kind's OnDrag.
class BaseGesture::GestureAction : public engine::Component,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
public:
    ENGINE_TYPE_NAMED(GestureAction, engine::Component, "BaseGesture.GestureAction")

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // The owner's total progress unless a kind follows its own stroke.
    virtual float AnimProgress() const;
    virtual bool IsFingerInPositionToDrag() const;
    // The kind's response to a drag near the handle.
    virtual void OnDrag() = 0;
    virtual bool CursorDraged() const { return cursorDragged; }
    // Shows the drag or base sprite and sets the pointer manager's gesture blocker bit.
    virtual void CursorDraged(bool value);
    // The world point at fraction f of the path, for the trail.
    virtual glm::vec3 GetAntPos(float f) const = 0;

    void BaseInit(BaseGesture* gesture, const GestureParameters& parameters);
    // The world point where the screen point meets the plane of the action's rect transform.
    void ComputeFingerPosition(glm::vec2 screenPoint, const engine::Camera* camera = nullptr);
    float Progress() const;
    void Progress(float value);
    glm::vec3 HandlePosition() const;
    void HandlePosition(glm::vec3 world);
    // Drains the owner's progress by decreaseSpeed per second of this frame, while strictly inside 0..1.
    void UpdateGauge(float decreaseSpeed, float deltaTime);
    // f has reached the tolerance and is full or the primary pointer is up.
    bool IsComplete(float f) const;
    bool TransitionState() const { return transitionState; }
    void TransitionState(bool value) { transitionState = value; }
    float GameTolerance() const { return gameTolerance; }
    BaseGesture* Owner() const { return owner; }
    glm::vec2 FingerPosition() const { return fingerPosition; }

protected:
    static void SetBlocker(bool value);

    engine::AnimationCurve increaseCurve;
    glm::vec2 fingerPosition{0.0f};
    float gameTolerance = 0.8f;
    engine::RectTransform* rectTransform = nullptr;
    BaseGesture* owner = nullptr;
    engine::Transform* moveThisTransform = nullptr;
    bool cursorDragged = false;
    bool pointerOnCursor = false;
    bool transitionState = false;
};

// A scene piece that follows the progress of the current stroke (minigameCircleSpin) while Using is set.
class DrawningMoveObject : public engine::Component {
public:
    ENGINE_TYPE(DrawningMoveObject, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // Listens to minigameCircleSpin each time it is enabled; disabling keeps the listener.
    void OnEnabled() override;
    void OnDestroyed() override;
    virtual void Progress(float progress);

    engine::RectTransform* Rect = nullptr;
    bool Using = false;

private:
    void OnSpin(float value);
};
