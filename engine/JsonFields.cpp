/*
 * Turns a described record into JSON and back by handing a visitor to the record's own Describe.
 * Writer and reader each keep a stack of open containers, whose top takes or yields the next
 * field: by name in an object, by position in an array. Each successful begin call therefore needs
 * its matching end call. When reading, an absent field silently keeps its value, while an unfit
 * one keeps it and counts as an error, and reading goes on. FieldsFromJson finally warns of
 * members that no field asked for and returns the error count.
 */
#include "engine/JsonFields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

// The double closest to the float's shortest decimal form, so files read 0.1 rather than 0.10000000149.
double ShortestDouble(float value) {
    char buffer[32];
    // Formatting as a float gives the fewest digits that still identify it (0.1f gives "0.1");
    // parsing those digits as a double gives the value to store.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double out = value;
    std::from_chars(buffer, end, out);
    return out;
}

// The resources given by the caller win over the current runtime's; with neither the result is
// null, which callers must check.
const Resources* CurrentResources(const Resources* given) {
    if (given) return given;
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->GetResources() : nullptr;
}

Resources* CurrentResources(Resources* given) {
    if (given) return given;
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->GetResources() : nullptr;
}

std::string Prefix(const std::string& where) {
    return where.empty() ? std::string() : where + ": ";
}

std::string TypeLabel(const RefKind& kind) {
    std::string_view name = TypeRegistry::Global().NameOf(*kind.type);
    return name.empty() ? std::string("the field's type") : std::string(name);
}

// How an object is named in messages: components by their object and type.
std::string Label(const Object* object) {
    if (auto* component = dynamic_cast<const Component*>(object); component && component->GetSceneObject())
        return component->GetSceneObject()->GetName() + " (" +
               std::string(TypeRegistry::Global().NameOf(*object)) + ")";
    return object->GetName();
}

