#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldVisitor.h"

namespace engine {

// Standard Base64 with padding. Decoding is strict: any other character or a wrong length is none.
std::string Base64Encode(const unsigned char* data, size_t size);
std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text);

// The stored form of a record: Base64 of a header (magic, format version, the record's type name,
// payload size and checksum) followed by the fields in a compact binary form, by name, so that
// fields added later keep their defaults. References are stored as asset paths (others as none).
class BinaryFields {
public:
    static constexpr uint8_t kFormatVersion = 1;
    // Largest stored value accepted, in bytes before Base64.
    static constexpr size_t kMaxBytes = 1u << 20;

    // Empty, with an error line, when the record exceeds the size cap.
    static std::string ToBase64(RecordRef record, std::string_view typeName);
    // False for a damaged, truncated, oversized or foreign value (another type or format), or one with a
    // field its description refuses (out of its bounds, of another kind), which `why` then names: "field
    // 'stars': 7 is outside 0..3; the default 0 is kept". The record is then exactly as it was.
    static bool FromBase64(std::string_view text, RecordRef record, std::string_view typeName,
                           size_t maxBytes = kMaxBytes, std::string* why = nullptr);
};

template <class T>
concept NamedRecord = DescribedRecord<T> && requires(const T& record) {
    { record.TypeName() } -> std::convertible_to<std::string_view>;
};

// Records that name their type (every engine object does); other records pass the name.
// Writing only reads the fields, though Describe itself is not const.
template <NamedRecord T>
std::string ToBase64(const T& record) {
    return BinaryFields::ToBase64(const_cast<T&>(record), record.TypeName());
}
template <DescribedRecord T>
std::string ToBase64(const T& record, std::string_view typeName) {
    return BinaryFields::ToBase64(const_cast<T&>(record), typeName);
}
template <NamedRecord T>
bool FromBase64(std::string_view text, T& record) {
    return BinaryFields::FromBase64(text, record, record.TypeName());
}
template <DescribedRecord T>
bool FromBase64(std::string_view text, T& record, std::string_view typeName) {
    return BinaryFields::FromBase64(text, record, typeName);
}

}  // namespace engine
