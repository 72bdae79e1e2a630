/*
 * Passes the list of eye materials to the field visitor.
 */
#include "characters/EyesColoursPalette.h"

#include "engine/FieldVisitor.h"
#include "engine/Material.h"

void EyesColoursPalette::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("eyesColours", eyesColours);
}
