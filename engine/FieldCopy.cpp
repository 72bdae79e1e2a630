/*
 * Copies one record's fields into another by running their descriptions against two visitors: the
 * first writes the visited values to a tape, the second hands them back in the same sequence.
 * Field names are ignored; values are matched by position and kind of step, so both walks must
 * take the same path. The tape stays with its FieldCopy from one copy to the next.
 */
#include "engine/FieldCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

// The fields of one record as its description walked them.
struct detail::FieldTape {
    // One primitive visit of a field description.
    enum class Step : uint8_t {
        Bool,
        Int32,
        Int64,
        UInt32,
        Float,
        Double,
        String,
        Floats,
        Reference,
        Record,
        Array,
        // Closes records and arrays alike.
        End
    };

    // The step tells which union member was set, so an entry must be read by the step it was
    // written with. Strings sit in their own list, which keeps the union free of members that need
    // a destructor.
    struct Entry {
        Step step;
        union {
            bool b;
            int32_t i32;
            int64_t i64;
            uint32_t u32;
            float f[4];
            double d;
            Object* object;
            size_t index;  // of a string; the element count of an array
        };
    };

    std::vector<Entry> entries;
    std::vector<std::string> strings;
    // Clearing keeps the vectors' capacity for the next copy to reuse.
    void Clear() {
        entries.clear();
        strings.clear();
    }
};

namespace {

using Tape = detail::FieldTape;
using Step = Tape::Step;
using TapeEntry = Tape::Entry;

// Records a record's fields as its description walks them.
class TapeRecorder final : public FieldVisitor {
public:
    explicit TapeRecorder(Tape& tape) : tape(tape) {}

    // Answering false keeps descriptions such as SceneObject's from storing values back into the
    // original.
    bool IsReading() const override { return false; }
    void Bool(std::string_view, bool& value) override { Add(Step::Bool).b = value; }
    void Int32(std::string_view, int32_t& value) override { Add(Step::Int32).i32 = value; }
    void Int64(std::string_view, int64_t& value) override { Add(Step::Int64).i64 = value; }
    void UInt32(std::string_view, uint32_t& value) override { Add(Step::UInt32).u32 = value; }
    void Float(std::string_view, float& value) override { Add(Step::Float).f[0] = value; }
    void Double(std::string_view, double& value) override { Add(Step::Double).d = value; }
    void String(std::string_view, std::string& value) override {
        Add(Step::String).index = tape.strings.size();
        tape.strings.push_back(value);
    }
    void Floats(std::string_view, float* values, const char* const*, int count) override {
        TapeEntry& e = Add(Step::Floats);
        // An entry has room for four floats, so the count is clamped to 0 through 4, here and in
        // playback.
        std::memcpy(e.f, values, sizeof(float) * static_cast<size_t>(std::clamp(count, 0, 4)));
    }
    void Reference(std::string_view, Object*& target, const RefKind&) override {
        Add(Step::Reference).object = target;
    }
    bool BeginRecord(std::string_view) override {
        Add(Step::Record);
        return true;
    }
    void EndRecord() override { Add(Step::End); }
    // Only the count is kept here; elements follow as steps of their own, so an array of two ints
    // gives Array with 2, Int32, Int32, End.
    bool BeginArray(std::string_view, size_t& count) override {
        Add(Step::Array).index = count;
        return true;
    }
    void EndArray() override { Add(Step::End); }

private:
    // The reference holds only until the next Add, which may move the entries, so callers fill it
    // at once.
    TapeEntry& Add(Step step) {
        TapeEntry& e = tape.entries.emplace_back();
        e.step = step;
        return e;
    }
    Tape& tape;
};

// Plays a tape back into a record of the same type. A description that walks otherwise when reading
// than when writing stops the playback (`Failed()`), leaving the rest of the fields as they were.
class TapePlayer final : public FieldVisitor {
public:
    TapePlayer(Tape& tape, FieldCopy::ReferenceMap map) : tape(tape), map(map) {}

