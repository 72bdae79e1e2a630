#include "engine/Kind.h"

#include <string>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace engine::detail {

const KindCasts* FindKind(KindSlot& slot) {
    const KindCasts* casts = TypeRegistry::Global().Kind(slot.name);
    // The registry keeps its entries for the whole run, so the slot may keep the address.
    if (casts) slot.casts.store(casts, std::memory_order_release);
    return casts;
}

void KindNotRegistered(std::string_view name, std::string_view use) {
    Debug::LogError("The type " + std::string(name) + " was never registered: " + std::string(use) +
                    " to it gives none");
}

}  // namespace engine::detail
