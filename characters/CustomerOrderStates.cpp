#include "characters/CustomerOrderStates.h"

AutomaticAssignStationParam::AutomaticAssignStationParam(CustomerParameters::Order order)
    : AskForStationParam(order) {
    stateType = typeid(AutomaticAssignStationState);
}
