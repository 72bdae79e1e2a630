#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace KTN {

// An empty component that code outside any component adds to a fresh scene object to run a routine on it.
class RoutineStarter : public engine::Component {
public:
    ENGINE_TYPE(RoutineStarter, engine::Component)
};

}  // namespace KTN
