#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Canvas;
}

// Gives a canvas the interface camera: the main camera's child named "UICamera" becomes its world camera.
class CameraSetter : public engine::Component {
public:
    ENGINE_TYPE(CameraSetter, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    // The canvas to set; the one on this object when unset.
    engine::Ref<engine::Canvas> canvas;
};
