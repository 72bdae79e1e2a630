/*
 * Moves an object with the pointer by projecting the screen position onto the plane of the rect
 * under it. OnBeginDrag records the grab offset, and OnDrag subtracts it through DragOperation.
 */
#include "app/ui/DraggableComponent.h"

#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace KTN {

engine::Graphic* DraggableComponent::Graphic() {
    if (!graphic) graphic = GetComponent<engine::Graphic>();
    return graphic.Get();
}

void DraggableComponent::SetDraggable(bool b) {
    SetEnabled(b);
    if (engine::Graphic* shown = Graphic()) shown->raycastTarget = b;
}

glm::vec3 DraggableComponent::DragOperation(const engine::PointerEventData& data) {
    engine::SceneObject* under = data.pointerCurrentRaycast.object;
    // The last plane is kept while the pointer is over nothing. With no living plane the object
    // stays where it is.
    if (under && (!engine::IsAlive(draggingPlane) || under != draggingPlane->GetSceneObject()))
        draggingPlane = under->GetComponent<engine::RectTransform>();
    const glm::vec3 current = GetTransform()->GetPosition();
    glm::vec3 world;
    if (engine::IsAlive(draggingPlane) &&
        draggingPlane->ScreenPointToWorldPoint(data.position, data.pressEventCamera, world))
        return {world.x - offsetDrag.x, world.y - offsetDrag.y, current.z};
    return current;
}

void DraggableComponent::OnBeginDrag(engine::PointerEventData& data) {
    if (data.button == engine::PointerButton::Secondary) return;
    // Zeroed first because DragOperation subtracts it. Grabbing at x 13 an object at x 10 gives 3,
    // so a pointer at 20 puts the object at 17.
    offsetDrag = glm::vec3(0.0f);
    offsetDrag = DragOperation(data) - GetTransform()->GetPosition();
    offsetDrag.z = 0.0f;
}

void DraggableComponent::OnDrag(engine::PointerEventData& data) {
    GetTransform()->SetPosition(DragOperation(data));
}

}  // namespace KTN
