#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/FieldVisitor.h"

namespace engine {

// An enum field whose stored number must name a value of the enum: read from a file or a stored record
// outside [`first`, `last`] (by underlying value), it is refused like a bounded number, with an error line
// naming the field, the number and the default kept, and the field keeps its value. Its form is the plain
// `Field`'s, so files and stored records written before read the same. For a set of bits, `last` is
// every bit set.
template <class E>
requires std::is_enum_v<E>
void EnumField(FieldVisitor& visitor, std::string_view name, E& value, E first, E last) {
    using Raw = std::conditional_t<sizeof(std::underlying_type_t<E>) <= 4, int32_t, int64_t>;
    Raw raw = static_cast<Raw>(value);
    visitor.Field(name, raw, static_cast<Raw>(first), static_cast<Raw>(last));
    if (visitor.IsReading()) value = static_cast<E>(raw);
}

}  // namespace engine
