#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace KTN {

// Base of interface elements dragged on a plane under the pointer: the element keeps the spot where it was
// grabbed under the pointer.
class DraggableComponent : public KTNComponent,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    ENGINE_TYPE(DraggableComponent, KTNComponent)

    // Ignored for the secondary button; otherwise the grab offset from the element's position (z 0).
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData&) override {}

    // Component on or off, and its graphic a raycast target or not.
    void SetDraggable(bool b);
    // The pointer's point on the dragging plane less the grab offset, at the element's z; the element's
    // position when the pointer does not meet the plane. The object under the pointer becomes the plane.
    glm::vec3 DragOperation(const engine::PointerEventData& data);
    engine::Graphic* Graphic();

    engine::RectTransform* draggingPlane = nullptr;
    glm::vec3 offsetDrag{0.0f};
    std::function<int(int, int)> toLocal;

private:
    engine::Ref<engine::Graphic> graphic;
};

}  // namespace KTN
