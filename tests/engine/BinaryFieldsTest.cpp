/*
 * Writes records to Base64 text and reads them back, checking that a good value restores its
 * fields and a refused one leaves the target exactly as it was. A record lists its fields in
 * Describe, which serves both writing and reading, and the type name passed along must agree on
 * both sides. Most refusal tests therefore fill a target with recognisable values, attempt the
 * read and compare with a copy taken before.
 */
#include <gtest/gtest.h>

#include "DataTestTypes.h"
#include "engine/AudioMixer.h"
#include "engine/BinaryFields.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// The main record, mixing numbers, text, a list, a nested struct, an enum and a bool. Its equality
// covers every field, nested ones included, so a single field that was lost or half written makes
// a comparison fail.
struct Stored {
    int level = 0;
    float score = 0.0f;
    std::string name;
    std::vector<int> items;
    datatest::Inner inner;
    datatest::Mode mode = datatest::Mode::Idle;
    bool done = false;
    void Describe(FieldVisitor& v) {
        v.Field("level", level);
        v.Field("score", score);
        v.Field("name", name);
        v.Field("items", items);
        v.Field("inner", inner);
        v.Field("mode", mode);
        v.Field("done", done);
    }
    bool operator==(const Stored& o) const {
        return level == o.level && score == o.score && name == o.name && items == o.items &&
               inner.a == o.inner.a && inner.v == o.inner.v && inner.list == o.inner.list && mode == o.mode &&
               done == o.done;
    }
};

// An older or foreign shape under the same type name.
struct OnlyLevel {
    int level = 0;
    void Describe(FieldVisitor& v) { v.Field("level", level); }
};
// Agrees with Stored on level and items but holds done as text where Stored has a bool. The
// mismatch comes last, after two fields that do fit.
struct DoneAsText {
    int level = 0;
    std::vector<int> items;
    std::string done = "yes";
    void Describe(FieldVisitor& v) {
        v.Field("level", level);
        v.Field("items", items);
        v.Field("done", done);
    }
};

// Gives each field a value other than its default, so a field that is skipped on reading shows up.
// The name includes a two-byte UTF-8 character, and 0.1f and a third would not survive rounding to
// a few decimals.
Stored Sample() {
    Stored s;
    s.level = 12;
    s.score = 0.1f;
    s.name = "Ann \xC3\xA9";
    s.items = {3, -4, 2000000000};
    s.inner.a = 7;
    s.inner.v = {1.5f, -2.0f, 1.0f / 3.0f};
    s.inner.list = {1};
    s.mode = datatest::Mode::Walk;
    s.done = true;
    return s;
}

