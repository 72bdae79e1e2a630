#include "engine/Canvas.h"

#include <glm/gtc/constants.hpp>

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/FieldVisitor.h"
#include "engine/InterfaceRegistry.h"
#include "engine/Layout.h"
#include "engine/PerRuntime.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

InterfaceRegistry& InterfaceRegistry::Current() {
    return RuntimeLocal<InterfaceRegistry>::Get();
}

namespace {
// Keeps the canvases fitted to the screen in the presentation phase.
struct CanvasUpdater {};
}  // namespace

void Canvas::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("renderMode", renderMode);
    v.Field("sortingOrder", sortingOrder);
    v.Field("overrideSorting", overrideSorting);
    v.Field("worldCamera", worldCamera);
    v.Field("planeDistance", planeDistance);
}

void Canvas::OnEnabled() {
    InterfaceRegistry::Enlist(&InterfaceRegistry::canvases, this);
    PerRuntime<CanvasUpdater>::Current(
        Runtime::Phase::Presentation, [] { return std::make_shared<CanvasUpdater>(); },
        [](CanvasUpdater&, Runtime&) { ForceUpdateAll(); });
    EventSystem::current();
}

void Canvas::OnDisabled() {
    InterfaceRegistry::Delist(&InterfaceRegistry::canvases, this);
}

Canvas* CanvasOf(const SceneObject* object) {
    for (const SceneObject* up = object; up; up = up->ParentObject())
        if (Canvas* canvas = up->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const SceneObject* object = GetSceneObject();
    return !CanvasOf(object ? object->ParentObject() : nullptr);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    const SceneObject* object = GetSceneObject();
    for (Canvas* up = CanvasOf(object ? object->ParentObject() : nullptr); up;) {
        root = up;
        const SceneObject* above = up->GetSceneObject()->ParentObject();
        up = CanvasOf(above);
    }
    return root;
}

namespace {
// The scale factor of the root canvas `root`: its CanvasScaler's, 1 without one or for a world canvas.
float RootScaleFactor(const Canvas& root) {
    if (root.renderMode == RenderMode::WorldSpace) return 1.0f;
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return 1.0f;
    const Camera* camera =
        root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
    const glm::vec2 size =
        camera ? glm::vec2(camera->pixelWidth(), camera->pixelHeight()) : Camera::ScreenSize();
    return scaler->ScaleFactorFor(size);
}
}  // namespace

float Canvas::scaleFactor() const {
    return RootScaleFactor(*rootCanvas());
}

int Canvas::EffectiveSortingOrder() const {
    // Up the nested canvases to the first that sorts on its own, in a loop.
    const Canvas* at = this;
    while (!at->overrideSorting && !at->isRootCanvas()) {
        const SceneObject* object = at->GetSceneObject();
        const Canvas* above = CanvasOf(object ? object->ParentObject() : nullptr);
        if (!above) break;
        at = above;
    }
    return at->sortingOrder;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera) return nullptr;
    return root->worldCamera ? root->worldCamera.Get() : Camera::main();
}

void Canvas::UpdateRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rect = GetComponent<RectTransform>();
    Transform* transform = GetTransform();
    if (!rect || !transform) return;
    const float scale = RootScaleFactor(*this);  // a root canvas: no second walk up for its root
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    const glm::vec2 pixels =
        camera ? glm::vec2(camera->pixelWidth(), camera->pixelHeight()) : Camera::ScreenSize();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = pixels / scale;
    if (!camera) {
        transform->SetPosition({pixels.x / 2.0f, pixels.y / 2.0f, 0.0f});
        transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        transform->localScale = glm::vec3(scale, scale, 1.0f);
        return;
    }
    // The view's height in world units at the plane, spread over the camera's pixels.
    const Transform* eye = camera->GetTransform();
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * planeDistance * std::tan(glm::radians(camera->fieldOfView) / 2.0f);
    const float unitsPerPixel = pixels.y > 0.0f ? viewHeight / pixels.y : 1.0f;
    transform->SetPosition(eye->GetPosition() + eye->Forward() * planeDistance);
    transform->SetRotation(eye->GetRotation());
    transform->localScale = glm::vec3(unitsPerPixel * scale, unitsPerPixel * scale, 1.0f);
}

void Canvas::ForceUpdateAll() {
    InterfaceRegistry& registry = InterfaceRegistry::Current();
    for (Canvas* canvas : registry.canvases) canvas->UpdateRect();
    for (SafeAreaPanel* panel : registry.safeAreaPanels) panel->Refresh();
    // Layouts unchanged since they last placed their children are passed over. Texts are not laid out
    // here: each lays itself out when read (drawn, measured by a fitter) if it changed since.
    RunLayoutPass(registry.layouts, registry.fitters);
}

}  // namespace engine
