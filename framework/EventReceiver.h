#pragma once
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/SerializableMethodInfo.h"

namespace engine {
class FieldVisitor;
class Object;
}  // namespace engine

namespace KTN {

// One entry of a receiver: a registered method of a scene object, attached by name to a catalogue event.
// Each entry is its own owner in the event system.
class EventTarget {
public:
    // Opens a block with this entry as owner, attaches by name, closes the block.
    void Register();
    // Drops every attachment of this entry.
    void Unregister();
    std::string ToString() const;
    void Describe(engine::FieldVisitor& v);

    std::string eventName;
    engine::Object* target = nullptr;
    SerializableMethodInfo method;
};

// Attaches its entries while it is enabled.
class EventReceiver : public KTNComponent {
    ENGINE_TYPE(EventReceiver, KTNComponent)

    void OnEnabled() override;
    void OnDisabled() override;
    void Describe(engine::FieldVisitor& v) override;

    std::vector<EventTarget> targets;
};

}  // namespace KTN
