/*
 * Reads, writes and lists an object's fields through FieldLookup, with dotted paths such as
 * inner.a and values as text. Fill gives a Probe known values; the tests then run tables of names
 * and expected texts against it. A refused write must leave the field's earlier text, so the
 * refusal rows depend on what Fill sets.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DataTestTypes.h"
#include "engine/FieldLookup.h"

using namespace engine;

namespace {

// Leaves some fields at their initial values. One is mask, which the row writing -1 expects to
// read back as 0 after the refusal.
void Fill(datatest::Probe& p) {
    p.count = 3;
    p.flag = true;
    p.ratio = 0.25f;
    p.text = "hello";
    p.mode = datatest::Mode::Run;
    p.size = {1.5f, 2.0f};
    p.color = Color{1.0f, 0.5f, 0.0f, 1.0f};
    p.inner.a = 7;
}

TEST(FieldLookup, NamesLeafFieldsWithNestedPaths) {
    datatest::Probe probe;
    std::vector<std::string> names = FieldLookup::Names(probe);
    // The comparison goes through std::string, so it is by content and not by pointer.
    auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    for (const char* n : {"count", "flag", "big", "mask", "precise", "ratio", "text", "mode", "color", "turn",
                          "size", "inner.a", "inner.v"})
        EXPECT_TRUE(has(n)) << n;
    // References and arrays are not text fields.
    for (const char* n : {"target", "peer", "settings", "inners", "objects", "inner.list", "inner"})
        EXPECT_FALSE(has(n)) << n;
}

TEST(FieldLookup, GetsFieldsAsText) {
    datatest::Probe probe;
    Fill(probe);
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"count", "3"},
        {"flag", "true"},
        {"ratio", "0.25"},
        {"text", "hello"},
        {"mode", "2"},
        {"inner.a", "7"},
        {"size", "1.5, 2"},
        {"color", "1, 0.5, 0, 1"},
        {"nothing", std::nullopt},
        {"inner.nothing", std::nullopt},
        {"target", std::nullopt},
        {"count.a", std::nullopt},
    };
    for (auto& [name, expected] : cases) EXPECT_EQ(FieldLookup::Get(probe, name), expected) << name;
}

TEST(FieldLookup, SetsFieldsFromText) {
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
        const char* after;
    } cases[] = {
        {"count", "12", true, "12"},      {"count", " -7 ", true, "-7"},
        {"count", "abc", false, "3"},     {"count", "99999999999", false, "3"},
        {"count", "1.5", false, "3"},     {"mask", "-1", false, "0"},
        {"flag", "false", true, "false"}, {"flag", "maybe", false, "true"},
        {"ratio", "1e-3", true, "0.001"}, {"mode", "1", true, "1"},
        {"inner.a", "-4", true, "-4"},    {"size", "(3, 4)", true, "3, 4"},
        {"size", "3", false, "1.5, 2"},   {"text", "two words", true, "two words"},
        {"nothing", "1", false, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh probe for each row keeps an accepted write from reaching the next: after count
        // becomes 12, the row with abc must still find 3.
        datatest::Probe probe;
        Fill(probe);
        EXPECT_EQ(FieldLookup::Set(probe, c.name, c.text), c.accepted) << c.name << " = " << c.text;
        // A null after marks a name with no field, which has no text to read back.
        if (c.after) {
            EXPECT_EQ(FieldLookup::Get(probe, c.name), std::optional<std::string>(c.after)) << c.name;
        }
    }
    datatest::Probe probe;
    Fill(probe);
    ASSERT_TRUE(FieldLookup::Set(probe, "mode", "1"));
    // Reads the member itself, so that a write and a read agreeing on a wrong number would still
    // be caught.
    EXPECT_EQ(probe.mode, datatest::Mode::Walk);
}

}  // namespace