    // Steps left over count as failure too: if the reading walk took 4 of 5 entries, next is 4 and
    // the copy is reported as failed.
    bool Failed() const { return failed || next != tape.entries.size(); }

    bool IsReading() const override { return true; }
    void Bool(std::string_view, bool& value) override {
        if (const TapeEntry* e = Take(Step::Bool)) value = e->b;
    }
    void Int32(std::string_view, int32_t& value) override {
        if (const TapeEntry* e = Take(Step::Int32)) value = e->i32;
    }
    void Int64(std::string_view, int64_t& value) override {
        if (const TapeEntry* e = Take(Step::Int64)) value = e->i64;
    }
    void UInt32(std::string_view, uint32_t& value) override {
        if (const TapeEntry* e = Take(Step::UInt32)) value = e->u32;
    }
    void Float(std::string_view, float& value) override {
        if (const TapeEntry* e = Take(Step::Float)) value = e->f[0];
    }
    void Double(std::string_view, double& value) override {
        if (const TapeEntry* e = Take(Step::Double)) value = e->d;
    }
    void String(std::string_view, std::string& value) override {
        // Moving the string out spares a copy, but it means a tape can be played only once.
        if (const TapeEntry* e = Take(Step::String)) value = std::move(tape.strings[e->index]);
    }
    void Floats(std::string_view, float* values, const char* const*, int count) override {
        if (const TapeEntry* e = Take(Step::Floats))
            std::memcpy(values, e->f, sizeof(float) * static_cast<size_t>(std::clamp(count, 0, 4)));
    }
    void Reference(std::string_view, Object*& target, const RefKind&) override {
        // With no map function, the copy refers to the same object as the original.
        if (const TapeEntry* e = Take(Step::Reference))
            target = map.map ? map.map(map.context, e->object) : e->object;
    }
    bool BeginRecord(std::string_view) override { return Take(Step::Record) != nullptr; }
    void EndRecord() override { Take(Step::End); }
    bool BeginArray(std::string_view, size_t& count) override {
        const TapeEntry* e = Take(Step::Array);
        if (e) count = e->index;
        return e != nullptr;
    }
    void EndArray() override { Take(Step::End); }

private:
    // Hands out the next entry only if it is of the kind asked for. The first mismatch, or running
    // past the end, sets failed for good, so later fields keep their values instead of taking ones
    // meant for their neighbors.
    const TapeEntry* Take(Step step) {
        if (failed) return nullptr;
        if (next >= tape.entries.size() || tape.entries[next].step != step) {
            failed = true;
            return nullptr;
        }
        return &tape.entries[next++];
    }
    Tape& tape;
    FieldCopy::ReferenceMap map;
    size_t next = 0;
    bool failed = false;
};

}  // namespace

// Defaulted here, where FieldTape is complete, because destroying the owned tape needs its full
// type.
FieldCopy::FieldCopy() = default;
FieldCopy::~FieldCopy() = default;
FieldCopy::FieldCopy(FieldCopy&& other) noexcept = default;
FieldCopy& FieldCopy::operator=(FieldCopy&& other) noexcept = default;

bool FieldCopy::Copy(const RecordRef& original, const RecordRef& copy, ReferenceMap map) {
    // The tape is made on first use, and again if a move has taken it away.
    if (!tape) tape = std::make_unique<detail::FieldTape>();
    tape->Clear();
    TapeRecorder recorder(*tape);
    original.Describe(recorder);
    TapePlayer player(*tape, map);
    copy.Describe(player);
    // Fields played before a mismatch stay written, so on false the copy may be partly filled.
    return !player.Failed();
}

// Makes and frees a tape for this one call; for many copies, a kept FieldCopy reuses its buffers.
bool CopyFields(const RecordRef& original, const RecordRef& copy) {
    FieldCopy copier;
    return copier.Copy(original, copy);
}

}  // namespace engine
