/*
 * Hands the splash settings and the entries of their list to a field visitor, each field under a
 * key equal to its member's name.
 */
#include "app/data/SplashScreenParameters.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"

void SplashScreenParameters::Describe(engine::FieldVisitor& visitor) {
    // The base settings are visited first, ahead of this class's own fields.
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("backgroundType", backgroundType);
    visitor.Field("backgroundColor", backgroundColor);
    visitor.Field("backgroundSprite", backgroundSprite);
    visitor.Field("canTapToSkip", canTapToSkip);
    visitor.Field("splashs", splashs);
}

void SplashScreenParameters::Splash::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("sprite", sprite);
    visitor.Field("duration", duration);
    visitor.Field("zoom", zoom);
    visitor.Field("imageMode", imageMode);
    visitor.Field("backgroundColor", backgroundColor);
}
