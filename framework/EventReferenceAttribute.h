#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "framework/FieldDrawingAttributes.h"

namespace engine {
template <class T>
struct Reflection;
}

namespace KTN {

struct EventFieldInfo;

// On a string field that holds an event name: the event names the editor offers, optionally only those
// of some payload types.
class EventReferenceAttribute : public ConditionalHideFunctionAttribute {
public:
    explicit EventReferenceAttribute(std::vector<const std::type_info*> payloadTypes = {});
    EventReferenceAttribute(std::string method, std::vector<const std::type_info*> payloadTypes);

    // The offered event fields sorted by name (ordinal), computed on first use and kept.
    const std::vector<const EventFieldInfo*>& EventNames() const;

    std::vector<const std::type_info*> availableTypes;

private:
    mutable std::vector<const EventFieldInfo*> eventNames;
    mutable bool computed = false;
};

// Shows a field for the choices of the mask `showFor` (-1: every choice).
class SelectedField : public engine::PropertyAttribute {
public:
    SelectedField() = default;
    explicit SelectedField(int types) : showFor(types) {}
    int showFor = -1;
};

// A field whose choices come from the method `SelectionFunction`.
class FieldSelectorAttribute : public SelectedField {
public:
    FieldSelectorAttribute() = default;
    std::string SelectionFunction;
};

// A test target for event bindings: takes an integer and does nothing.
class EventTester : public engine::Component {
    ENGINE_TYPE(EventTester, engine::Component)
    void IntFunction(int intParam);
    static void Reflect(engine::Reflection<EventTester>& r);
};

}  // namespace KTN
