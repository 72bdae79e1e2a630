/*
 * Builds world-space canvases and sorts them into fixed layers over the scene. The specialised
 * creators share one path: a general canvas is made and attached to the balloon manager's object,
 * then its depth and sorting order are overwritten for its purpose. The mood canvas moves on to
 * another parent, and the text canvas changes its pivot and name. The two parent objects are
 * looked up on demand and remembered for the current runtime.
 */
#include "characters/PlaneProjHelper.h"

#include "characters/PlaneProj.h"
#include "characters/TellStoryUIFader.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "story/dialogues/BalloonManager.h"

namespace {
// Both Refs become empty when their object is destroyed, which makes the next lookup search again.
struct PlaneProjHelperState {
    engine::Ref<engine::SceneObject> _balloonManagerObj;
    engine::Ref<engine::SceneObject> _moodBarManagerObj;
};

// The depth in front of every projected object: 0.1 - Depth of the projection (of a default one
// without a projection).
float FrontDepth() {
    const PlaneProj* projection = PlaneProj::Instance();
    // With a projection Depth of 11 this gives -10.9. The fallback 11 repeats PlaneProj's initial
    // Depth and must change along with it.
    return PlaneProjHelper::BALLOON_CAMERA_OFFSET - (projection ? projection->Depth : 11.0f);
}

engine::Canvas* Placed(engine::Canvas* canvas, float z, int sortingOrder) {
    engine::Transform* transform = canvas->GetTransform();
    // The canvas may already have a parent, so z is relative to the balloon manager's object; x
    // and y stay as the caller gave them.
    transform->localPosition.z = z;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}
}  // namespace

engine::SceneObject* PlaneProjHelper::BalloonManagerObject() {
    auto& state = engine::RuntimeLocal<PlaneProjHelperState>::Get();
    if (!state._balloonManagerObj) {
        if (BalloonManager* manager = engine::Runtime::Current().FindObjectOfType<BalloonManager>())
            state._balloonManagerObj = manager->GetSceneObject();
    }
    return state._balloonManagerObj.Get();
}

engine::SceneObject* PlaneProjHelper::MoodBarManagerObject() {
    auto& state = engine::RuntimeLocal<PlaneProjHelperState>::Get();
    // The lookup goes by object name, so renaming that object in the scene leaves mood canvases
    // under the balloon manager.
    if (!state._moodBarManagerObj)
        state._moodBarManagerObj = engine::Runtime::Current().FindObject("MoodBarCanvas");
    return state._moodBarManagerObj.Get();
}

engine::Canvas* PlaneProjHelper::AddWorldCanvas(glm::vec3 position, bool isClickable, bool hideInStories) {
    engine::SceneObject* object = engine::SceneObject::Create("Canvas");
    auto* canvas = object->AddComponent<engine::Canvas>();
    if (hideInStories) {
        object->AddComponent<engine::CanvasGroup>();
        object->AddComponent<TellStoryUIFader>();
    }
    canvas->renderMode = engine::RenderMode::WorldSpace;
    // The factor matches PlaneProj's initial sortingOrderFactor, so a canvas at z = -2.75 gets
    // order 27 like a sprite at that depth. The specialised creators replace this value.
    canvas->sortingOrder = static_cast<int>(-10.0f * position.z);
    engine::Transform* transform = object->GetTransform();
    // The scale is 1/128, so 128 canvas units cover one unit of the parent's space.
    transform->localScale = {CanvasScale(), CanvasScale(), 1.0f};
    // The pivot is the middle of the lower edge, so the canvas extends upward from its position.
    object->AddComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};
    transform->localPosition = position;
    object->AddComponent<engine::CanvasScaler>();
    if (isClickable) object->AddComponent<engine::CanvasHitTester>();
    // Passing false keeps the local values, so position is read in the manager's space. Without a
    // manager the canvas stays unparented and position applies to the world.
    if (engine::SceneObject* manager = BalloonManagerObject())
        transform->SetParent(manager->GetTransform(), false);
    return canvas;
}

engine::Canvas* PlaneProjHelper::AddMoodCanvas(glm::vec3 position) {
    // Depth is set before the change of parent: moving with true then preserves the resulting
    // world position, whereas setting local z afterwards would measure it from the mood bar
    // object.
    engine::Canvas* canvas =
        Placed(AddWorldCanvas(position, false, true), FrontDepth(), MOOD_CANVAS_SORTING_ORDER);
    if (engine::SceneObject* moodBars = MoodBarManagerObject())
        canvas->GetTransform()->SetParent(moodBars->GetTransform(), true);
    return canvas;
}

engine::Canvas* PlaneProjHelper::AddBalloonCanvas(glm::vec3 position, bool hideInStories,
                                                  float balloonZPosition) {
    // Zero stands for the default depth, so a caller cannot request a z of exactly 0.
    const float z = balloonZPosition == 0.0f ? FrontDepth() : balloonZPosition;
    return Placed(AddWorldCanvas(position, true, hideInStories), z, BALLOON_CANVAS_SORTING_ORDER);
}

engine::Canvas* PlaneProjHelper::AddWorkGaugeCanvas(glm::vec3 position, float balloonZPosition) {
    const float z = balloonZPosition == 0.0f ? FrontDepth() : balloonZPosition;
    // Order 550 puts gauges above balloons and texts, both at 500. Gauges take no clicks and get
    // the story fader.
    return Placed(AddWorldCanvas(position, false, true), z, WORKGAUGE_CANVAS_SORTING_ORDER);
}

engine::Canvas* PlaneProjHelper::AddTextVFXCanvas(glm::vec3 position) {
    engine::Canvas* canvas =
        Placed(AddWorldCanvas(position, false, true), FrontDepth(), TEXT_CANVAS_SORTING_ORDER);
    // AddWorldCanvas has already added the RectTransform, so the lookup needs no test. The centred
    // pivot replaces the lower-edge one, making the text spread evenly around its position.
    canvas->GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    canvas->GetSceneObject()->SetName("VFXTextCanvas");
    return canvas;
}
