/*
 * Describes the fields of two settings lists, the tagged animation clips and the named tag groups.
 */
#include "story/AnimationsManifest.h"

#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"

AnimationsManifest::TaggedAnimation::TaggedAnimation(engine::AnimationClip* clipIn, const std::string& tag)
    : clip(clipIn) {
    // An empty tag adds nothing, so an untagged clip has an empty list rather than one blank
    // entry.
    if (!tag.empty()) tags.push_back(tag);
}

void AnimationsManifest::TaggedAnimation::Describe(engine::FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("tags", tags);
}

void AnimationsManifest::Describe(engine::FieldVisitor& v) {
    SettingsAssetSingleton::Describe(v);
    v.Field("animations", animations);
}

void AnimationTagList::AnimationTagGroup::Describe(engine::FieldVisitor& v) {
    v.Field("groupName", groupName);
    v.Field("tags", tags);
}

void AnimationTagList::Describe(engine::FieldVisitor& v) {
    SettingsAssetSingleton::Describe(v);
    v.Field("tagGroups", tagGroups);
}
