#include "level/objectives/BaseObjectiveSettings.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"

void BaseObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("DescriptionSprite", DescriptionSprite);
    visitor.Field("ObjectiveSteps", ObjectiveSteps);
}
