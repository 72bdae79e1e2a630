#pragma once
#include <functional>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/TypeDescription.h"

namespace engine {
class Object;
}

namespace KTN {

// Field-drawing attributes: data for the editor's drawing of fields. At run time only the two
// conditional-hide tests are offered; true means the field is shown.

// Shows the field when the owner's field `ConditionalSourceField` is true.
class ConditionalHideAttribute : public engine::PropertyAttribute {
public:
    explicit ConditionalHideAttribute(std::string conditionalSourceField, bool hide = false)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hide) {}

    // True when the owner has no field of that name; else that field's value as a bool (a field that is
    // not a bool shows).
    bool GetConditionalHideAttributeResult(engine::RecordRef owner) const;

    std::string ConditionalSourceField;
    bool HideInInspector = false;
};

// Shows the field when the method `ConditionalMethod` (no arguments, a bool result) answers true.
class ConditionalHideFunctionAttribute : public engine::PropertyAttribute {
public:
    // The object on which an instance condition is called, or none.
    using InstanceProviderDelegate = std::function<engine::Object*()>;

    ConditionalHideFunctionAttribute(std::string methodName, bool hide)
        : ConditionalMethod(std::move(methodName)), HideInInspector(hide) {}

    const engine::MethodInfo* GetInstanceMethod(const engine::TypeDescription& declaringType) const;
    const engine::MethodInfo* GetStaticMethod(const engine::TypeDescription& declaringType) const;
    // True (shown) without a method, without an object for an instance method, for an object of another
    // type, or when the call fails; else the method's answer.
    bool GetConditionalHideAttributeResult(const engine::TypeDescription& declaringType,
                                           InstanceProviderDelegate instanceProvider = {}) const;

    std::string ConditionalMethod;
    bool HideInInspector = false;
};

// The slider limits of a MinMaxRange field.
class MinMaxRangeAttribute : public engine::PropertyAttribute {
public:
    MinMaxRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}
    float minLimit, maxLimit;
};

// A value kept in the editor's preferences.
class EditorSettingAttribute : public engine::PropertyAttribute {
public:
    EditorSettingAttribute() = default;
    explicit EditorSettingAttribute(std::string label) : label(std::move(label)) {}
    std::string label;
    bool showGUI = true;
    std::string onChangeCallback;  // the method called when the value changes
};

// A marker.
class OnCreateAttribute : public engine::Attribute {};

// How many of an object's fields the editor shows; class-wide, per runtime.
struct KTNEditorMode {
    enum class Mode { Simplified = 0, LevelDesign = 16, Complete = 128 };
    // `Complete` until changed.
    static Mode& selected();
};

}  // namespace KTN
