#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// Plays an animator controller. For now it holds the controller's parameter values, one set per animator,
// starting at the controller's defaults (and again whenever the controller is replaced).
// Parameters are named by text or by StringToHash of the name. A name the controller lacks, or a value of
// the wrong kind, gives a warning line and changes nothing (a read answers the kind's zero).
class Animator : public Component {
public:
    ENGINE_TYPE(Animator, Component)
    void Describe(FieldVisitor& visitor) override;

    Ref<AnimatorController> runtimeAnimatorController;

    // 32-bit FNV-1a of the name's bytes, as int: the same in every run and build.
    static int StringToHash(std::string_view name);

    // The controller's parameters; empty without a controller.
    const std::vector<AnimatorControllerParameter>& parameters() const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    // Booleans; a trigger reads and writes as a boolean too.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    using Kind = AnimatorControllerParameterType;
    // The value of the parameter with that hash when it is of one of `kinds`; none, with a warning naming
    // `operation` and the parameter (`name`, or the hash when empty), otherwise.
    Value* Slot(int id, std::string_view name, std::initializer_list<Kind> kinds,
                const char* operation) const;

    mutable std::vector<Value> values;          // by index of the controller's parameters
    mutable Ref<AnimatorController> valuesFor;  // the controller `values` were made for
};

}  // namespace engine
