#include "app/data/LevelBalancing.h"

#include "engine/FieldVisitor.h"

void LevelBalancing::UiVisibility::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("hud", hud);
    visitor.Field("tray", tray);
    visitor.Field("smcMeter", smcMeter);
    visitor.Field("counter", counter);
}

bool LevelBalancing::HasObjective() const {
    return !objectiveDescription || (!objectiveDescription->empty() && *objectiveDescription != "none");
}
