/*
 * Passes the component's four references to the field visitor after the base class's own fields;
 * the component has no other behaviour here.
 */
#include "story/dialogues/BalloonDebugger.h"

#include "characters/Character.h"
#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"

void BalloonDebugger::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("balloonAnchor", balloonAnchor);
    visitor.Field("targetCharacter", targetCharacter);
    visitor.Field("debugService", debugService);
    visitor.Field("debugStation", debugStation);
}
