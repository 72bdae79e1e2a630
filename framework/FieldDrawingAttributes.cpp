/*
 * Decides at run time whether a conditional field is shown, from a bool field of its owner or from
 * a method's bool answer. Both tests lean towards showing: a missing name or a value of another
 * type gives true, and a definite false is what hides the field. The selected editor mode is also
 * kept here, one value per runtime.
 */
#include "framework/FieldDrawingAttributes.h"

#include <exception>

#include "engine/Object.h"
#include "engine/RuntimeLocal.h"
#include "engine/TypeRegistry.h"
#include "framework/ReflectionExtensions.h"
#include "framework/SystemExtensions.h"

namespace KTN {

namespace {

// Returns the first match in `type.methods`; parameters are not compared, so among overloads the
// earliest listed wins. The pointer points into `type` and is valid only as long as that list is.
const engine::MethodInfo* FindMethod(const engine::TypeDescription& type, const std::string& name,
                                     bool isStatic) {
    for (const engine::MethodInfo& method : type.methods)
        if (method.name == name && method.IsStatic() == isStatic) return &method;
    return nullptr;
}

struct EditorModeState {
    KTNEditorMode::Mode selected = KTNEditorMode::Mode::Complete;
};

}  // namespace

bool ConditionalHideAttribute::GetConditionalHideAttributeResult(engine::RecordRef owner) const {
    for (const MemberInfo& field : ReflectionExtensions::FieldsOf(owner)) {
        if (field.name != ConditionalSourceField) continue;
        const std::any value = ReflectionExtensions::GetValue(field, owner);
        // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a
        // field holding the int 0 still shows.
        const bool* shown = std::any_cast<bool>(&value);
        return shown == nullptr || *shown;
    }
    return true;
}

const engine::MethodInfo* ConditionalHideFunctionAttribute::GetInstanceMethod(
    const engine::TypeDescription& declaringType) const {
    return FindMethod(declaringType, ConditionalMethod, false);
}

const engine::MethodInfo* ConditionalHideFunctionAttribute::GetStaticMethod(
    const engine::TypeDescription& declaringType) const {
    return FindMethod(declaringType, ConditionalMethod, true);
}

bool ConditionalHideFunctionAttribute::GetConditionalHideAttributeResult(
    const engine::TypeDescription& declaringType, InstanceProviderDelegate instanceProvider) const {
    if (ConditionalMethod.empty()) return true;
    if (!instanceProvider) instanceProvider = [] { return static_cast<engine::Object*>(nullptr); };
    // An instance method takes precedence over a static one of the same name.
    const engine::MethodInfo* method = GetInstanceMethod(declaringType);
    if (method == nullptr) {
        method = GetStaticMethod(declaringType);
        if (method == nullptr) return true;
        // A class-wide condition needs no object.
        instanceProvider = [] { return static_cast<engine::Object*>(nullptr); };
    }
    engine::Object* target = instanceProvider();
    if (!method->IsStatic() && target == nullptr) return true;
    // The null test must come first, since typeid of a dereferenced null pointer throws. typeid
    // gives the run-time type, so an object of a subtype may answer through a condition declared
    // in its base.
    if (target != nullptr &&
        !SystemExtensions::DerivesFrom(engine::TypeRegistry::Global().Description(typeid(*target)),
                                       method->declaringType))
        return true;
    try {
        const std::any result = method->Invoke(target, {});
        const bool* shown = std::any_cast<bool>(&result);
        return shown == nullptr || *shown;
    } catch (const std::exception&) {
        return true;
    }
}

KTNEditorMode::Mode& KTNEditorMode::selected() {
    // Returned by reference, so assigning to the result changes the mode for the current runtime.
    return engine::RuntimeLocal<EditorModeState>::Get().selected;
}

}  // namespace KTN
