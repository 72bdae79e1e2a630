#include "level/LevelComposition.h"

#include "app/LevelBalancing.h"
#include "engine/FieldVisitor.h"

void LevelComposition::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("balancing", balancing);
}
