/*
 * Exercises three interface helpers on a small canvas built in code: copying a template with its
 * anchors, dragging an element and giving a canvas its camera. The tests call the helpers or raise
 * the event directly and read the result at once, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "app/ui/CanvasCameraProvider.h"
#include "app/ui/DraggableComponent.h"
#include "app/ui/UI_Helper.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace {

class Dragged : public KTN::DraggableComponent {
public:
    ENGINE_TYPE(Dragged, KTN::DraggableComponent)
};

class InterfaceHelpers : public GameTestFixture {
protected:
    // The base SetUp comes first because it makes the runtime that the canvas is created in.
    // Dragged exists only in this file, so it is registered here, before a test adds it as a
    // component.
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::TypeRegistry::Global().Register<Dragged>();
        canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->UpdateRect();
    }
    engine::SceneObject* Element(const char* name, engine::SceneObject* parent, glm::vec2 size) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent->GetTransform());
        object->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return object;
    }
    engine::SceneObject* canvas = nullptr;
};

}  // namespace

TEST_F(InterfaceHelpers, ACopyKeepsTheTemplatesAnchorsSoAStretchedTemplateFillsItsNewParent) {
    engine::SceneObject* small = Element("Small", canvas, {200, 100});
    engine::SceneObject* large = Element("Large", canvas, {800, 600});
    engine::SceneObject* stretched = Element("Stretched", small, {0, 0});
    // Anchors from 0 to 1 tie the edges to the parent's, and the offsets leave 10 units on each
    // side. In the 800 by 600 parent that gives 800 - 20 = 780 by 600 - 20 = 580; a copy that kept
    // the size it had in the small one would be 180 by 80.
    auto* layout = stretched->GetComponent<engine::RectTransform>();
    layout->anchorMin = {0, 0};
    layout->anchorMax = {1, 1};
    layout->SetOffsetMin({10, 10});
    layout->SetOffsetMax({-10, -10});
    auto* copy = KTN::UI_Helper::PopUITemplateWithAnchors(layout, large->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->GetParent(), large->GetTransform());
    EXPECT_EQ(copy->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(copy->offsetMin(), glm::vec2(10, 10));
    EXPECT_EQ(copy->rect().width, 780.0f);
    EXPECT_EQ(copy->rect().height, 580.0f);
}

TEST_F(InterfaceHelpers, ADraggedElementKeepsTheSpotWhereItWasGrabbedUnderThePointer) {
    engine::SceneObject* plane = Element("Plane", canvas, {1080, 1920});
    engine::SceneObject* element = Element("Element", canvas, {100, 100});
    element->AddComponent<engine::Image>();
    auto* dragged = element->AddComponent<Dragged>();
    // The depth of 3 shows that a drag moves the element in x and y only, since the pointer has no
    // z.
    const glm::vec3 start = element->GetTransform()->GetPosition() + glm::vec3(0, 0, 3);
    element->GetTransform()->SetPosition(start);
    engine::PointerEventData data;
    data.pointerCurrentRaycast.object = plane;
    // The grab point lies (60, 40) from the element's position, and that difference becomes
    // offsetDrag. When the pointer then moves by (100, 100), pointer minus offset gives start +
    // (100, 100).
    data.position = glm::vec2(start) + glm::vec2(60, 40);
    dragged->OnBeginDrag(data);
    EXPECT_EQ(dragged->offsetDrag, glm::vec3(60, 40, 0));
    data.position += glm::vec2(100, 100);
    dragged->OnDrag(data);
    EXPECT_EQ(element->GetTransform()->GetPosition(), start + glm::vec3(100, 100, 0));

    data.button = engine::PointerButton::Secondary;
    // Were this press accepted, the offset would become (65, 45, 0), so the unchanged (60, 40, 0)
    // proves it was passed over.
    data.position += glm::vec2(5, 5);
    dragged->OnBeginDrag(data);
    EXPECT_EQ(dragged->offsetDrag, glm::vec3(60, 40, 0)) << "the secondary button is ignored";
    dragged->SetDraggable(false);
    EXPECT_FALSE(element->GetComponent<engine::Image>()->raycastTarget);
}

TEST_F(InterfaceHelpers, TheCanvasGetsTheFirstCameraOfItsMaskWhenTheLoadingScreenCloses) {
    // The world camera is created first but draws only layer 0. The provider's mask holds only
    // layer 5, so a choice that ignored the mask would be likely to show up as the wrong camera.
    auto* world = engine::SceneObject::Create("World")->AddComponent<engine::Camera>();
    world->cullingMask = 1 << 0;
    auto* interface = engine::SceneObject::Create("Interface")->AddComponent<engine::Camera>();
    interface->cullingMask = 1 << 5;
    engine::SceneObject* holder = engine::SceneObject::Create("WorldCanvas");
    auto* worldCanvas = holder->AddComponent<engine::Canvas>();
    auto* provider = holder->AddComponent<KTN::CanvasCameraProvider>();
    provider->cameraMask.value = 1u << 5;
    KTN::GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
    EXPECT_EQ(worldCanvas->worldCamera.Get(), interface);
}
