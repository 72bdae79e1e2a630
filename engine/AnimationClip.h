#pragma once
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

class SceneObject;

// A call an animation makes at a time of its clip: the method of that name on the animated object's
// components whose type lists it in its Reflect (CallAnimationEvent), with the arguments given here.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    void Describe(FieldVisitor& visitor);
};

// Calls the event's method on every component of `object` whose registered type (or a base) lists a
// method of that name taking the event, nothing, or one of its parameters (string, float or int; the
// first of these forms listed is called). False when no component lists it; nothing else is called.
bool CallAnimationEvent(SceneObject& object, const AnimationEvent& event);

// What one curve set of a clip animates on a transform named by its path under the animated object
// (empty: the object itself).
enum class ClipProperty { LocalPosition, LocalEulerAngles, LocalScale };

// Curves of x, y and z for one property of one transform; an axis without keys is left as it is.
struct ClipCurves {
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    AnimationCurve x, y, z;

    void Describe(FieldVisitor& visitor);
};

// An animation clip: length in seconds, looping, events, and optional transform curves.
class AnimationClip : public Asset {
public:
    ENGINE_TYPE(AnimationClip, Asset)
    void Describe(FieldVisitor& visitor) override;

    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<ClipCurves> curves;

    // Poses `object` as the clip stands at `time` modulo its length, without playing it: writes every
    // curve to the transform its path names (missing ones are skipped).
    void SampleAnimation(SceneObject* object, float time) const;
};

}  // namespace engine
