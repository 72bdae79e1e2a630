#include "framework/EventHolder.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The records carried by value: their events are made here.
#include "characters/CustomerAndAnimation.h"
#include "hud/FeedbackSimpleText.h"
#include "hud/VFXPosition.h"
#include "meta/SmcParticleDestination.h"
#include "stations/ItemButtonRestock.h"
#include "stations/LootAndInventorySlot.h"

namespace KTN {

// Every field's event is made in declaration order, without listeners.
EventHolder::EventHolder() = default;
EventHolder::~EventHolder() = default;

}  // namespace KTN
