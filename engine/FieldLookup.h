#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldVisitor.h"

namespace engine {

// A record's fields by name, read and set as text through its field description (cheat parameters,
// debug tools). Fields of nested records are named "outer.inner". Arrays and references are left out.
// Texts: "true"/"false", decimal numbers, strings as they are, vectors and colours as "1, 2, 3".
class FieldLookup {
public:
    static std::vector<std::string> Names(RecordRef record);
    // The field's value as text; none when there is no such field.
    static std::optional<std::string> Get(RecordRef record, std::string_view name);
    // Sets the field from text; false (field unchanged) when there is no such field or the text does not fit.
    static bool Set(RecordRef record, std::string_view name, std::string_view text);
};

}  // namespace engine
