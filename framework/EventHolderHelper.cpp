/*
 * Looks up catalogue events by name, event type or payload type, and attaches reflected methods to
 * them as listeners. The lookups scan the table from EventInfos() and hand out data from its
 * entries, whose function pointers do the typed work. GameEventSystem::Register builds a
 * GameEventDescriptor from a name; its AddListener attaches the method and files the matching
 * removal with the event system. Binding failures are logged there rather than thrown, and the
 * caller gets no result to test.
 */
#include "framework/EventHolderHelper.h"

#include <algorithm>
#include <any>
#include <exception>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <typeindex>

#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Object.h"
#include "engine/RuntimeLocal.h"
#include "engine/TypeRegistry.h"
#include "framework/EventFieldOps.h"
#include "framework/EventHolder.h"
#include "framework/Exceptions.h"
#include "framework/GameEventSystem.h"
#include "framework/StringExtensions.h"
#include "framework/SystemExtensions.h"

namespace KTN {

namespace {

constexpr const char* kIncompatible =
    "Cannot bind to the target method because its signature is not compatible with that of the delegate "
    "type.";

// Keeps the results of FindEventsOfType by payload type, empty ones included, so a repeated
// question needs no new scan.
struct PayloadCache {
    std::map<std::type_index, std::vector<const EventFieldInfo*>> _eventsOfType;
};

bool IsVoid(const std::type_info& type) {
    return type == typeid(Void);
}

void LogFailure(const std::string& message) {
    engine::Debug::Log(message, engine::LogType::Exception);
}

}  // namespace

// A listener can be made when the method fits the payload and the target is of the method's type.
void EventFieldOps::CheckBindable(engine::Object* target, const engine::MethodInfo& method,
                                  const std::vector<engine::ParameterInfo>& parameters) {
    // A static method needs no matching target. For others the description comes from the object
    // itself, so a method declared in one of its base types fits.
    const bool fits = EventHolderHelper::IsCompatible(method, parameters) &&
                      (method.IsStatic() || SystemExtensions::DerivesFrom(
                                                engine::TypeRegistry::Global().Description(typeid(*target)),
                                                method.declaringType));
    if (!fits) throw std::invalid_argument(kIncompatible);
}

std::vector<engine::ParameterInfo> EventFieldInfo::EmitParameters() const {
    // The emit function of a Void event accepts zero arguments, that of other events exactly one,
    // and this list has to agree with it.
    if (IsVoid(*payloadType)) return {};
    return {engine::ParameterInfo{payloadType, "param"}};
}

const EventFieldInfo* EventHolderHelper::GetEventFieldInfo(std::string_view eventName) {
    for (const EventFieldInfo& info : EventInfos())
        if (eventName == info.name) return &info;
    return nullptr;
}

std::vector<engine::ParameterInfo> EventHolderHelper::GetEventParameters(
    std::string_view eventName, EventFieldInfo::EmitFunction& eventInvokeMethodInfo) {
    // Cleared first so that a miss leaves null. An empty list alone does not mean failure, as a
    // Void event has no parameters either.
    eventInvokeMethodInfo = nullptr;
    const EventFieldInfo* info = GetEventFieldInfo(eventName);
    if (info == nullptr) return {};
    eventInvokeMethodInfo = info->emit;
    return info->EmitParameters();
}

std::vector<engine::ParameterInfo> EventHolderHelper::GetEventParameters(
    const std::type_info& eventType, EventFieldInfo::EmitFunction& eventInvokeMethodInfo) {
    eventInvokeMethodInfo = nullptr;
    for (const EventFieldInfo& info : EventInfos()) {
        // Several fields may share an event type; the first will do, as FieldOps makes the emit
        // function from the type alone.
        if (*info.fieldType == eventType) {
            eventInvokeMethodInfo = info.emit;
            return info.EmitParameters();
        }
    }
    std::string warning = "No Emit function found on " +
                          StringExtensions::InRed(SystemExtensions::FullName(eventType)) +
                          "\nAvailable methods :";
    std::vector<const engine::MethodInfo*> methods;
    for (const engine::TypeDescription* type = engine::TypeRegistry::Global().Description(eventType); type;
         type = type->base)
        for (const engine::MethodInfo& method : type->methods) methods.push_back(&method);
    // Methods were gathered from the type towards its bases, and the stable sort keeps that order
    // among equal names, so the more derived one is listed first.
    std::stable_sort(
        methods.begin(), methods.end(),
        [](const engine::MethodInfo* a, const engine::MethodInfo* b) { return a->name < b->name; });
    for (const engine::MethodInfo* method : methods)
        warning += "\n" + method->name + " in " + method->declaringType->fullName;
    engine::Debug::LogWarning(warning);
    return {};
}

bool EventHolderHelper::IsCompatible(const engine::MethodInfo& targetMethodInfo,
                                     const std::vector<engine::ParameterInfo>& eventInvokeParameters) {
    if (!targetMethodInfo.ReturnsNothing() ||
        targetMethodInfo.parameters.size() != eventInvokeParameters.size())
        return false;
    if (eventInvokeParameters.empty()) return true;
    if (eventInvokeParameters.size() > 1) return false;
    // The payload may be more derived than the parameter: a method taking a base type accepts it,
    // while one asking for a more derived type is refused.
    return SystemExtensions::DerivesFrom(*eventInvokeParameters[0].type,
                                         *targetMethodInfo.parameters[0].type);
}

// The returned reference stays valid while other types are added, since std::map does not move its
// elements.
const std::vector<const EventFieldInfo*>& EventHolderHelper::GetEventsWithPayloadType(
    const std::type_info& t) {
    auto& cache = engine::RuntimeLocal<PayloadCache>::Get()._eventsOfType;
    auto found = cache.find(std::type_index(t));
    if (found == cache.end()) found = cache.emplace(std::type_index(t), FindEventsOfType(t)).first;
    return found->second;
}

std::vector<const EventFieldInfo*> EventHolderHelper::FindEventsOfType(const std::type_info& payloadType) {
    std::vector<const EventFieldInfo*> events;
    for (const EventFieldInfo& info : EventInfos()) {
        // Void is matched explicitly. Otherwise the event's payload has to derive from the asked
        // type, so asking for a base type also finds events with derived payloads.
        const bool bothVoid = IsVoid(*info.payloadType) && IsVoid(payloadType);
        if (bothVoid || SystemExtensions::DerivesFrom(*info.payloadType, payloadType))
            events.push_back(&info);
    }
    return events;
}

// Accepts a field's own event type or its GameEvent base; null when no entry matches.
const std::type_info* EventHolderHelper::GetBaseGameEventType(const std::type_info& type) {
    for (const EventFieldInfo& info : EventInfos())
        if (*info.fieldType == type || *info.baseGameEventType == type) return info.baseGameEventType;
    return nullptr;
}

const std::type_info* EventHolderHelper::GetEventPayloadType(std::string_view eventName) {
    const EventFieldInfo* info = GetEventFieldInfo(eventName);
    return info ? info->payloadType : nullptr;
}

// Walks from the type to its bases, leaving out static methods and setting the wanted name in
// bold. A null type gives the heading alone.
std::string EventHolderHelper::MethodList(const engine::TypeDescription* type, std::string_view lookedFor) {
    std::string text = "While looking for <b>" + std::string(lookedFor) + "</b>.\nAvaiable methods in " +
                       (type ? type->fullName : std::string("null")) + ":";
    for (; type != nullptr; type = type->base) {
        for (const engine::MethodInfo& method : type->methods) {
            if (method.IsStatic()) continue;
            text += method.name == lookedFor ? "\n<b>" + method.name + "</b>(" : "\n" + method.name + "(";
            for (size_t i = 0; i < method.parameters.size(); ++i) {
                if (i > 0) text += ", ";
                text +=
                    SystemExtensions::FullName(*method.parameters[i].type) + " " + method.parameters[i].name;
            }
            text += ");";
        }
    }
    return text;
}

// The name is kept even when the lookup fails, so AddListener can still report which event was
// asked for.
GameEventDescriptor::GameEventDescriptor(std::string_view gameEventName)
    : fieldInfo(EventHolderHelper::GetEventFieldInfo(gameEventName)), name(gameEventName) {}

GameEventDescriptor::GameEventDescriptor(const EventFieldInfo* fieldInfo)
    : fieldInfo(fieldInfo), name(fieldInfo ? fieldInfo->name : "") {}

void GameEventDescriptor::AddListener(engine::Object* target, const engine::MethodInfo* targetMethod,
                                      EventHolder* destination) const {
    // No field, no method or no target: nothing to read or bind.
    if (fieldInfo == nullptr || targetMethod == nullptr || target == nullptr) {
        LogFailure(NullReferenceException().what());
        engine::Debug::LogError("Game Event Name " + name);
        return;
    }
    if (destination == nullptr) {
        engine::Debug::LogWarning("No destinationEvent");
        return;
    }
    GameEventBase& event = fieldInfo->get(*destination);
    try {
        // Binding comes first: when it throws, no removal is filed for a listener that was not
        // added.
        fieldInfo->addCall(event, target, *targetMethod);
        // Copied out so that the stored lambda does not depend on this descriptor, which is a
        // temporary in Register. The removal key is made from the target and the method's address,
        // so the same MethodInfo object has to stay alive until the removal runs.
        auto remove = fieldInfo->removeListener;
        GameEventSystem::Instance().AddTargetMethod(
            event, [&event, remove, target, targetMethod] { remove(event, target, *targetMethod); });
    } catch (const std::exception& failure) {
        LogFailure(failure.what());
        engine::Debug::LogError(EventHolderHelper::MethodList(
            engine::TypeRegistry::Global().Description(typeid(*target)), targetMethod->name));
    }
}

void GameEventSystem::Register(std::string_view gameEventName, engine::Object* target,
                               const engine::MethodInfo* call) {
    // An unknown name ends in AddListener's error log, not in an exception.
    GameEventDescriptor(gameEventName).AddListener(target, call, &Events());
}

}  // namespace KTN
