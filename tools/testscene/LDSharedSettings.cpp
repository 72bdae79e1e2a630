/*
 * Presents the level-design settings to a FieldVisitor under the names of their members; a
 * dialogue colour entry has a Describe of its own.
 */
#include "tools/testscene/LDSharedSettings.h"
#if GAME_DEVELOPMENT
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"

void LDSharedSettings::timelineColor::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("nameContains", nameContains);
    visitor.Field("lineColor", lineColor);
}

void LDSharedSettings::Describe(engine::FieldVisitor& visitor) {
    // The strings below follow the members' spelling exactly, `LDSceneHierachy` included, and a
    // changed string is a changed name for every visitor.
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("LDModeEnabled", LDModeEnabled);
    visitor.Field("size", size);
    visitor.Field("x", x);
    visitor.Field("y", y);
    visitor.Field("z", z);
    // Not enough alone: IsActive also needs x, y or z, so `active` with all three off gives false.
    visitor.Field("active", active);
    visitor.Field("linkXY", linkXY);
    visitor.Field("draw", draw);
    visitor.Field("color", color);
    visitor.Field("majorColor", majorColor);
    visitor.Field("majorFactor", majorFactor);
    visitor.Field("gridZPos", gridZPos);
    visitor.Field("layersToSnapPosition", layersToSnapPosition);
    visitor.Field("layersToSnapVertices", layersToSnapVertices);
    visitor.Field("verticeColor", verticeColor);
    visitor.Field("blockMaterial", blockMaterial);
    visitor.Field("groundMaterial", groundMaterial);
    visitor.Field("availableTemplates", availableTemplates, 1024);
    visitor.Field("LDSceneHierachy", LDSceneHierachy);
    visitor.Field("LDEnvHierachy", LDEnvHierachy);
    visitor.Field("_defaultLayer", _defaultLayer);
    // EnvironmentChecker::LDSanityCheck compares each sprite with this value, so changing it
    // changes which sprites are reported.
    visitor.Field("spritePixelPerUnit", spritePixelPerUnit);
    visitor.Field("previewBackgroundColor", previewBackgroundColor);
    visitor.Field("dialogColors", dialogColors, 256);
    visitor.Field("previewPauseAnimationMode", previewPauseAnimationMode);
    visitor.Field("altIsPressed", altIsPressed);
}

#endif
