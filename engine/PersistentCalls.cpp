#include "engine/PersistentCalls.h"

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodLookup.h"
#include "engine/SceneObject.h"
#include "engine/TypeDescription.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace {

constexpr int kBindingFlags = Instance | Public | NonPublic;

std::string Named(const PersistentCall& call) {
    const Object* target = call.target;
    if (auto* component = dynamic_cast<const Component*>(target)) target = component->GetSceneObject();
    const std::string object = target ? "'" + target->GetName() + "'" : std::string("no object");
    return "The listener call " + call.typeName + "." + call.methodName + " on " + object;
}

}  // namespace

void PersistentCall::Describe(FieldVisitor& visitor) {
    visitor.Field("target", target);
    visitor.Field("typeName", typeName);
    visitor.Field("methodName", methodName);
    visitor.Field("mode", mode);
    visitor.Field("boolArgument", boolArgument);
}

void PersistentCalls::Describe(FieldVisitor& visitor,
                               const std::vector<const std::type_info*>& argumentTypes) {
    visitor.Field("calls", calls);
    if (visitor.IsReading()) Resolve(argumentTypes);
}

void PersistentCalls::Resolve(const std::vector<const std::type_info*>& argumentTypes) {
    resolved.clear();
    const TypeRegistry& registry = TypeRegistry::Global();
    std::vector<const TypeDescription*> eventParameters;
    for (const std::type_info* type : argumentTypes) eventParameters.push_back(registry.Description(*type));
    const std::vector<const TypeDescription*> boolParameter{registry.Description(typeid(bool))};
    for (const PersistentCall& call : calls) {
        const bool isBool = call.mode == PersistentCall::Mode::Bool;
        const std::vector<const TypeDescription*>& parameters = isBool ? boolParameter : eventParameters;
        const TypeDescription* type = registry.Description(call.typeName);
        SceneObject* object = dynamic_cast<SceneObject*>(call.target);
        if (auto* component = dynamic_cast<Component*>(call.target)) object = component->GetSceneObject();
        if (object == nullptr) {
            Debug::LogError(Named(call) + " is left out: it has no target object in the scene");
            continue;
        }
        if (type == nullptr || !registry.IsA(call.typeName, "Component")) {
            Debug::LogError(Named(call) + " is left out: '" + call.typeName +
                            "' is not a registered component type");
            continue;
        }
        Component* component = nullptr;
        for (Component* candidate : object->GetComponents<Component>())
            if (registry.IsA(*candidate, call.typeName)) {
                component = candidate;
                break;
            }
        if (component == nullptr) {
            Debug::LogError(Named(call) + " is left out: the object has no " + call.typeName);
            continue;
        }
        const MethodInfo* method = FindMethod(*type, call.methodName, kBindingFlags, parameters);
        if (method == nullptr) {
            Debug::LogError(Named(call) + " is left out: " + call.typeName + " has no registered method '" +
                            call.methodName + "' taking " +
                            (isBool ? std::string("one bool")
                                    : "the listener's " + std::to_string(argumentTypes.size())) +
                            " argument(s)");
            continue;
        }
        resolved.push_back({Ref<Object>(component), method, isBool, call.boolArgument});
    }
}

void PersistentCalls::Invoke(const std::vector<std::any>& arguments) const {
    const std::vector<Bound> present = resolved;
    for (const Bound& bound : present) {
        if (!bound.target) continue;
        Arguments args = bound.hasBoolArgument ? Arguments{std::any(bound.boolArgument)} : arguments;
        bound.method->call(bound.target.Get(), args);
    }
}

}  // namespace engine
