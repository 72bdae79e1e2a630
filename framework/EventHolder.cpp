#include "framework/EventHolder.h"

namespace KTN {

EventHolder::EventHolder() = default;
EventHolder::~EventHolder() = default;

}  // namespace KTN
