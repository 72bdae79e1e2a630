/*
 * Prints a line whenever the lift's isBlocked flag differs from the last frame's, taking blocked
 * as travelling.
 */
#include "LiftLog.h"

#include <fmt/format.h>

#include "ShiftLog.h"
#include "stations/LiftStation.h"

void LiftLog::Frame() {
    LiftStation* current = LiftStation::Instance();
    if (current != lift.Get()) {
        lift = current;
        // A newly seen lift starts from its present state, so one already blocked prints no
        // departure.
        travelling = current != nullptr && current->isBlocked;
    }
    if (current == nullptr || current->isBlocked == travelling) return;
    travelling = current->isBlocked;
    out << ShiftLog::Stamped(travelling ? fmt::format("Lift: departs, {} inside", current->liftQueue.size())
                                        : std::string("Lift: back"))
        << std::flush;
}
