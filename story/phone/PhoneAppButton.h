#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/TypeInfo.h"

namespace ZEVPhone {

// A phone app's button on the main screen: where on the screen its app opens from and how many new items
// its badge counts. Holds for now what the main screen reads; its badge look comes with its own subsystem.
class PhoneAppButton : public engine::Component {
public:
    ENGINE_TYPE(PhoneAppButton, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override {
        Component::Describe(visitor);
        visitor.Field("ScreenPivot", ScreenPivot);
        visitor.Field("NotificationCount", NotificationCount);
    }

    // The badge goes: no new items are counted any more.
    void DisableNotif() { NotificationCount = 0; }

    glm::vec2 ScreenPivot{0.5f, 0.5f};
    int NotificationCount = 0;
};

}  // namespace ZEVPhone
