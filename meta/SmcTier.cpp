#include "meta/SmcTier.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"

void SmcTier::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("MaxScore", MaxScore);
    v.Field("TierSprite", TierSprite);
}
