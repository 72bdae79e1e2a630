/*
 * Builds the list of catalogue events offered for an event-name field, and supplies a small
 * component to bind events to. The first request fills the list from the whole catalogue or from
 * the given payload types, sorts it and caches it, so changing `availableTypes` afterwards has no
 * effect.
 */
#include "framework/EventReferenceAttribute.h"

#include <algorithm>
#include <cstring>

#include "engine/MethodBinding.h"
#include "framework/EventHolderHelper.h"

namespace KTN {

EventReferenceAttribute::EventReferenceAttribute(std::vector<const std::type_info*> payloadTypes)
    : EventReferenceAttribute("", std::move(payloadTypes)) {}

EventReferenceAttribute::EventReferenceAttribute(std::string method,
                                                 std::vector<const std::type_info*> payloadTypes)
    : ConditionalHideFunctionAttribute(std::move(method), true), availableTypes(std::move(payloadTypes)) {}

const std::vector<const EventFieldInfo*>& EventReferenceAttribute::EventNames() const {
    if (computed) return eventNames;
    if (availableTypes.empty()) {
        for (const EventFieldInfo& info : EventHolderHelper::EventInfos()) eventNames.push_back(&info);
    } else {
        for (const std::type_info* type : availableTypes) {
            const auto& events = EventHolderHelper::GetEventsWithPayloadType(*type);
            // Appends without removing duplicates: listing a payload type together with its base
            // enters the derived type's events twice.
            eventNames.insert(eventNames.end(), events.begin(), events.end());
        }
    }
    // strcmp compares bytes, so "Zoom" sorts before "alpha"; equal names keep the order they were
    // added in.
    std::stable_sort(
        eventNames.begin(), eventNames.end(),
        [](const EventFieldInfo* a, const EventFieldInfo* b) { return std::strcmp(a->name, b->name) < 0; });
    computed = true;
    return eventNames;
}

void EventTester::IntFunction(int) {}

void EventTester::Reflect(engine::Reflection<EventTester>& r) {
    r.Add(engine::Method("IntFunction", &EventTester::IntFunction, {"intParam"}));
}

}  // namespace KTN
