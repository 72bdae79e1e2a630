#pragma once
#include "engine/Component.h"

namespace KTN {

// An empty component that code outside any component adds to a fresh scene object to run a routine on it.
class RoutineStarter : public engine::Component {
public:
    const char* TypeName() const override { return "RoutineStarter"; }
};

}  // namespace KTN