// A number a float holds: beyond its range the conversion is undefined, so such a value is refused.
bool FitsFloat(const json& number) {
    const double value = number.get<double>();
    // Compared as doubles, before any narrowing. A NaN fails the comparison and is refused too.
    return std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace

// ---------------------------------------------------------------- writer

JsonWriter::JsonWriter(json& out, JsonWriteOptions refsOut, std::string whereText)
    : refs(refsOut), where(std::move(whereText)) {
    // An object passed in keeps its other members, and fields are written into it; anything else
    // is replaced. The stack points into `out`, so it must outlive the writer.
    if (!out.is_object()) out = json::object();
    stack.push_back(&out);
}

json& JsonWriter::Slot(std::string_view name) {
    json& top = *stack.back();
    // Only the top container gets new slots, so the pointers to the containers below it stay valid
    // while a nested one is open.
    if (top.is_array()) {
        // Elements have no names: `name` is ignored and the order of the calls decides the
        // position.
        top.push_back(nullptr);
        return top.back();
    }
    return top[std::string(name)];
}

void JsonWriter::Bool(std::string_view name, bool& value) {
    Slot(name) = value;
}
void JsonWriter::Int32(std::string_view name, int32_t& value) {
    Slot(name) = value;
}
void JsonWriter::Int64(std::string_view name, int64_t& value) {
    Slot(name) = value;
}
void JsonWriter::UInt32(std::string_view name, uint32_t& value) {
    Slot(name) = value;
}
void JsonWriter::Float(std::string_view name, float& value) {
    Slot(name) = refs.exactFloats ? static_cast<double>(value) : ShortestDouble(value);
}
void JsonWriter::Double(std::string_view name, double& value) {
    Slot(name) = value;
}
void JsonWriter::String(std::string_view name, std::string& value) {
    Slot(name) = value;
}

void JsonWriter::Floats(std::string_view name, float* values, const char* const* components, int count) {
    json& slot = Slot(name);
    // Written as one object with a member per component, such as {"x": 1.0, "y": 2.0} for
    // components named x and y.
    slot = json::object();
    for (int i = 0; i < count; ++i)
        slot[components[i]] = refs.exactFloats ? static_cast<double>(values[i]) : ShortestDouble(values[i]);
}

void JsonWriter::Reference(std::string_view name, Object*& target, const RefKind&) {
    json& slot = Slot(name);
    if (!target) {
        slot = nullptr;
        return;
    }
    // The forms are tried in order: an id within the document, then the list of outside objects,
    // then an asset path. When a list of outside objects is given, asset paths are not tried.
    if (refs.localIds) {
        auto it = refs.localIds->find(target);
        if (it != refs.localIds->end()) {
            slot = json{{"ref", it->second}};
            return;
        }
    }
    if (refs.externals) {
        // The index is the size before the push, so the first outside object gets 0. A target met
        // twice is listed twice, under two indexes.
        slot = json{{"external", refs.externals->size()}};
        refs.externals->push_back(target);
        return;
    }
    if (const Resources* resources = CurrentResources(refs.resources)) {
        std::string path = resources->PathOf(target);
        // A component without a path of its own is written by the path of the object it sits on.
        if (path.empty())
            if (auto* component = dynamic_cast<Component*>(target); component && component->GetSceneObject())
                path = resources->PathOf(component->GetSceneObject());
        if (!path.empty()) {
            slot = json{{"asset", path}};
            return;
        }
    }
    // A target that cannot be named does not stop the writing; the reader will find null there and
    // clear the field.
    slot = nullptr;
    Debug::LogWarning(Prefix(where) + "field '" + std::string(name) + "': '" + Label(target) +
                      "' is neither in this document nor an asset; written as none");
}

bool JsonWriter::BeginRecord(std::string_view name) {
    json& slot = Slot(name);
    slot = json::object();
    stack.push_back(&slot);
    return true;
}

void JsonWriter::EndRecord() {
    stack.pop_back();
}

bool JsonWriter::BeginArray(std::string_view name, size_t& count) {
    json& slot = Slot(name);
    slot = json::array();
    slot.get_ref<json::array_t&>().reserve(count);
    stack.push_back(&slot);
    return true;
}

void JsonWriter::EndArray() {
    stack.pop_back();
}

// ---------------------------------------------------------------- reader

JsonReader::JsonReader(const json& in, JsonReadOptions refsIn, std::string whereText, bool log)
    : refs(refsIn), where(std::move(whereText)), logErrors(log) {
    // The bottom frame is the document itself and has no place name, so loops that build a path
    // start at index 1.
    stack.push_back(Frame{&in, 0, Spot{}});
}

const json* JsonReader::Find(std::string_view name, Spot& spot) {
    Frame& top = stack.back();
    if (top.node->is_array()) {
        // The position moves on even if the element then proves unfit, so one bad element does not
        // shift those after it. Past the end nothing is found, and the field keeps its value.
        spot = Spot{{}, top.next++, true};
        return spot.index < top.node->size() ? &(*top.node)[spot.index] : nullptr;
    }
    spot = Spot{name, 0, false};
    if (!top.node->is_object()) return nullptr;
    auto it = top.node->find(name);
    if (it == top.node->end()) return nullptr;
    // Only the view is stored, so the name's characters must stay alive until the record's members
    // have been checked.
    top.visited.push_back(name);
    return &*it;
}

// Collects the members of a record that no field asked for. The frame must still be on the stack,
// since the path is built from the stack; with as many visits as members the search is skipped.
void JsonReader::CheckVisited(const Frame& frame) {
    if (!logErrors || !frame.node->is_object() || frame.visited.size() >= frame.node->size()) return;
    std::string prefix;  // the nested record's own path ("inner.list[1]")
    for (size_t i = 1; i < stack.size(); ++i) {
        const Spot& spot = stack[i].spot;
        if (spot.element) {
            prefix += "[" + std::to_string(spot.index) + "]";
        } else {
            if (!prefix.empty()) prefix += '.';
            prefix += spot.name;
        }
    }
    for (const auto& [key, value] : frame.node->items()) {
        bool seen = false;
        for (std::string_view name : frame.visited)
            if (name == key) {
                seen = true;
                break;
            }
        // Kept for WarnUnvisitedMembers rather than logged at once, because only there is the type
        // name known. An unread "speed" in the second element of "list" is kept as
        // "list[1].speed".
        if (!seen) unvisited.push_back(prefix.empty() ? key : prefix + "." + key);
    }
}

void JsonReader::WarnUnvisitedMembers(std::string_view typeName) {
    if (!logErrors || stack.empty()) return;
    // Nested records were checked as each one ended; the outermost has no EndRecord and is checked
    // here.
    CheckVisited(stack.front());
    for (const std::string& member : unvisited)
        Debug::LogWarning(Prefix(where) + "'" + member + "' is not a field of " + std::string(typeName));
    unvisited.clear();
}

std::string JsonReader::Path(const Spot& spot) const {
    std::string path;
    auto append = [&path](const Spot& s) {
        if (s.element) {
            path += "[" + std::to_string(s.index) + "]";
        } else {
            if (!path.empty()) path += '.';
            path += s.name;
        }
    };
    // With "inner" and "list" open and element 1 as the spot, this gives "inner.list[1]".
    for (size_t i = 1; i < stack.size(); ++i) append(stack[i].spot);
    append(spot);
    return path;
}

void JsonReader::Error(const std::string& path, const std::string& message) {
    ++errors;
    // Each error is counted, but without logging only the first text is kept, so later ones need
    // not be built.
    if (!logErrors && !firstError.empty()) return;
    std::string text = "field '" + path + "': " + message;
    if (logErrors) Debug::LogError(Prefix(where) + text);
    if (firstError.empty()) firstError = std::move(text);
}

void JsonReader::Invalid(std::string_view name, const std::string& message) {
    Error(Spot{name, 0, false}, message);
}

void JsonReader::Error(const Spot& spot, const std::string& message) {
    // The path is made only for a line to log or the first error.
    if (!logErrors && !firstError.empty()) {
        ++errors;
        return;
    }
    // Counting happens in the overload called here, so the early return above has to count for
    // itself.
    Error(Path(spot), message);
}

void JsonReader::Error(const Spot& spot, std::string_view expected, const json& found) {
    Error(spot, "expected " + std::string(expected) + ", found " + found.type_name());
}

// Finds a field and checks its JSON type. Null means either absent, which is silent, or unfit,
// which has been reported; in both cases the caller leaves its value alone.
template <class Fits>
const json* JsonReader::Expect(std::string_view name, Fits&& fits, std::string_view expected) {
    Spot spot;
    const json* v = Find(name, spot);
    if (!v || fits(*v)) return v;
    Error(spot, expected, *v);
    return nullptr;
}

void JsonReader::Bool(std::string_view name, bool& value) {
    if (auto* v = Expect(
            name, [](const json& j) { return j.is_boolean(); }, "true or false"))
        value = v->get<bool>();
}

void JsonReader::Float(std::string_view name, float& value) {
    Spot label;
    const json* v = Find(name, label);
    if (!v) return;
    if (!v->is_number()) return Error(label, "a number", *v);
    if (!FitsFloat(*v)) return Error(label, "value " + v->dump() + " is out of range");
    value = static_cast<float>(v->get<double>());
}

void JsonReader::Double(std::string_view name, double& value) {
    if (auto* v = Expect(
            name, [](const json& j) { return j.is_number(); }, "a number"))
        value = v->get<double>();
}

void JsonReader::String(std::string_view name, std::string& value) {
    if (auto* v = Expect(
            name, [](const json& j) { return j.is_string(); }, "a string"))
        value = v->get_ref<const std::string&>();
}

template <class I>
void JsonReader::Integer(std::string_view name, I& value) {
    Spot label;
    const json* v = Find(name, label);
    if (!v) return;
    using Limits = std::numeric_limits<I>;
    // Must be tested before is_number_integer, which is true for unsigned numbers as well. For an
    // int32_t, 3000000000 exceeds 2147483647 and falls through to the range error at the end.
    if (v->is_number_unsigned()) {
        auto raw = v->get<uint64_t>();
        if (raw <= static_cast<uint64_t>(Limits::max())) {
            value = static_cast<I>(raw);
            return;
        }
    } else if (v->is_number_integer()) {
        auto raw = v->get<int64_t>();
        // The sign is tested before the cast to unsigned, as a negative number would turn into a
        // huge one there and be refused.
        if (raw >= static_cast<int64_t>(Limits::min()) &&
            (raw < 0 || static_cast<uint64_t>(raw) <= static_cast<uint64_t>(Limits::max()))) {
            value = static_cast<I>(raw);
            return;
        }
    } else if (v->is_number_float()) {
        // 3.0 is an integer written as a float; 2.5 is not.
        double raw = v->get<double>();
        if (raw != std::floor(raw)) return Error(label, "expected an integer, found " + v->dump());
        // The upper bound is exclusive because the largest int64_t has no exact double: it rounds
        // up to 2^63, and a "not greater" test would let 2^63 through to an undefined cast.
        if (raw >= static_cast<double>(Limits::min()) && raw < static_cast<double>(Limits::max()) + 1.0) {
            value = static_cast<I>(raw);
            return;
        }
    } else {
        return Error(label, "an integer", *v);
    }
    Error(label, "value " + v->dump() + " is out of range");
}

void JsonReader::Int32(std::string_view name, int32_t& value) {
    Integer(name, value);
}
void JsonReader::Int64(std::string_view name, int64_t& value) {
    Integer(name, value);
}
void JsonReader::UInt32(std::string_view name, uint32_t& value) {
    Integer(name, value);
}

void JsonReader::Floats(std::string_view name, float* values, const char* const* components, int count) {
    Spot label;
    const json* v = Find(name, label);
    if (!v) return;
    if (v->is_object()) {
        // Check first so that a bad component leaves the whole value as it was.
        for (int i = 0; i < count; ++i)
            if (auto it = v->find(components[i]); it != v->end() && !(it->is_number() && FitsFloat(*it)))
                return Error(Path(label) + "." + components[i],
                             it->is_number() ? "value " + it->dump() + " is out of range"
                                             : std::string("expected a number, found ") + it->type_name());
        // Components that are absent keep their values, so {"y": 2} changes y alone. Members with
        // other names are ignored without a warning.
        for (int i = 0; i < count; ++i)
            if (auto it = v->find(components[i]); it != v->end())
                values[i] = static_cast<float>(it->get<double>());
        return;
    }
    // The array form may be shorter than `count`: [1, 2] for three components sets the first two
    // and leaves the third. As above, all elements are checked before one is stored.
    if (v->is_array() && v->size() <= static_cast<size_t>(count)) {
        for (const json& element : *v) {
            if (!element.is_number()) return Error(label, "numbers", element);
            if (!FitsFloat(element)) return Error(label, "value " + element.dump() + " is out of range");
        }
        for (size_t i = 0; i < v->size(); ++i) values[i] = static_cast<float>((*v)[i].get<double>());
        return;
    }
    Error(label, "an object of " + std::to_string(count) + " numbers", *v);
}

void JsonReader::Reference(std::string_view name, Object*& target, const RefKind& kind) {
    Spot label;
    const json* v = Find(name, label);
    if (!v) return;
    // The field's type was never registered: it reads none, and the field has said why.
    if (!kind.type) return;
    // An explicit null clears the field, unlike an absent member, which leaves it as it was.
    if (v->is_null()) {
        target = nullptr;
        return;
    }
    Object* found = nullptr;
    // Exactly one member is allowed, so a reference cannot name both an id and an asset.
    if (!v->is_object() || v->size() != 1)
        return Error(label, "{\"ref\": id}, {\"asset\": path} or null", *v);
    if (auto it = v->find("ref"); it != v->end()) {
        if (!it->is_number_integer()) return Error(label, "an integer id", *it);
        auto id = it->get<int64_t>();
        // Without a table of ids nothing can be found, and each "ref" ends in the error below.
        if (refs.localIds)
            if (auto local = refs.localIds->find(id); local != refs.localIds->end()) found = local->second;
        if (!found) return Error(label, "no object or component with id " + std::to_string(id));
    } else if (auto it = v->find("asset"); it != v->end()) {
        if (!it->is_string()) return Error(label, "an asset path", *it);
        const std::string& path = it->get_ref<const std::string&>();
        Resources* resources = CurrentResources(refs.resources);
        found = resources ? resources->LoadAsset(path) : nullptr;
        // Having no resources at all is reported in the same way as a path that loads nothing.
        if (!found) return Error(label, "no asset '" + path + "'");
    } else if (auto it = v->find("external"); it != v->end() && refs.externals) {
        // Accepted only if the caller supplied the outside objects; otherwise the key is refused
        // like an unknown one. The index must be below the list's size: with two objects, 0 or 1.
        if (!it->is_number_unsigned() || it->get<uint64_t>() >= refs.externals->size())
            return Error(label, "no outside object " + it->dump());
        found = (*refs.externals)[it->get<size_t>()];
    } else {
        return Error(label, "{\"ref\": id}, {\"asset\": path} or null", *v);
    }
    // The field's kind has the last word: null means the object does not suit it, and otherwise
    // its result, not `found`, is stored.
    Object* accepted = kind.accept(found);
    if (!accepted) return Error(label, "'" + Label(found) + "' is not a " + TypeLabel(kind));
    target = accepted;
}

bool JsonReader::RefuseOutOfBounds(std::string_view name, const std::string& why) {
    // Inside an array the element just read is meant.
    const Frame& top = stack.back();
    const bool element = top.node->is_array();
    // Find has already moved past the element: when `next` is 3, the element meant is 2.
    Error(Spot{name, element && top.next > 0 ? top.next - 1 : 0, element}, why);
    return true;
}

bool JsonReader::RefuseTooMany(const std::string& why) {
    // The array is the top frame: its place is named from the frames below it.
    const Frame array = stack.back();
    stack.pop_back();
    Error(array.spot, why);
    stack.push_back(array);
    return true;
}

bool JsonReader::TooDeep(const Spot& spot) {
    // The document's own frame counts in the size, so kMaxDepth containers can be open inside it
    // before the next is refused.
    if (stack.size() <= static_cast<size_t>(kMaxDepth)) return false;
    Error(spot, "nested deeper than " + std::to_string(kMaxDepth) + " levels; the default is kept");
    return true;
}

// On false no frame was pushed, so the caller must not call EndRecord: it would pop the enclosing
// record instead.
bool JsonReader::BeginRecord(std::string_view name) {
    Spot label;
    const json* v = Find(name, label);
    if (!v) return false;
    if (!v->is_object()) {
        Error(label, "an object", *v);
        return false;
    }
    if (TooDeep(label)) return false;
    stack.push_back(Frame{v, 0, label});
    return true;
}

void JsonReader::EndRecord() {
    // Checked before the pop, while the record's own place is still part of the path.
    CheckVisited(stack.back());
    stack.pop_back();
}

bool JsonReader::BeginArray(std::string_view name, size_t& count) {
    Spot label;
    const json* v = Find(name, label);
    if (!v) return false;
    if (!v->is_array()) {
        Error(label, "an array", *v);
        return false;
    }
    if (TooDeep(label)) return false;
    // Set only on success; after a false return the caller's count is unchanged. It is the
    // document's own length, so limits on it are the caller's to apply.
    count = v->size();
    stack.push_back(Frame{v, 0, label});
    return true;
}

void JsonReader::EndArray() {
    stack.pop_back();
}

json FieldsToJson(RecordRef record, const JsonWriteOptions& refs) {
    json out = json::object();
    JsonWriter writer(out, refs);
    // The same Describe serves writing and reading, so the order of array elements agrees between
    // the two as long as it visits them alike.
    record.Describe(writer);
    return out;
}

int FieldsFromJson(RecordRef record, const json& in, const JsonReadOptions& refs, std::string where,
                   bool logErrors) {
    if (!in.is_object()) {
        if (logErrors)
            Debug::LogError(Prefix(where) + "expected an object of fields, found " + in.type_name());
        // Counts as one error, and the record is left untouched because Describe is not run.
        return 1;
    }
    JsonReader reader(in, refs, std::move(where), logErrors);
    record.Describe(reader);
    // Has to follow Describe, since only then is it known which members were asked for. These
    // warnings do not add to the returned count.
    reader.WarnUnvisitedMembers(record.TypeName().empty() ? std::string_view("its record")
                                                          : record.TypeName());
    return reader.ErrorCount();
}

}  // namespace engine
