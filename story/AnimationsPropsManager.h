#pragma once
#include <glm/vec3.hpp>

struct AnimationPropsSettings;
class AnimationProp;

// Owner of the live props (class-wide, no instance): makes them from their settings' templates, hands
// out existing ones by id and destroys the ones given back.
class AnimationsPropsManager {
public:
    // With `pickupExistingOne`, the first live prop whose id is the settings' id (it may be carried by
    // another character); otherwise, or when none matches, a new prop.
    static AnimationProp* GetProp(const AnimationPropsSettings& settings, bool pickupExistingOne);
    // Instantiates the settings' template with its AnimationProp (added when the template has none),
    // records it as live and returns it; none, with an error line, without a template.
    static AnimationProp* CreateProp(const AnimationPropsSettings& settings);
    // For a prop alive and listed among the live props: takes its own entry out, unlocks the prop, drops it
    // (AnimationProp::Drop) and destroys its object. Otherwise nothing. The first prop made puts DestroyAll
    // on onClearLevel for the rest of the run.
    static void ReleaseProp(AnimationProp* prop, const glm::vec3& shift);
    // Destroys the object of every live prop and empties the list.
    static void DestroyAll();
};
