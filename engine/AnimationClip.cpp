/*
 * Gives animation clips their two effects on a scene object: calling methods by name for events,
 * and posing transforms from curves. Events go through the type registry, which matches a method
 * by name and parameter list on each component. Posing brings the time into the clip's length,
 * then reads, changes and writes back one transform property per curve set. The two paths share no
 * state, and posing fires no events.
 */
#include "engine/AnimationClip.h"

#include <any>
#include <cmath>
#include <cstdint>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodLookup.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeDescription.h"
#include "engine/TypeRegistry.h"

namespace engine {

void AnimationEvent::Describe(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("functionName", functionName);
    v.Field("stringParameter", stringParameter);
    v.Field("floatParameter", floatParameter);
    v.Field("intParameter", intParameter);
}

bool CallAnimationEvent(SceneObject& object, const AnimationEvent& event) {
    const TypeRegistry& registry = TypeRegistry::Global();
    struct Form {
        std::vector<const TypeDescription*> parameters;
        Arguments arguments;
    };
    // The order is the priority: a component listing the name both with no parameter and with a
    // string gets the call without one. Each value in `arguments` has the type its parameter list
    // names.
    const Form forms[] = {
        {{registry.Description(typeid(AnimationEvent))}, {std::any(event)}},
        {{}, {}},
        {{registry.Description(typeid(std::string))}, {std::any(event.stringParameter)}},
        {{registry.Description(typeid(float))}, {std::any(event.floatParameter)}},
        {{registry.Description(typeid(int32_t))}, {std::any(event.intParameter)}},
    };
    // A method may add or destroy components: call those there were, while they live.
    std::vector<Ref<Component>> components;
    for (const auto& c : object.Components()) components.emplace_back(c.get());
    bool listed = false;
    for (const Ref<Component>& ref : components) {
        for (const Form& form : forms) {
            // Looked up anew for each form, and a component destroyed by an earlier call is passed
            // over.
            Component* c = ref.Get();
            if (!c) break;
            const MethodInfo* method =
                FindMethod(*c, event.functionName, Instance | Public | NonPublic, form.parameters);
            if (!method) continue;
            listed = true;
            method->Invoke(c, form.arguments);
            // One call per component; the next component starts again from the first form and may
            // match another.
            break;
        }
    }
    return listed;
}

void ClipCurves::Describe(FieldVisitor& v) {
    v.Field("path", path);
    v.Field("property", property);
    v.Field("x", x);
    v.Field("y", y);
    v.Field("z", z);
}

void AnimationClip::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("length", length);
    v.Field("loop", loop);
    v.Field("events", events);
    v.Field("curves", curves);
}

void AnimationClip::SampleAnimation(SceneObject* object, float time) const {
    if (!engine::IsAlive(object)) return;
    // With a length of 2, time 5 samples at 1, and time 2 samples at 0, the start rather than the
    // end. `loop` plays no part, and a length of 0 or less samples at 0.
    float at = length > 0.0f ? std::fmod(time, length) : 0.0f;
    // `fmod` keeps the sign of the time: with a length of 2, -0.5 stays -0.5 and becomes 1.5 here.
    if (at < 0.0f) at += length;
    Transform* root = object->GetTransform();
    for (const ClipCurves& set : curves) {
        Transform* target = set.path.empty() ? root : root->Find(set.path);
        if (!target) continue;
        // Starts from the current value, so an axis without keys is written back as it was.
        glm::vec3 value = set.property == ClipProperty::LocalPosition ? target->localPosition
                          : set.property == ClipProperty::LocalScale  ? target->localScale
                                                                      : glm::vec3(0.0f);
        // Curves hold degrees while the transform holds a quaternion, so the current rotation is
        // converted here and all three axes are rebuilt into a quaternion below.
        if (set.property == ClipProperty::LocalEulerAngles)
            value = glm::degrees(glm::eulerAngles(target->localRotation));
        const AnimationCurve* axes[3] = {&set.x, &set.y, &set.z};
        for (int i = 0; i < 3; ++i)
            if (axes[i]->length() > 0) value[i] = axes[i]->Evaluate(at);
        switch (set.property) {
            case ClipProperty::LocalPosition:
                target->localPosition = value;
                break;
            case ClipProperty::LocalScale:
                target->localScale = value;
                break;
            case ClipProperty::LocalEulerAngles:
                target->localRotation = glm::quat(glm::radians(value));
                break;
        }
    }
}

}  // namespace engine
