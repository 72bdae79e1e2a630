#pragma once
#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class GridLayout;
class SceneObject;
}  // namespace engine

// Tap an item to enlarge it above its list, tap again to put it back: while magnified the parent's grid
// stops laying it out, the item is drawn last and a blocker covers the rest.
class ScrollMagnifier : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ScrollMagnifier, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    void OnClick();
    bool IsMagnified() const { return magnified; }

    glm::vec3 magnifyScale{1.5f};
    float magnifyTime = 0.2f;
    engine::Ref<engine::SceneObject> blocker;
    bool magnified = false;

private:
    void MagnifyIn();
    void MagnifyOut();

    engine::Ref<engine::GridLayout> grid;
    int siblingIndex = 0;
};
