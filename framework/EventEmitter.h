#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/EventHolderHelper.h"
#include "framework/KTNComponent.h"

namespace engine {
class FieldVisitor;
class Object;
}  // namespace engine

namespace KTN {

class GameEventBase;

// One entry of an emitter: a catalogue event by name and the values set in the scene for its payload.
class EventSource {
public:
    // Finds the event and its Emit and builds the arguments; one error line when the name is unknown.
    void Init();
    // Raises the event with the prepared arguments; before a successful Init it throws.
    void Emit();
    // The configured value for a parameter of Emit: by its type, or an empty value for other types.
    std::any GetParameterValue(const engine::ParameterInfo& parameterInfo) const;
    void Describe(engine::FieldVisitor& v);

    std::string eventName;
    GameEventBase* evt = nullptr;
    int Int32Parameter = 0;
    std::string StringParameter;
    float FloatParameter = 0.0f;
    bool BooleanParameter = false;
    engine::Object* ObjectParameter = nullptr;
    engine::Arguments parameters;
    EventFieldInfo::EmitFunction eventInvokeMethodInfo = nullptr;
};

// Raises catalogue events set up in the scene, when a control, an animation or a script asks.
class EventEmitter : public KTNComponent {
    ENGINE_TYPE(EventEmitter, KTNComponent)

    // Prepares every entry, in order, at the first frame.
    engine::Routine Init() override;
    void EmitAll();
    // Raises the first entry of that name; an error line when none has it.
    void Emit(const std::string& eventName);
    void Describe(engine::FieldVisitor& v) override;
    static void Reflect(engine::Reflection<EventEmitter>& r);

    std::vector<EventSource> eventsSource;
};

}  // namespace KTN
