/*
 * Describes one prop record of an animation: which object to show, how it is handled, when it
 * appears and is released, and how it is placed. The struct has no base class, so there are no
 * inherited fields to describe first.
 */
#include "app/data/AnimationPropsSettings.h"

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"

void AnimationPropsSettings::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("propTemplate", propTemplate);
    visitor.Field("pickupExistingOne", pickupExistingOne);
    visitor.Field("lockOnCharacter", lockOnCharacter);
    visitor.Field("characterShouldHaveIt", characterShouldHaveIt);
    visitor.Field("keepInSceneAfterRelease", keepInSceneAfterRelease);
    visitor.Field("releasePropAtEnd", releasePropAtEnd);
    visitor.Field("propShowTime", propShowTime);
    visitor.Field("propReleaseTime", propReleaseTime);
    visitor.Field("rightHand", rightHand);
    visitor.Field("propScale", propScale);
    visitor.Field("propRotation", propRotation);
    visitor.Field("id", id);
}
