#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FieldVisitor.h"

namespace engine {

class Resources;

// How the JSON writer stores a reference; the first that applies wins:
// an object of the same document by local id ({"ref": id}); for in-memory copies only, any other
// object by its index in `externals` ({"external": index}); an asset by resource path
// ({"asset": "path"}); otherwise null, with a warning. Without `resources` the current runtime's are used.
struct JsonWriteOptions {
    const std::unordered_map<const Object*, int64_t>* localIds = nullptr;
    std::vector<Object*>* externals = nullptr;
    const Resources* resources = nullptr;
    // Floats as their exact double (in-memory copies) rather than their shortest decimal form (files).
    bool exactFloats = false;
};

// How the JSON reader resolves references.
struct JsonReadOptions {
    const std::unordered_map<int64_t, Object*>* localIds = nullptr;
    const std::vector<Object*>* externals = nullptr;
    Resources* resources = nullptr;
};

// Writes fields into a JSON object. Values: numbers, true/false, strings; vectors and quaternions as
// {"x","y","z","w"}, colours as {"r","g","b","a"}; arrays; nested records as objects.
class JsonWriter final : public FieldVisitor {
public:
    // `where` names the record in warning lines.
    JsonWriter(nlohmann::json& out, JsonWriteOptions refs = {}, std::string where = {});

    bool IsReading() const override { return false; }
    void Bool(std::string_view name, bool& value) override;
    void Int32(std::string_view name, int32_t& value) override;
    void Int64(std::string_view name, int64_t& value) override;
    void UInt32(std::string_view name, uint32_t& value) override;
    void Float(std::string_view name, float& value) override;
    void Double(std::string_view name, double& value) override;
    void String(std::string_view name, std::string& value) override;
    void Floats(std::string_view name, float* values, const char* const* components, int count) override;
    void Reference(std::string_view name, Object*& target, const RefKind& kind) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    bool BeginArray(std::string_view name, size_t& count) override;
    void EndArray() override;

private:
    nlohmann::json& Slot(std::string_view name);

    std::vector<nlohmann::json*> stack;
    JsonWriteOptions refs;
    std::string where;
};

// Reads fields from a JSON object. Missing fields keep their values; a value of the wrong kind
// gives one error line (naming `where` and the field) and keeps the field's value.
class JsonReader final : public FieldVisitor {
public:
    // `where` starts every error line ("file: object 'Root' (MyComp)"); with logErrors false they
    // are only counted.
    JsonReader(const nlohmann::json& in, JsonReadOptions refs = {}, std::string where = {},
               bool logErrors = true);

    int ErrorCount() const { return errors; }
    // The first error's text after the reader's prefix ("field 'stars': 7 is outside 0..3; ..."), logged or
    // not; empty without an error.
    const std::string& FirstError() const { return firstError; }
    // After Describe: one warning for each member of the object (and of its nested records) that no
    // field visited, naming it and `typeName`. Only when errors are logged.
    void WarnUnvisitedMembers(std::string_view typeName);

    bool IsReading() const override { return true; }
    void Bool(std::string_view name, bool& value) override;
    void Int32(std::string_view name, int32_t& value) override;
    void Int64(std::string_view name, int64_t& value) override;
    void UInt32(std::string_view name, uint32_t& value) override;
    void Float(std::string_view name, float& value) override;
    void Double(std::string_view name, double& value) override;
    void String(std::string_view name, std::string& value) override;
    void Floats(std::string_view name, float* values, const char* const* components, int count) override;
    void Reference(std::string_view name, Object*& target, const RefKind& kind) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    bool BeginArray(std::string_view name, size_t& count) override;
    void EndArray() override;
    bool RefuseOutOfBounds(std::string_view name, const std::string& why) override;
    bool RefuseTooMany(const std::string& why) override;
    void Invalid(std::string_view name, const std::string& message) override;

private:
    // Where a value sits in its frame: a field name, or an element index in an array.
    struct Spot {
        std::string_view name;
        size_t index = 0;
        bool element = false;
    };
    struct Frame {
        const nlohmann::json* node;
        size_t next;                                 // next element of an array
        Spot spot;                                   // where this frame's value sits in the one below
        std::vector<std::string_view> visited = {};  // member names asked for, in an object
    };
    // Warns about the members of the top frame that were never asked for.
    void CheckVisited(const Frame& frame);
    // The value for `name` in the current frame, or none when absent.
    const nlohmann::json* Find(std::string_view name, Spot& spot);
    // Field path for error lines ("inner.list[1]"), made only when there is an error.
    std::string Path(const Spot& spot) const;
    void Error(const Spot& spot, std::string_view expected, const nlohmann::json& found);
    void Error(const Spot& spot, const std::string& message);
    void Error(const std::string& path, const std::string& message);
    // True, with an error line, when a record or array at `spot` would nest past kMaxDepth.
    bool TooDeep(const Spot& spot);
    // The value for `name` when present and of the kind `fits` accepts; an error line when of another kind.
    template <class Fits>
    const nlohmann::json* Expect(std::string_view name, Fits&& fits, std::string_view expected);
    template <class I>
    void Integer(std::string_view name, I& value);

    std::vector<Frame> stack;
    JsonReadOptions refs;
    std::string where;
    bool logErrors;
    int errors = 0;
    std::string firstError;
    std::string_view unvisitedType;      // set while unvisited members are reported
    std::vector<std::string> unvisited;  // "path" of nested members never asked for
};

// The fields of a record as a JSON object.
nlohmann::json FieldsToJson(RecordRef record, const JsonWriteOptions& refs = {});
// Reads a record's fields from a JSON object; answers the number of errors.
int FieldsFromJson(RecordRef record, const nlohmann::json& in, const JsonReadOptions& refs = {},
                   std::string where = {}, bool logErrors = true);

}  // namespace engine
