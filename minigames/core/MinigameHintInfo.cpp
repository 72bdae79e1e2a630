/*
 * Names each field of a hint to the visitor, so it can walk them without knowing the class.
 */
#include "minigames/core/MinigameHintInfo.h"

#include "engine/FieldVisitor.h"

void MinigameHintInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Position", Position);
    visitor.Field("HintAngle", HintAngle);
    visitor.Field("HintText", HintText);
    visitor.Field("ShowArrow", ShowArrow);
    visitor.Field("Side", Side);
}
