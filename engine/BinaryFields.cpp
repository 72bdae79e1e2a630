/*
 * Packs a record's fields into base64 text and reads them back. Writing turns the record into a
 * JSON tree, encodes that as tagged binary values and puts a header with the type name, payload
 * size and checksum in front. Reading undoes the layers in reverse and stops at the first that
 * does not hold: text, size, header, checksum, type name, then the tree itself. Only a fully
 * decoded tree gets near the record, and it is tried on a fresh one first where the type allows
 * it.
 */
#include "engine/BinaryFields.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/JsonFields.h"
#include "engine/LogCheck.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kMagic[4] = {'F', 'L', 'D', 'B'};
// 15 bytes: the header of a value whose type name is empty, and so the least that any stored value
// takes.
constexpr size_t kHeaderFixed =
    sizeof kMagic + 1 + 2 + 4 + 4;  // magic, version, name size, payload size, crc
constexpr int kMaxDepth = FieldVisitor::kMaxDepth;

uint32_t Crc32(const unsigned char* data, size_t size) {
    // Built once, on the first call. This is the common reflected CRC-32 of zlib and PNG: the text
    // "123456789" gives 0xCBF43926.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Value tags of the payload: a JSON tree in binary.
enum Tag : unsigned char {
    // The numbers, 0 here up to 10 for kObject, are part of the stored format. Reordering the tags
    // or inserting one in the middle would make values already stored decode as something else.
    kNull,
    kFalse,
    kTrue,
    kInt32,
    kInt64,
    kUInt64,
    kFloat32,
    kFloat64,
    kString,
    kArray,
    kObject
};

class Encoder {
public:
    std::vector<unsigned char> bytes;

    void U8(unsigned char v) { bytes.push_back(v); }
    void U16(uint16_t v) { Raw(&v, 2); }
    void U32(uint32_t v) { Raw(&v, 4); }
    void Raw(const void* data, size_t size) {
        // Little-endian hosts only (the targets); the fixed-size fields are stored as they lie in memory.
        auto* p = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    void Text(const std::string& s) {
        // The length goes first and no terminator follows, so text may hold zero bytes. "hi" takes
        // 6 bytes: 2, 0, 0, 0, 'h', 'i'.
        U32(static_cast<uint32_t>(s.size()));
        Raw(s.data(), s.size());
    }

    void Integer(int64_t i) {
        // Small integers take 5 bytes with their tag instead of 9; the value read back is the
        // same.
        if (i >= INT32_MIN && i <= INT32_MAX) {
            U8(kInt32);
            auto narrow = static_cast<int32_t>(i);
            Raw(&narrow, 4);
        } else {
            U8(kInt64);
            Raw(&i, 8);
        }
    }

    void Value(const json& v) {
        switch (v.type()) {
            case json::value_t::boolean:
                U8(v.get<bool>() ? kTrue : kFalse);
                break;
            case json::value_t::number_integer:
                Integer(v.get<int64_t>());
                break;
            case json::value_t::number_unsigned: {
                auto u = v.get<uint64_t>();
                // Unsigned values that fit a signed one share its tags, so they come back as
                // signed integers; kUInt64 is left for the upper half of the range.
                if (u <= static_cast<uint64_t>(INT64_MAX)) {
                    Integer(static_cast<int64_t>(u));
                } else {
                    U8(kUInt64);
                    Raw(&u, 8);
                }
                break;
            }
            case json::value_t::number_float: {
                double d = v.get<double>();
                auto f = static_cast<float>(d);
                // Narrowed only when nothing is lost: 0.5 takes 5 bytes, the double 0.1 takes 9.
                // NaN is unequal to itself and so keeps the long form.
                if (static_cast<double>(f) == d) {
                    U8(kFloat32);
                    Raw(&f, 4);
                } else {
                    U8(kFloat64);
                    Raw(&d, 8);
                }
                break;
            }
            case json::value_t::string:
                U8(kString);
                Text(v.get_ref<const std::string&>());
                break;
            case json::value_t::array:
                U8(kArray);
                U32(static_cast<uint32_t>(v.size()));
                for (const json& element : v) Value(element);
                break;
            case json::value_t::object:
                U8(kObject);
                U32(static_cast<uint32_t>(v.size()));
                // The JSON library keeps object keys sorted, so equal trees encode to equal bytes.
                for (auto& [key, element] : v.items()) {
                    Text(key);
                    Value(element);
                }
                break;
            default:
                U8(kNull);
                break;
        }
    }
};

// Reads what Encoder wrote; every length is checked against what is left, nesting is bounded.
class Decoder {
public:
    // Only points into the caller's bytes, which must outlive the decoder.
    Decoder(const unsigned char* data, size_t size) : p(data), end(data + size) {}

    bool U8(unsigned char& v) { return Raw(&v, 1); }
    bool U16(uint16_t& v) { return Raw(&v, 2); }
    bool U32(uint32_t& v) { return Raw(&v, 4); }
    bool Raw(void* out, size_t size) {
        if (Left() < size) return false;
        std::memcpy(out, p, size);
        p += size;
        return true;
    }
    bool Text(std::string& out) {
        uint32_t size = 0;
        // The length is compared with what is left before anything is allocated, so a damaged size
        // cannot ask for gigabytes.
        if (!U32(size) || Left() < size) return false;
        out.assign(reinterpret_cast<const char*>(p), size);
        p += size;
        return true;
    }
    template <class T>
    bool Fixed(json& out) {
        T v{};
        if (!Raw(&v, sizeof v)) return false;
        out = v;
        return true;
    }
    size_t Left() const { return static_cast<size_t>(end - p); }
    const unsigned char* Position() const { return p; }

    bool Value(json& out, int depth) {
        // The root is depth 0 and each array or object adds one. The limit bounds the recursion,
        // and with it the stack that deeply nested input can use.
        if (depth > kMaxDepth) return false;
        unsigned char tag = 0;
        if (!U8(tag)) return false;
        switch (tag) {
            case kNull:
                out = nullptr;
                return true;
            case kFalse:
                out = false;
                return true;
            case kTrue:
                out = true;
                return true;
            case kInt32:
                return Fixed<int32_t>(out);
            case kInt64:
                return Fixed<int64_t>(out);
            case kUInt64:
                return Fixed<uint64_t>(out);
            case kFloat32:
                return Fixed<float>(out);
            case kFloat64:
                return Fixed<double>(out);
            case kString: {
                std::string s;
                if (!Text(s)) return false;
                out = std::move(s);
                return true;
            }
            case kArray: {
                uint32_t count = 0;
                if (!U32(count) || count > Left()) return false;  // every element takes a byte at least
                out = json::array();
                // Room is reserved in the underlying vector. The check on `count` must come first,
                // as it bounds this allocation by the input's size.
                out.get_ref<json::array_t&>().reserve(count);
                for (uint32_t i = 0; i < count; ++i) {
                    json element;
                    if (!Value(element, depth + 1)) return false;
                    out.push_back(std::move(element));
                }
                return true;
            }
            case kObject: {
                uint32_t count = 0;
                // With 12 bytes left, a count of 2 passes and 3 is refused.
                if (!U32(count) || count > Left() / 5) return false;  // key size and a tag at least
                out = json::object();
                for (uint32_t i = 0; i < count; ++i) {
                    std::string key;
                    json element;
                    if (!Text(key) || !Value(element, depth + 1)) return false;
                    // If a key comes twice, the later value replaces the earlier one.
                    out[std::move(key)] = std::move(element);
                }
                return true;
            }
            default:
                return false;
        }
    }

private:
    const unsigned char* p;
    const unsigned char* end;
};

// `payload` points into the bytes given to ReadHeader, so they must be kept as long as the header
// is used.
struct Header {
    std::string typeName;
    const unsigned char* payload = nullptr;
    uint32_t payloadSize = 0;
};

// Parses the header; false for anything that is not a sound value of this format.
bool ReadHeader(const std::vector<unsigned char>& bytes, Header& header) {
    Decoder in(bytes.data(), bytes.size());
    unsigned char magic[4];
    unsigned char version = 0;
    uint16_t nameSize = 0;
    uint32_t crc = 0;
    if (!in.Raw(magic, 4) || std::memcmp(magic, kMagic, 4) != 0) return false;
    if (!in.U8(version) || version != BinaryFields::kFormatVersion) return false;
    // Tested before the resize and the copy below, whose result can then be ignored.
    if (!in.U16(nameSize) || in.Left() < nameSize) return false;
    header.typeName.resize(nameSize);
    in.Raw(header.typeName.data(), nameSize);
    if (!in.U32(header.payloadSize) || !in.U32(crc)) return false;
    if (in.Left() != header.payloadSize) return false;  // truncated, or something after it
    header.payload = in.Position();
    // The checksum covers the payload alone; the header's fields are held to their own tests
    // above.
    return Crc32(header.payload, header.payloadSize) == crc;
}

std::optional<std::vector<unsigned char>> DecodeCapped(std::string_view text, size_t maxBytes) {
    // Refuses oversized text before decoding it. Four characters give three bytes, of which
    // padding may take up to two, hence the + 2. With a limit of 16, 24 characters (18 bytes at
    // most) go on to the exact test below, while 28 (21 bytes) are refused here.
    if (text.size() / 4 * 3 > maxBytes + 2) return std::nullopt;
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->size() > maxBytes || bytes->size() < kHeaderFixed) return std::nullopt;
    return bytes;
}

}  // namespace

