/*
 * Turns the listener calls stored in scene data into bound methods and runs them. Reading the
 * field through Describe resolves the calls at once: the type name gives a description, the target
 * gives a receiver on its scene object, and the argument types pick the method. A call that fails
 * a step is logged and left out, so `resolved` may be shorter than `calls`. Invoke uses `resolved`
 * alone, so a change to `calls` has no effect until the field is read again.
 */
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

// Scene data may name non-public methods too; static ones are not asked for.
constexpr int kBindingFlags = Instance | Public | NonPublic;

// Builds the start of the error lines, so it must cope with a call that has no target; a component
// is named by its scene object.
std::string Named(const PersistentCall& call) {
    const Object* target = call.target;
    if (auto* component = dynamic_cast<const Component*>(target)) target = component->GetSceneObject();
    const std::string object = target ? "'" + target->GetName() + "'" : std::string("no object");
    return "The listener call " + call.typeName + "." + call.methodName + " on " + object;
}

// The call's constant as a value of its argument type; none (false) for a type the calls do not carry.
bool ConstantOf(const PersistentCall& call, std::any& constant) {
    // std::any keeps the exact type, and a cast to another one fails, so the constant is stored as
    // precisely bool, int32_t, float or std::string.
    if (call.argumentType == "Boolean")
        constant = call.boolArgument;
    else if (call.argumentType == "Int32")
        constant = static_cast<int32_t>(call.intArgument);
    else if (call.argumentType == "Single")
        constant = call.floatArgument;
    else if (call.argumentType == "String")
        constant = call.stringArgument;
    else
        return false;
    return true;
}

}  // namespace

void PersistentCall::Describe(FieldVisitor& visitor) {
    visitor.Field("target", target);
    visitor.Field("typeName", typeName);
    visitor.Field("methodName", methodName);
    visitor.Field("argumentType", argumentType);
    visitor.Field("boolArgument", boolArgument);
    visitor.Field("intArgument", intArgument);
    visitor.Field("floatArgument", floatArgument);
    visitor.Field("stringArgument", stringArgument);
}

void PersistentCalls::Describe(FieldVisitor& visitor,
                               const std::vector<const std::type_info*>& argumentTypes) {
    visitor.Field("calls", calls);
    if (visitor.IsReading()) Resolve(argumentTypes);
}

void PersistentCalls::Resolve(const std::vector<const std::type_info*>& argumentTypes) {
    // Reading the field again replaces the earlier bindings instead of adding to them.
    resolved.clear();
    const TypeRegistry& registry = TypeRegistry::Global();
    std::vector<const TypeDescription*> listenerParameters;
    for (const std::type_info* type : argumentTypes)
        listenerParameters.push_back(registry.Description(*type));
    for (const PersistentCall& call : calls) {
        const TypeDescription* type = registry.Description(call.typeName);
        SceneObject* object = dynamic_cast<SceneObject*>(call.target);
        // A component target only leads to its scene object; the receiver is then looked up there
        // by type name, and may be a different component from the target.
        if (auto* component = dynamic_cast<Component*>(call.target)) object = component->GetSceneObject();
        if (object == nullptr) {
            Debug::LogError(Named(call) + " is left out: it has no target object in the scene");
            continue;
        }
        Bound bound;
        std::vector<const TypeDescription*> parameters = listenerParameters;
        if (!call.argumentType.empty()) {
            if (!ConstantOf(call, bound.constant)) {
                Debug::LogError(Named(call) + " is left out: its argument type '" + call.argumentType +
                                "' is none of Boolean, Int32, Single and String");
                continue;
            }
            bound.hasConstant = true;
            // The constant takes the place of the whole argument list: a listener with two
            // arguments and an Int32 constant needs a method with a single Int32 parameter.
            parameters = {registry.Description(call.argumentType)};
        }
        // The null test comes first, so that an unknown type name goes to the error below without
        // a question about its ancestry.
        const bool onObject = type != nullptr && registry.IsA(call.typeName, "SceneObject");
        if (type == nullptr || (!onObject && !registry.IsA(call.typeName, "Component"))) {
            Debug::LogError(Named(call) + " is left out: '" + call.typeName +
                            "' is not a registered component type");
            continue;
        }
        Object* receiver = onObject ? static_cast<Object*>(object) : nullptr;
        if (!onObject) {
            // A component of a derived type matches as well; if several match, the first one found
            // gets the call.
            for (Component* candidate : object->GetComponents<Component>())
                if (registry.IsA(*candidate, call.typeName)) {
                    receiver = candidate;
                    break;
                }
        }
        if (receiver == nullptr) {
            Debug::LogError(Named(call) + " is left out: the object has no " + call.typeName);
            continue;
        }
        // The search starts from the type named in the data, not from the receiver's own class,
        // which may be derived from it.
        const MethodInfo* method = FindMethod(*type, call.methodName, kBindingFlags, parameters);
        if (method == nullptr) {
            const std::string taking =
                bound.hasConstant ? "its " + call.argumentType + " argument"
                                  : "the listener's " + std::to_string(argumentTypes.size()) + " argument(s)";
            Debug::LogError(Named(call) + " is left out: " + call.typeName + " has no registered method '" +
                            call.methodName + "' taking " + taking);
            continue;
        }
        // Held as a Ref so that Invoke can tell when the receiver is gone. The method is a plain
        // pointer, so its description must outlive this list.
        bound.target = Ref<Object>(receiver);
        bound.method = method;
        resolved.push_back(std::move(bound));
    }
}

// The arguments must have the types the calls were resolved for, as the methods were chosen by
// them. An exception from a method ends the walk, and later calls do not run.
void PersistentCalls::Invoke(const std::vector<std::any>& arguments) const {
    // A called method may cause this field to be read again or its owner to be destroyed; walking
    // a copy keeps the loop valid.
    const std::vector<Bound> present = resolved;
    for (const Bound& bound : present) {
        // Tested at each call's turn, since an earlier call may have destroyed the receiver of a
        // later one.
        if (!bound.target) continue;
        Arguments args = bound.hasConstant ? Arguments{bound.constant} : arguments;
        bound.method->call(bound.target.Get(), args);
    }
}

}  // namespace engine
