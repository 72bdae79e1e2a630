#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// Gives the scrollbar on its own object a fixed handle size when created.
class FakeScrollbar : public engine::Component {
public:
    ENGINE_TYPE(FakeScrollbar, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    float size = 0.0f;
};
