#pragma once
#include <string_view>

#include "engine/FieldVisitor.h"

namespace KTN {

// Records stored as strings: the binary Base64 form of their field description, tagged with the type.
class StoredSettingsSerializer {
public:
    // Sets the text under the key (no flush). False, with an error line, when the record is too large;
    // the stored value is then left as it was.
    static bool Save(std::string_view key, engine::RecordRef value, std::string_view typeName);
    // True when the key holds a valid record of that type, read into `value`. Missing or empty: false.
    // Damaged, oversized, of another type or with a field out of its bounds: false with an error line (naming
    // the field for the last). `value` is unchanged on false.
    static bool Load(std::string_view key, engine::RecordRef value, std::string_view typeName);
};

}  // namespace KTN