std::string Base64Encode(const unsigned char* data, size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for sizes below 2.
    for (; i + 2 < size; i += 3) {
        // Three bytes make 24 bits, read off as four groups of six: "Man" is 0x4D616E and becomes
        // "TWFu".
        uint32_t n = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += kBase64Alphabet[n & 63];
    }
    // One or two bytes left over are filled up with zero bits, and '=' stands for each missing
    // byte: "M" becomes "TQ==" and "Ma" becomes "TWE=".
    if (size - i == 1) {
        uint32_t n = uint32_t(data[i]) << 16;
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += "==";
    } else if (size - i == 2) {
        uint32_t n = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8);
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text) {
    static const std::array<int8_t, 256> values = [] {
        std::array<int8_t, 256> v{};
        // -1 marks characters outside the alphabet. '=' is one of them, so padding needs its own
        // case below.
        v.fill(-1);
        for (int i = 0; i < 64; ++i)
            v[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int8_t>(i);
        return v;
    }();
    // Unpadded text is refused; empty text passes and decodes to no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        bool last = i + 4 == text.size();
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            int v;
            // Padding counts only in the last places of the last group; an '=' elsewhere finds -1
            // in the table and fails the whole text.
            if (c == '=' && last && k >= 4 - padding) {
                v = 0;
            } else {
                v = values[static_cast<unsigned char>(c)];
                if (v < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<unsigned char>(n >> 16));
        // Bytes that stand for padding are left out: "TWE=" has a padding of 1, so its group
        // writes two bytes and skips the third.
        if (!last || padding < 2) out.push_back(static_cast<unsigned char>(n >> 8));
        if (!last || padding < 1) out.push_back(static_cast<unsigned char>(n));
    }
    return out;
}

std::string BinaryFields::ToBase64(RecordRef record, std::string_view typeName) {
    json fields = FieldsToJson(record, JsonWriteOptions{nullptr, nullptr, nullptr, true});
    Encoder payload;
    payload.Value(fields);
    Encoder out;
    out.Raw(kMagic, 4);
    out.U8(kFormatVersion);
    // The stored length and the bytes copied below are capped alike, so the header stays readable.
    out.U16(static_cast<uint16_t>(std::min<size_t>(typeName.size(), UINT16_MAX)));
    out.Raw(typeName.data(), std::min<size_t>(typeName.size(), UINT16_MAX));
    out.U32(static_cast<uint32_t>(payload.bytes.size()));
    out.U32(Crc32(payload.bytes.data(), payload.bytes.size()));
    out.Raw(payload.bytes.data(), payload.bytes.size());
    // The limit counts the binary value with its header, not the base64 text, which is about a
    // third longer.
    ENGINE_FAIL_IF_V(out.bytes.size() > kMaxBytes, {},
                     "A stored " + std::string(typeName) + " would take " + std::to_string(out.bytes.size()) +
                         " bytes, more than the " + std::to_string(kMaxBytes) + " allowed");
    return Base64Encode(out.bytes.data(), out.bytes.size());
}

bool BinaryFields::FromBase64(std::string_view text, RecordRef record, std::string_view typeName,
                              size_t maxBytes, std::string* why) {
    auto bytes = DecodeCapped(text, maxBytes);
    Header header;
    if (!bytes || !ReadHeader(*bytes, header) || header.typeName != typeName) return false;
    Decoder in(header.payload, header.payloadSize);
    json fields;
    // The tree must use up the payload exactly and have an object, the record's fields, at its
    // root.
    if (!in.Value(fields, 0) || in.Left() != 0 || !fields.is_object()) return false;

    // Tried first on a fresh record of the type, so that a value that does not fit changes nothing, not even
    // what a description adds as it reads (a mixer's parameters, say).
    {
        JsonReader trial(fields, {}, {}, false);
        if (record.DescribeFresh(trial) && trial.ErrorCount() != 0) {
            // `why` is written only here; every other refusal leaves it as it was.
            if (why) *why = trial.FirstError();
            return false;
        }
    }
    // Then into the record itself, keeping what it held for a type that cannot be tried fresh: any field that
    // does not fit puts it all back.
    std::vector<Object*> kept;
    // Taken before the first write to the record. The restore below must read with the same `kept`
    // list that this call was given.
    json snapshot = FieldsToJson(record, JsonWriteOptions{nullptr, &kept, nullptr, true});
    if (FieldsFromJson(record, fields, {}, {}, false) == 0) return true;
    FieldsFromJson(record, snapshot, JsonReadOptions{nullptr, &kept, nullptr}, {}, false);
    return false;
}

}  // namespace engine
