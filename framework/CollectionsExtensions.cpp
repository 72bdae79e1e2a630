/*
 * Holds one generator, seeded from the system clock on first use and shared by its callers.
 */
#include "framework/CollectionsExtensions.h"

#include <chrono>

namespace KTN::Core {

std::mt19937& CollectionsExtensions::Random() {
    static std::mt19937 random(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace KTN::Core
