#include "framework/EventHolderHelper.h"

#include <algorithm>
#include <any>
#include <exception>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <typeindex>

#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Object.h"
#include "engine/RuntimeLocal.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/Exceptions.h"
#include "framework/GameEventSystem.h"
#include "framework/StringExtensions.h"
#include "framework/SystemExtensions.h"

// The records carried by value: their listeners and raises copy them.
#include "characters/CustomerAndAnimation.h"
#include "hud/FeedbackSimpleText.h"
#include "hud/VFXPosition.h"
#include "meta/SmcParticleDestination.h"
#include "stations/ItemButtonRestock.h"
#include "stations/LootAndInventorySlot.h"

namespace KTN {

namespace {

// The payload of an event type: the T of the GameEvent<T> it derives from (Void for GameEvent<>).
template <class T>
T PayloadOf(const GameEvent<T>*);

constexpr const char* kIncompatible =
    "Cannot bind to the target method because its signature is not compatible with that of the delegate "
    "type.";

// The payload from a raise's argument: exactly of the type, converted through the type registry (an engine
// object pointer), or the type's default when no value is given.
template <class P>
P PayloadFrom(const std::any& value) {
    if (const P* exact = std::any_cast<P>(&value)) return *exact;
    if (!value.has_value()) {
        if constexpr (std::is_default_constructible_v<P>) return P{};
    }
    return engine::ArgumentAs<P>(value);
}

void CheckBindable(engine::Object* target, const engine::MethodInfo& method,
                   const std::vector<engine::ParameterInfo>& parameters);

template <class E>
struct FieldOps {
    static_assert(std::is_base_of_v<IEmitable, E>, "every catalogue field is an event that can emit");
    using P = decltype(PayloadOf(static_cast<E*>(nullptr)));
    static constexpr bool kVoid = std::is_same_v<P, Void>;

    static void Emit(GameEventBase& event, const engine::Arguments& args) {
        if (args.size() != (kVoid ? 0u : 1u)) throw std::invalid_argument("Parameter count mismatch.");
        if constexpr (kVoid)
            static_cast<E&>(event).Emit();
        else
            static_cast<E&>(event).Emit(PayloadFrom<P>(args[0]));
    }

    static void AddCall(GameEventBase& event, engine::Object* target, const engine::MethodInfo& method) {
        CheckBindable(target, method, Parameters());
        const engine::MethodInfo* m = &method;
        if constexpr (kVoid) {
            static_cast<E&>(event).DirectAddListener(Listener::Bound<>(target, m, [target, m] {
                engine::Arguments none;
                m->call(target, none);
            }));
        } else {
            static_cast<E&>(event).DirectAddListener(
                Listener::Bound<P>(target, m, [target, m](const P& payload) {
                    engine::Arguments one{std::any(payload)};
                    m->call(target, one);
                }));
        }
    }

    static void RemoveListener(GameEventBase& event, const engine::Object* target,
                               const engine::MethodInfo& method) {
        static_cast<E&>(event).DirectRemoveListener(Listener::BoundKey(target, &method));
    }

    static std::vector<engine::ParameterInfo> Parameters() {
        if constexpr (kVoid)
            return {};
        else
            return {engine::ParameterInfo{&typeid(P), "param"}};
    }
};

struct PayloadCache {
    std::map<std::type_index, std::vector<const EventFieldInfo*>> _eventsOfType;
};

bool IsVoid(const std::type_info& type) {
    return type == typeid(Void);
}

// A listener can be made when the method fits the payload and the target is of the method's type.
void CheckBindable(engine::Object* target, const engine::MethodInfo& method,
                   const std::vector<engine::ParameterInfo>& parameters) {
    const bool fits = EventHolderHelper::IsCompatible(method, parameters) &&
                      (method.IsStatic() || SystemExtensions::DerivesFrom(
                                                engine::TypeRegistry::Global().Description(typeid(*target)),
                                                method.declaringType));
    if (!fits) throw std::invalid_argument(kIncompatible);
}

void LogFailure(const std::string& message) {
    engine::Debug::Log(message, engine::LogType::Exception);
}

}  // namespace

std::vector<engine::ParameterInfo> EventFieldInfo::EmitParameters() const {
    if (IsVoid(*payloadType)) return {};
    return {engine::ParameterInfo{payloadType, "param"}};
}

const std::vector<EventFieldInfo>& EventHolderHelper::EventInfos() {
    // The catalogue's fields never change: the table is built once from its one list.
    static const std::vector<EventFieldInfo> _eventsInfos = {
#define KTN_EVENT_FIELD_INFO(Type, field)                                              \
    EventFieldInfo{#field,                                                             \
                   &typeid(Type),                                                      \
                   &typeid(FieldOps<Type>::P),                                         \
                   &typeid(GameEvent<FieldOps<Type>::P>),                              \
                   [](EventHolder& holder) -> GameEventBase& { return holder.field; }, \
                   &FieldOps<Type>::Emit,                                              \
                   &FieldOps<Type>::AddCall,                                           \
                   &FieldOps<Type>::RemoveListener},
        KTN_EVENT_HOLDER_FIELDS(KTN_EVENT_FIELD_INFO)
#undef KTN_EVENT_FIELD_INFO
    };
    return _eventsInfos;
}

const EventFieldInfo* EventHolderHelper::GetEventFieldInfo(std::string_view eventName) {
    for (const EventFieldInfo& info : EventInfos())
        if (eventName == info.name) return &info;
    return nullptr;
}

std::vector<engine::ParameterInfo> EventHolderHelper::GetEventParameters(
    std::string_view eventName, EventFieldInfo::EmitFunction& eventInvokeMethodInfo) {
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
    return SystemExtensions::DerivesFrom(*eventInvokeParameters[0].type,
                                         *targetMethodInfo.parameters[0].type);
}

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
        const bool bothVoid = IsVoid(*info.payloadType) && IsVoid(payloadType);
        if (bothVoid || SystemExtensions::DerivesFrom(*info.payloadType, payloadType))
            events.push_back(&info);
    }
    return events;
}

const std::type_info* EventHolderHelper::GetBaseGameEventType(const std::type_info& type) {
    for (const EventFieldInfo& info : EventInfos())
        if (*info.fieldType == type || *info.baseGameEventType == type) return info.baseGameEventType;
    return nullptr;
}

const std::type_info* EventHolderHelper::GetEventPayloadType(std::string_view eventName) {
    const EventFieldInfo* info = GetEventFieldInfo(eventName);
    return info ? info->payloadType : nullptr;
}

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
        fieldInfo->addCall(event, target, *targetMethod);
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
    GameEventDescriptor(gameEventName).AddListener(target, call, &Events());
}

}  // namespace KTN
