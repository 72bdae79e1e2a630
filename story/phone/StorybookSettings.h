#pragma once
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace ZEVPhone {

// One post of the story app, tied to one likes tier.
class StorybookPostInfo {
public:
    void Describe(engine::FieldVisitor& visitor);
    // The text of VinnaPostLocalizationKey when it has one, else VinnaPost.
    std::string LocalizedVinnaPost() const;

    std::string Id;
    engine::SceneObject* PostTemplate = nullptr;
    bool Unlocked = false;
    std::string VinnaPost;
    std::string VinnaPostLocalizationKey;
    engine::Sprite* VinnaPostImage = nullptr;
    int SmcIndex = 0;
    std::string AnalyticValue;
};

// The story app's posts, in unlock order.
class StorybookSettings : public KTN::SettingsAssetSingleton<StorybookSettings> {
public:
    ENGINE_TYPE(StorybookSettings, KTN::SettingsAssetSingleton<StorybookSettings>)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<StorybookPostInfo> StorybookPosts;
};

}  // namespace ZEVPhone
