#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

// A handle the finger drags along a straight track from `startRect` to `endRect`, with an optional fill that
// follows it and an optional trail of ant markers shimmering along the track (it turns round every half
// second of game time). Its finish callback runs once the progress passes 0.95, once until the next
// Initialize; its progress callback after every accepted drag. It takes the pointer's drop, down and up
// events too, so that nothing behind or above it gets them.
class MinigameSlider : public engine::Component,
                       public engine::IDragHandler,
                       public engine::IDropHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    ENGINE_TYPE(MinigameSlider, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Init, then the trail.
    engine::Routine OnFirstFrame() override;
    // Moves the trail.
    void OnFrame() override;

    // The track from the two rects' world positions; the handle at `startProgress`.
    void Init();
    // The handle back at the start, the finish callback armed again; the progress and the fill stay.
    void Initialize(std::function<void()> finishCallback);
    // The progress (not clamped), the handle and the fill.
    void SetProgress(float val);
    void Fill(float fillAmount);
    // With a handle image: it shows the sprite, and every other image under the slider is switched off.
    void SetHandleSprite(engine::Sprite* sprite);
    bool IsInteractable() const { return isInteractable; }
    void IsInteractable(bool value) { isInteractable = value; }
    engine::Image* ImageHandle() const { return imageHandle.Get(); }

    // Only while interactable: the progress is the finger's projection on the track, clamped to 0..1.
    void OnDrag(engine::PointerEventData& data) override;
    void OnDrop(engine::PointerEventData& /*data*/) override {}
    void OnPointerDown(engine::PointerEventData& /*data*/) override {}
    void OnPointerUp(engine::PointerEventData& /*data*/) override {}

    std::function<void(float)> OnProgressChange;
    engine::Ref<engine::RectTransform> startRect;
    engine::Ref<engine::RectTransform> endRect;
    engine::Ref<engine::RectTransform> handleRect;
    float startProgress = 0.5f;
    engine::Ref<engine::SceneObject> ant;
    int antCount = 0;
    float antSpeed = 10.0f;
    bool hideAnts = false;
    engine::Ref<engine::Image> imageGaugeFill;
    engine::Ref<engine::Image> imageHandle;
    float progress = 0.0f;
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    glm::vec3 fingerPosition{0.0f};
    glm::vec3 startToEnd{0.0f};
    float startToEndSquareMagniture = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> ants;
    float antProgress = 0.0f;
    bool end = false;
    std::function<void()> endCallback;
    bool isInteractable = true;

private:
    // The track's point for a fraction, at depth 0; the trail's direction turns every half second.
    glm::vec3 TrackPoint(float fraction) const;
    void PlaceHandle(const glm::vec3& position);
};

// Moves a transform toward a target point at a constant speed, keeping its depth.
struct MiniGameCursor {
    // The target becomes the transform's position.
    void Init();
    // The target: the position's x and y at the transform's current depth.
    void SetTargetPosition(const glm::vec3& position);
    // The transform jumps to the point's x and y.
    void SetDirectPosition(const glm::vec3& point);
    // Lands on the target when within a step, else moves a step toward it; nothing within 0.01.
    void Update(float deltaTime);

    engine::Transform* transform = nullptr;
    float speed = 0.0f;
    glm::vec3 target{0.0f};
};
