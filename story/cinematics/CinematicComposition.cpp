/*
 * Hands the spacing and both scene lists to a field visitor under their field names.
 */
#include "story/cinematics/CinematicComposition.h"

#include "engine/FieldVisitor.h"

void CinematicComposition::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("spacingBetweenLocations", spacingBetweenLocations);
    visitor.Field("levels", levels);
    visitor.Field("characters", characters);
}
