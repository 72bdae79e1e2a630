#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class AnimationClip;
}

// The list of animation clips with their tags that editing tools offer; nothing of it runs in play.
class AnimationsManifest : public KTN::SettingsAssetSingleton<AnimationsManifest> {
public:
    ENGINE_TYPE(AnimationsManifest, KTN::SettingsAssetSingleton<AnimationsManifest>)
    struct TaggedAnimation {
        TaggedAnimation() = default;
        TaggedAnimation(engine::AnimationClip* clip, const std::string& tag);
        engine::Ref<engine::AnimationClip> clip;
        std::vector<std::string> tags;
        void Describe(engine::FieldVisitor& visitor);
    };
    void Describe(engine::FieldVisitor& visitor) override;
    // Editing tools only: nothing at run time.
    void RefreshList() {}
    void AddFrom(const std::string& /*path*/, const std::string& /*tag*/) {}
    std::vector<TaggedAnimation> animations;
};

// The tag groups editing tools offer for animations; nothing of it runs in play.
class AnimationTagList : public KTN::SettingsAssetSingleton<AnimationTagList> {
public:
    ENGINE_TYPE(AnimationTagList, KTN::SettingsAssetSingleton<AnimationTagList>)
    struct AnimationTagGroup {
        std::string groupName;
        std::vector<std::string> tags;
        void Describe(engine::FieldVisitor& visitor);
    };
    void Describe(engine::FieldVisitor& visitor) override;
    std::vector<AnimationTagGroup> tagGroups;
};

// An editor marker of a trigger-name field: the game-parameters list whose entries it offers.
struct AnimationTriggerAttribute {
    explicit AnimationTriggerAttribute(std::string arrayName)
        : arrayNameInGameParameters(std::move(arrayName)) {}
    std::string arrayNameInGameParameters;
};
