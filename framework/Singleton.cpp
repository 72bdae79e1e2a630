/*
 * Defines the singleton log call outside the templates, which need only its declaration.
 */
#include "framework/Singleton.h"

#include "framework/debug/DebugLogger.h"

namespace KTN::detail {

void DebugLine(std::string_view message) {
    DebugLogger::Log(message);
}

}  // namespace KTN::detail
