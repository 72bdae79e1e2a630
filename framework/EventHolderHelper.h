#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/TypeDescription.h"

namespace engine {
class Object;
}

namespace KTN {

class EventHolder;
class GameEventBase;

// One event field of the catalogue, with the event's own operations typed by the field's type. Every
// field of the catalogue is an event that can emit; the compiler checks it.
struct EventFieldInfo {
    // Raises the event with one argument per parameter of its Emit (none or the payload).
    using EmitFunction = void (*)(GameEventBase& event, const engine::Arguments& args);

    const char* name;
    const std::type_info* fieldType;          // the field's event type (IntEvent)
    const std::type_info* payloadType;        // T, or Void for a payload-less event
    const std::type_info* baseGameEventType;  // GameEvent<T> or GameEvent<>
    GameEventBase& (*get)(EventHolder& holder);
    EmitFunction emit;
    // Makes a listener bound to `target` and `method` and attaches it at the end of the event's list.
    // Throws std::invalid_argument when the method does not fit the payload.
    void (*addCall)(GameEventBase& event, engine::Object* target, const engine::MethodInfo& method);
    // Detaches every attachment bound to `target` and `method`.
    void (*removeListener)(GameEventBase& event, const engine::Object* target,
                           const engine::MethodInfo& method);

    // The parameters of the event's Emit: none, or one of the payload type.
    std::vector<engine::ParameterInfo> EmitParameters() const;
};

// Look-ups over the catalogue's event fields by name and by payload type.
struct EventHolderHelper {
    static constexpr int MethodBindingFlags = engine::Instance | engine::Public | engine::NonPublic;

    // The event fields in declaration order.
    static const std::vector<EventFieldInfo>& EventInfos();
    // The field with exactly that name (case-sensitive), or none.
    static const EventFieldInfo* GetEventFieldInfo(std::string_view eventName);
    // The parameters of the named event's Emit, and the operation through the second argument; an empty
    // list and no operation for a name that no field has.
    static std::vector<engine::ParameterInfo> GetEventParameters(
        std::string_view eventName, EventFieldInfo::EmitFunction& eventInvokeMethodInfo);
    // The same for an event type; a type that is no catalogue event type logs a warning naming its methods.
    static std::vector<engine::ParameterInfo> GetEventParameters(
        const std::type_info& eventType, EventFieldInfo::EmitFunction& eventInvokeMethodInfo);
    // Whether a method can listen to an event whose Emit has these parameters: it returns nothing and takes
    // none, or one that the event's parameter type derives from.
    static bool IsCompatible(const engine::MethodInfo& targetMethodInfo,
                             const std::vector<engine::ParameterInfo>& eventInvokeParameters);
    // The fields whose payload is t or derives from t, computed once per t and kept for the runtime.
    static const std::vector<const EventFieldInfo*>& GetEventsWithPayloadType(const std::type_info& t);
    // The same, computed afresh; with the Void marker, exactly the payload-less events.
    static std::vector<const EventFieldInfo*> FindEventsOfType(const std::type_info& payloadType);
    // The generic or payload-less event type that a catalogue event type derives from; none for others.
    static const std::type_info* GetBaseGameEventType(const std::type_info& type);
    // The payload type of the named event (Void without payload), or none.
    static const std::type_info* GetEventPayloadType(std::string_view eventName);
    static const std::type_info& GetEventPayloadType(const EventFieldInfo& eventInfo) {
        return *eventInfo.payloadType;
    }

    // "While looking for <b>name</b>.\nAvaiable methods in <type>:" and the type's instance methods, the
    // ones of that name in bold.
    static std::string MethodList(const engine::TypeDescription* type, std::string_view lookedFor);
};

// A handle on one event field, for attaching a method to it by name.
class GameEventDescriptor {
public:
    static constexpr int methodBindingFlags = EventHolderHelper::MethodBindingFlags;

    explicit GameEventDescriptor(std::string_view gameEventName);
    explicit GameEventDescriptor(const EventFieldInfo* fieldInfo);

    // Attaches `targetMethod` of `target` to the event of this field in `destination`, filed under the open
    // registering block's owner. Failures are logged, never thrown: see the event system's Register.
    void AddListener(engine::Object* target, const engine::MethodInfo* targetMethod,
                     EventHolder* destination) const;

    const EventFieldInfo* fieldInfo = nullptr;

private:
    std::string name;
};

}  // namespace KTN