TEST(BinaryFields, Base64MatchesTheStandard) {
    // The plain lengths cover each padding case: one leftover byte gives two equals signs, two
    // give one and three give none. The last pair has bytes above 127 and produces the slash
    // character.
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"},
                                                           {"\xff\xfe", "//4="}};
    for (auto& [plain, encoded] : vectors) {
        auto* bytes = reinterpret_cast<const unsigned char*>(plain.data());
        EXPECT_EQ(Base64Encode(bytes, plain.size()), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
    // Refused in turn: a group one character short, a group with a single data character, a
    // character outside the alphabet, data following padding, and a space inside the text.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "Zm 9v"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(BinaryFields, RecordRoundTrips) {
    Stored original = Sample();
    std::string text = ToBase64(original, "Stored");
    ASSERT_FALSE(text.empty());
    Stored read;
    ASSERT_TRUE(FromBase64(text, read, "Stored"));
    EXPECT_EQ(read, original);
}

TEST(BinaryFields, ObjectRecordKeepsAssetReferences) {
    datatest::RegisterDataTestTypes();
    Runtime runtime{datatest::FixtureDir()};
    auto* shared = runtime.GetResources().Load<datatest::Settings>("Parameters/DataOther");
    datatest::Settings original;
    original.speed = 3.5f;
    original.other = shared;
    std::string text = ToBase64(original);
    datatest::Settings read;
    ASSERT_TRUE(FromBase64(text, read));
    EXPECT_EQ(read.speed, 3.5f);
    // Compares pointers, so the reference has to resolve to the asset already loaded and not to a
    // second copy with equal contents.
    EXPECT_EQ(read.other.Get(), shared);
}

TEST(BinaryFields, DamagedOrForeignValueIsRefusedAndChangesNothing) {
    std::string good = ToBase64(Stored(Sample()), "Stored");
    std::string damaged = good;
    // Swaps one character for another that is also valid Base64, and picks B when the character is
    // already A, so the text is sure to change. The truncated case likewise removes whole groups
    // of four characters.
    damaged[good.size() / 2] = damaged[good.size() / 2] == 'A' ? 'B' : 'A';
    auto* hello = reinterpret_cast<const unsigned char*>("hello, this is not a record");
    const std::pair<const char*, std::string> cases[] = {
        {"damaged", damaged},
        {"truncated", good.substr(0, good.size() - 8)},
        {"longer", good + "AAAA"},
        {"other type", ToBase64(Stored(Sample()), "Progress")},
        {"not a record", Base64Encode(hello, 27)},
        {"not Base64", "%%%%"},
        {"empty", ""},
    };
    for (auto& [label, text] : cases) {
        Stored target;
        // Neither default nor equal to the sample, so both a reset target and a partly read one
        // would differ from the copy.
        target.level = 99;
        target.items = {1, 2};
        Stored before = target;
        EXPECT_FALSE(FromBase64(text, target, "Stored")) << label;
        EXPECT_EQ(target, before) << label;
    }
    Stored target;
    // The undamaged text is refused here because of the last argument alone; with the default it
    // reads back as in the round trip test.
    EXPECT_FALSE(BinaryFields::FromBase64(good, target, "Stored", 16));
    EXPECT_EQ(target, Stored());
}

TEST(BinaryFields, FieldThatDoesNotFitPutsEverythingBack) {
    DoneAsText other;
    other.level = 5;
    other.items = {8, 8, 8};
    std::string text = ToBase64(other, "Stored");
    Stored target = Sample();
    Stored before = target;
    // Level 5 and the three eights could be read before done fails, so keeping the sample's values
    // means undoing fields that had already fitted.
    EXPECT_FALSE(FromBase64(text, target, "Stored"));
    EXPECT_EQ(target, before);
}

// A mixer's description adds parameters as it reads; a refused value must not leave any behind. The value
// is a mixer's own, with its groups spoiled.
struct MixerWithBadGroups {
    AudioMixer mixer;
    int groups = 5;  // a mixer's groups are an array
    // Runs the mixer's own description first and then visits groups with an int, so the value
    // carries real parameters together with groups that cannot be read.
    void Describe(FieldVisitor& v) {
        mixer.Describe(v);
        v.Field("groups", groups);
    }
};

TEST(BinaryFields, RefusedValueLeavesARecordWhoseDescriptionAddsAsItReadsUnchanged) {
    MixerWithBadGroups spoiled;
    spoiled.mixer.ExposeParameter("Injected", 1.0f);
    AudioMixer mixer;
    mixer.ExposeParameter("GlobalMusicVolume", -6.0f);
    // Written under the name AudioMixer so that the groups, not the type name, cause the refusal.
    EXPECT_FALSE(FromBase64(ToBase64(spoiled, "AudioMixer"), mixer));
    float value = 0.0f;
    EXPECT_FALSE(mixer.GetFloat("Injected", value));
    ASSERT_TRUE(mixer.GetFloat("GlobalMusicVolume", value));
    EXPECT_EQ(value, -6.0f);
    EXPECT_EQ(mixer.FindMatchingGroups("").size(), 1u);

    // The counterpart: a mixer with proper groups is accepted by the same target, and its
    // parameter is added.
    AudioMixer fitting;
    fitting.ExposeParameter("Added", 2.0f);
    ASSERT_TRUE(FromBase64(ToBase64(fitting), mixer));
    EXPECT_TRUE(mixer.GetFloat("Added", value));
}

TEST(BinaryFields, FieldsMissingFromTheValueKeepTheirValues) {
    OnlyLevel older;
    older.level = 3;
    Stored target = Sample();
    ASSERT_TRUE(FromBase64(ToBase64(older, "Stored"), target, "Stored"));
    // Only level is in the value, so the result is the sample with 12 replaced by 3.
    Stored expected = Sample();
    expected.level = 3;
    EXPECT_EQ(target, expected);
}

TEST(BinaryFields, OversizedRecordIsNotWritten) {
    LogCapture log;
    Stored huge;
    // The name alone is one byte over the limit, whatever the other fields add. Writing then
    // yields an empty string and logs one error instead of cutting the record short.
    huge.name.assign(BinaryFields::kMaxBytes + 1, 'x');
    EXPECT_EQ(ToBase64(huge, "Stored"), "");
    EXPECT_EQ(log.Count(LogType::Error, "more than the"), 1);
}

}  // namespace
