/*
 * Waits for the loading screen's close event, then searches the cameras for one to give the
 * canvas. The listener is registered with this component as its owner, and OnDestroyed unregisters
 * by that same owner.
 */
#include "app/ui/CanvasCameraProvider.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace KTN {

void CanvasCameraProvider::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("cameraMask", cameraMask);
}

void CanvasCameraProvider::OnCreated() {
    GameEventSystem::Events().requestCloseLoadingScreen.AddListener(
        Listener::Of(this, &CanvasCameraProvider::OnLoadingScreenClose), this);
}

void CanvasCameraProvider::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CanvasCameraProvider::OnLoadingScreenClose() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    for (engine::Camera* camera : engine::Runtime::Current().FindObjectsOfType<engine::Camera>()) {
        // One shared layer bit is enough: a culling mask of 0110 and a camera mask of 0100 match.
        // An empty mask matches no camera, and the canvas then keeps the camera it had.
        if ((static_cast<uint32_t>(camera->cullingMask) & cameraMask.value) == 0) continue;
        canvas->worldCamera = camera;
        return;
    }
}

}  // namespace KTN
