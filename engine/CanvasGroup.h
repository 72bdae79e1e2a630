#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// Fades the interface elements of its object and their children together.
class CanvasGroup : public Component {
    ENGINE_TYPE(CanvasGroup, Component)
    void Describe(FieldVisitor& visitor) override;

    float alpha = 1.0f;
};

// Scales a canvas's elements to the screen.
class CanvasScaler : public Component {
    ENGINE_TYPE(CanvasScaler, Component)
};

// Makes the elements of its canvas tappable.
class CanvasHitTester : public Component {
    ENGINE_TYPE(CanvasHitTester, Component)
};

}  // namespace engine
