// The event catalogue's events and its table of fields. Some events carry records and enumerations of the
// game's subsystems by value, which must be complete where the events are made and raised by name; this
// wing may include every subsystem, so the framework declares them only.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "app/data/PerformanceQuality.h"
#include "characters/CustomerAndAnimation.h"
#include "framework/EventFieldOps.h"
#include "framework/EventHolder.h"
#include "framework/EventHolderHelper.h"
#include "framework/FeedbackSimpleText.h"
#include "framework/SmcParticleDestination.h"
#include "framework/VFXPosition.h"
#include "stations/CoctailType.h"
#include "stations/DecoButtonType.h"
#include "stations/ItemButtonRestock.h"
#include "stations/LootAndInventorySlot.h"

namespace KTN {

// Every field's event is made in declaration order, without listeners.
EventHolder::EventHolder() = default;
EventHolder::~EventHolder() = default;

const std::vector<EventFieldInfo>& EventHolderHelper::EventInfos() {
    // The catalogue's fields never change: the table is built once from its one list.
    static const std::vector<EventFieldInfo> _eventsInfos = {
#define KTN_EVENT_FIELD_INFO(Type, field) \
    EventFieldOps::InfoOf<Type>(#field, [](EventHolder& holder) -> GameEventBase& { return holder.field; }),
        KTN_EVENT_HOLDER_FIELDS(KTN_EVENT_FIELD_INFO)
#undef KTN_EVENT_FIELD_INFO
    };
    return _eventsInfos;
}

}  // namespace KTN
