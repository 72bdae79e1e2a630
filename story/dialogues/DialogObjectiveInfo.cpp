/*
 * Hands the dialogue objective's settings to a field visitor, the base class's fields first, and
 * does the same for each visiting customer's entry; the quoted strings are the names the field
 * visitor receives.
 */
#include "story/dialogues/DialogObjectiveInfo.h"

#include "app/data/LevelBalancing.h"
#include "characters/Customer.h"
#include "characters/FacialExpression.h"
#include "engine/FieldVisitor.h"

void DialogCharacter::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Behaviour", Behaviour);
    visitor.Field("AppearDelay", AppearDelay);
    visitor.Field("ExitDelay", ExitDelay);
}

void DialogObjectiveInfo::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("Balance", Balance);
    visitor.Field("Seated", Seated);
    visitor.Field("FacialExpression", FacialExpression);
    visitor.Field("DialogCharacters", DialogCharacters);
}
