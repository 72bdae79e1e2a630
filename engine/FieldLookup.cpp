/*
 * Lists, reads or sets one field of a record by running the record's own description through a
 * visitor. Each call builds a fresh LookupVisitor in one of three modes, hands it to Describe and
 * takes the result from the visitor's members afterwards. The leaf callbacks that handle values
 * pass through Leaf, which records the path when listing, and otherwise acts on the one field
 * whose path matches. Record callbacks keep track of the nesting, so a dotted name is matched
 * level by level.
 */
#include "engine/FieldLookup.h"

#include <charconv>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Takes the whole text or nothing: "12abc", an empty text and a number too large for N all fail,
// and `out` is written only on success, so a failed parse keeps the field's value.
template <class N>
bool ParseNumber(std::string_view text, N& out) {
    text = Trim(text);
    // std::from_chars accepts no leading plus sign, so "+5" is parsed as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

template <class N>
std::string FormatNumber(N value) {
    // Without a precision, std::to_chars gives the shortest text that parses back to the same
    // value, which fits easily here.
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

class LookupVisitor final : public FieldVisitor {
public:
    enum class Mode { List, Get, Set };

    LookupVisitor(Mode m, std::string_view name = {}, std::string_view textIn = {}) : mode(m), text(textIn) {
        // Splits at the dots: "a.b" gives "a" and "b", while a name without dots gives one
        // segment. The segments are views into the caller's text, which must outlive the visitor.
        for (size_t start = 0;;) {
            size_t dot = name.find('.', start);
            segments.push_back(
                name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
    }

    std::vector<std::string> names;
    std::optional<std::string> got;
    bool found = false;
    bool set = false;

    // Only Set counts as reading, since Field writes its temporary copies (enums, integers,
    // quaternions, colours) back only then.
    bool IsReading() const override { return mode == Mode::Set; }

    void Bool(std::string_view name, bool& value) override {
        Leaf(
            name, [&] { return std::string(value ? "true" : "false"); },
            [&] {
                std::string_view t = Trim(text);
                if (t == "true" || t == "True" || t == "1")
                    value = true;
                else if (t == "false" || t == "False" || t == "0")
                    value = false;
                else
                    return false;
                return true;
            });
    }
    // Enums arrive here or in Int64 as their underlying number, so they are read and set as "2",
    // not by enumerator name.
    void Int32(std::string_view name, int32_t& value) override { Number(name, value); }
    void Int64(std::string_view name, int64_t& value) override { Number(name, value); }
    void UInt32(std::string_view name, uint32_t& value) override { Number(name, value); }
    void Float(std::string_view name, float& value) override { Number(name, value); }
    void Double(std::string_view name, double& value) override { Number(name, value); }
    void String(std::string_view name, std::string& value) override {
        Leaf(
            name, [&] { return value; },
            [&] {
                // Taken untrimmed, unlike the other kinds: spaces belong to the string.
                value = std::string(text);
                return true;
            });
    }
    void Floats(std::string_view name, float* values, const char* const*, int count) override {
        Leaf(
            name,
            [&] {
                std::string out;
                for (int i = 0; i < count; ++i) out += (i ? ", " : "") + FormatNumber(values[i]);
                return out;
            },
            [&] {
                std::string_view t = Trim(text);
                if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
                // Parsed aside first, so a bad part or a wrong count leaves every component as it
                // was.
                std::vector<float> parsed;
                size_t start = 0;
                // `<=` lets an empty last part through to ParseNumber, which refuses it: "1,2,"
                // fails instead of passing as two numbers.
                while (start <= t.size()) {
                    size_t comma = t.find(',', start);
                    std::string_view part =
                        t.substr(start, comma == std::string_view::npos ? t.npos : comma - start);
                    float v = 0.0f;
                    if (!ParseNumber(part, v)) return false;
                    parsed.push_back(v);
                    if (comma == std::string_view::npos) break;
                    start = comma + 1;
                }
                if (static_cast<int>(parsed.size()) != count) return false;
                for (int i = 0; i < count; ++i) values[i] = parsed[i];
                return true;
            });
    }
    void Reference(std::string_view, Object*&, const RefKind&) override {}

    bool BeginRecord(std::string_view name) override {
        if (mode == Mode::List) {
            prefix.push_back(Path(name));
            return true;
        }
        // Enters a record only if it is the next segment and more follow. For "a.b.c", "a" is
        // entered at depth 0 and "b" at depth 1, leaving "c" to Leaf.
        if (depth + 1 < segments.size() && name == segments[depth]) {
            ++depth;
            return true;
        }
        return false;
    }
    void EndRecord() override {
        if (mode == Mode::List)
            prefix.pop_back();
        else
            --depth;
    }
    // Refusing makes VectorField return before it clears the vector, so Set leaves lists
    // untouched.
    bool BeginArray(std::string_view, size_t&) override { return false; }
    void EndArray() override {}

private:
    std::string Path(std::string_view name) const {
        return prefix.empty() ? std::string(name) : prefix.back() + "." + std::string(name);
    }

    template <class Format, class Parse>
    void Leaf(std::string_view name, Format&& format, Parse&& parse) {
        if (mode == Mode::List) {
            names.push_back(Path(name));
            return;
        }
        // Open records have already matched the earlier segments, so comparing the last is enough.
        // If a name occurs twice, the first wins.
        if (found || depth + 1 != segments.size() || name != segments.back()) return;
        found = true;
        if (mode == Mode::Get)
            got = format();
        else
            set = parse();
    }

    template <class N>
    void Number(std::string_view name, N& value) {
        Leaf(
            name, [&] { return FormatNumber(value); }, [&] { return ParseNumber(text, value); });
    }

    Mode mode;
    std::string_view text;
    std::vector<std::string_view> segments;
    size_t depth = 0;
    // Full paths of the open records, innermost last, such as "outer" then "outer.inner"; used
    // only when listing.
    std::vector<std::string> prefix;
};

}  // namespace

std::vector<std::string> FieldLookup::Names(RecordRef record) {
    LookupVisitor visitor(LookupVisitor::Mode::List);
    record.Describe(visitor);
    return std::move(visitor.names);
}

std::optional<std::string> FieldLookup::Get(RecordRef record, std::string_view name) {
    LookupVisitor visitor(LookupVisitor::Mode::Get, name);
    record.Describe(visitor);
    return visitor.got;
}

bool FieldLookup::Set(RecordRef record, std::string_view name, std::string_view text) {
    LookupVisitor visitor(LookupVisitor::Mode::Set, name, text);
    record.Describe(visitor);
    // False both when no field matched and when the matching field's parse refused the text.
    return visitor.set;
}

}  // namespace engine
