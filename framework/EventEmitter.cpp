/*
 * Raises catalogue events chosen by name in scene data. EventSource::Init resolves the name to an
 * event, its emit function and a ready argument list; Emit passes these on, so Init has to succeed
 * first. EventEmitter prepares its sources in Init and raises them together or by name.
 */
#include "framework/EventEmitter.h"

#include <cstdint>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/TypeRegistry.h"
#include "framework/Exceptions.h"
#include "framework/GameEventSystem.h"

namespace KTN {

void EventSource::Init() {
    const EventFieldInfo* info = EventHolderHelper::GetEventFieldInfo(eventName);
    if (info == nullptr) {
        engine::Debug::LogError("No event named " + eventName + " found in EventHolder");
        return;
    }
    // Every catalogue field holds an event that can emit, so neither "is null" nor "is not a IEmitable"
    // can happen here.
    evt = &info->get(GameEventSystem::Events());
    eventInvokeMethodInfo = info->emit;
    // The values are read here, so a later change to a parameter field takes effect at the next
    // Init. Clearing first keeps a repeated Init from adding a second argument, which the emit
    // function would reject by count.
    parameters.clear();
    for (const engine::ParameterInfo& parameter : info->EmitParameters())
        parameters.push_back(GetParameterValue(parameter));
}

void EventSource::Emit() {
    if (evt == nullptr || eventInvokeMethodInfo == nullptr)
        throw NullReferenceException("The event source " + eventName + " was not prepared");
    eventInvokeMethodInfo(*evt, parameters);
}

std::any EventSource::GetParameterValue(const engine::ParameterInfo& parameterInfo) const {
    const std::type_info& type = *parameterInfo.type;
    if (type == typeid(int32_t)) return Int32Parameter;
    if (type == typeid(std::string)) return StringParameter;
    if (type == typeid(float)) return FloatParameter;
    if (type == typeid(bool)) return BooleanParameter;
    const engine::TypeDescription* description = engine::TypeRegistry::Global().Description(type);
    if (description && description->fromObject && type != *description->type)
        return description->fromObject(ObjectParameter);
    // PayloadFrom turns the empty value into a default payload where the type has a default
    // constructor.
    return {};
}

// Covers the configured values; the event, the emit function and the arguments are left out
// because Init derives them.
void EventSource::Describe(engine::FieldVisitor& v) {
    v.Field("eventName", eventName);
    v.Field("Int32Parameter", Int32Parameter);
    v.Field("StringParameter", StringParameter);
    v.Field("FloatParameter", FloatParameter);
    v.Field("BooleanParameter", BooleanParameter);
    v.Field("ObjectParameter", ObjectParameter);
}

engine::Routine EventEmitter::Init() {
    for (EventSource& source : eventsSource) source.Init();
    co_return;
}

void EventEmitter::EmitAll() {
    // An unprepared source throws, and the sources after it are then not raised.
    for (EventSource& source : eventsSource) source.Emit();
}

void EventEmitter::Emit(const std::string& eventName) {
    for (EventSource& source : eventsSource) {
        if (source.eventName == eventName) {
            source.Emit();
            return;
        }
    }
    engine::Debug::LogError("No event named <b>" + eventName + "</b> exists");
}

void EventEmitter::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("eventsSource", eventsSource);
}

void EventEmitter::Reflect(engine::Reflection<EventEmitter>& r) {
    r.Add(engine::Method("EmitAll", &EventEmitter::EmitAll));
    r.Add(engine::Method("Emit", &EventEmitter::Emit, {"eventName"}));
}

}  // namespace KTN
