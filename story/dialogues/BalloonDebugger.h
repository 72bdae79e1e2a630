#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

class Character;
class Service;
class StationParameters;
namespace engine {
class Transform;
}

// Holds what a scene's balloons are inspected with: an anchor, a character, a service and a station.
class BalloonDebugger : public engine::Component {
public:
    ENGINE_TYPE(BalloonDebugger, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::Transform> balloonAnchor;
    engine::Ref<Character> targetCharacter;
    engine::Ref<Service> debugService;
    engine::Ref<StationParameters> debugStation;
};
