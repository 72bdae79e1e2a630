#include "engine/Animator.h"

#include <algorithm>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
const char* KindName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "unknown kind";
}
}  // namespace

void Animator::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("runtimeAnimatorController", runtimeAnimatorController);
}

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    const AnimatorController* controller = runtimeAnimatorController.Get();
    return controller ? controller->parameters : none;
}

Animator::Value* Animator::Slot(int id, std::string_view name, std::initializer_list<Kind> kinds,
                                const char* operation) const {
    const AnimatorController* controller = runtimeAnimatorController.Get();
    // Texts are made only when something is wrong: parameters are set every frame.
    auto warn = [&](const std::string& problem) {
        const std::string owner = GetSceneObject() ? GetSceneObject()->GetName() : "(no object)";
        Debug::LogWarning(std::string("Animator.") + operation + " on " + owner + ": " + problem);
    };
    auto label = [&] { return name.empty() ? "hash " + std::to_string(id) : "'" + std::string(name) + "'"; };
    if (!controller) {
        warn("no controller");
        return nullptr;
    }
    const auto& list = controller->parameters;
    if (valuesFor.Get() != controller || values.size() != list.size()) {
        values.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            values[i] = {list[i].defaultFloat, list[i].defaultInt, list[i].defaultBool};
        valuesFor = runtimeAnimatorController;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].nameHash() != id) continue;
        if (std::find(kinds.begin(), kinds.end(), list[i].type) != kinds.end()) return &values[i];
        warn("parameter " + label() + " is a " + KindName(list[i].type));
        return nullptr;
    }
    warn("parameter " + label() + " does not exist");
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Float}, "SetFloat")) slot->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Value* slot = Slot(id, {}, {Kind::Float}, "SetFloat")) slot->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* slot = Slot(StringToHash(name), name, {Kind::Float}, "GetFloat");
    return slot ? slot->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Value* slot = Slot(id, {}, {Kind::Float}, "GetFloat");
    return slot ? slot->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Int}, "SetInteger")) slot->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Value* slot = Slot(id, {}, {Kind::Int}, "SetInteger")) slot->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* slot = Slot(StringToHash(name), name, {Kind::Int}, "GetInteger");
    return slot ? slot->i : 0;
}
int Animator::GetInteger(int id) const {
    const Value* slot = Slot(id, {}, {Kind::Int}, "GetInteger");
    return slot ? slot->i : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Bool, Kind::Trigger}, "SetBool")) slot->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (Value* slot = Slot(id, {}, {Kind::Bool, Kind::Trigger}, "SetBool")) slot->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* slot = Slot(StringToHash(name), name, {Kind::Bool, Kind::Trigger}, "GetBool");
    return slot && slot->b;
}
bool Animator::GetBool(int id) const {
    const Value* slot = Slot(id, {}, {Kind::Bool, Kind::Trigger}, "GetBool");
    return slot && slot->b;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Trigger}, "SetTrigger")) slot->b = true;
}
void Animator::SetTrigger(int id) {
    if (Value* slot = Slot(id, {}, {Kind::Trigger}, "SetTrigger")) slot->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Trigger}, "ResetTrigger")) slot->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Value* slot = Slot(id, {}, {Kind::Trigger}, "ResetTrigger")) slot->b = false;
}

}  // namespace engine
