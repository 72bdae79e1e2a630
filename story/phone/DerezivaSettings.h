#pragma once
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class Sprite;
}

namespace ZEVPhone {

// One picture post of the photo app.
class DerezivaPostInfo {
public:
    void Describe(engine::FieldVisitor& visitor);

    std::string Id;
    int Likes = 0;
    std::string Description;
    // A localization key.
    std::string Hashtags;
    engine::Sprite* PictureSprite = nullptr;
    std::string TimestampText;
    bool Unlocked = false;
    int ChapterNumber = 0;
    std::string AnalyticValue;
};

// The photo app's posts, in display order.
class DerezivaSettings : public KTN::SettingsAssetSingleton<DerezivaSettings> {
public:
    ENGINE_TYPE(DerezivaSettings, KTN::SettingsAssetSingleton<DerezivaSettings>)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<DerezivaPostInfo> DerezivaPosts;
};

}  // namespace ZEVPhone
