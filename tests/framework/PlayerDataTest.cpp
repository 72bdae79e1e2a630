/*
 * Exercises the static per-profile save interface by writing through it and then checking both
 * what it reads back and which raw keys reach the settings store. Most tests first select a
 * profile, because the current index decides the prefix a key gets in the store. Two kinds of
 * probe sit around that path: a recording back end that notes writes and can falsify reads, and
 * event listeners that collect profile events in order. Reopening the store or dropping the cache
 * makes later reads depend on stored data instead of remembered state. The last test repeatedly
 * forks a child that saves without pause, kills it and inspects what the reopened store holds.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "TempStoreFixture.h"
#include "engine/BinaryFields.h"
#include "engine/EnumField.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerDataLocal.h"
#include "framework/debug/CheatMessages.h"

using engine::LogCapture;
using engine::LogType;
using Data = KTN::PlayerData;

namespace {

// Covers a number, a string and a list in one record. Describe takes its fields by non-const
// reference, so one description can serve both for writing them out and for filling them in, and
// the field names and order cannot drift apart between the two. TypeName is the name that load
// errors quote.
struct LevelRecord {
    int stars = 0;
    std::string name;
    std::vector<int> times;

    const char* TypeName() const { return "LevelRecord"; }
    void Describe(engine::FieldVisitor& v) {
        v.Field("stars", stars);
        v.Field("name", name);
        v.Field("times", times);
    }
    // Compares the three fields, so one check tells a fully loaded record from the default or from
    // a partly filled one.
    bool operator==(const LevelRecord&) const = default;
};

// Shares the field name "stars" and its type with LevelRecord, so that loading one as the other
// can be refused on the type alone.
struct OtherRecord {
    int stars = 3;
    const char* TypeName() const { return "OtherRecord"; }
    void Describe(engine::FieldVisitor& v) { v.Field("stars", stars); }
};

// A record whose enum and count read from a store are bounded.
struct WeatherRecord {
    // The enumerators count from 0, so Sun to Snow is the range 0..2 that the error lines quote.
    enum class Weather { Sun, Rain, Snow };
    Weather weather = Weather::Sun;
    int hours = 0;

    const char* TypeName() const { return "WeatherRecord"; }
    void Describe(engine::FieldVisitor& v) {
        // Both bounds are inclusive, here and for the hours below: 24 hours load, 25 do not.
        engine::EnumField(v, "weather", weather, Weather::Sun, Weather::Snow);
        v.Field("hours", hours, 0, 24);
    }
    bool operator==(const WeatherRecord&) const = default;
};

// The store's back end, recording the keys it is asked to write and giving back one key's value changed.
class RecordingData : public KTN::PlayerDataLocal {
public:
    // Full store keys, profile prefix included, in the order of the writes. Tests clear it after
    // their setup so that it holds just the saves under test.
    std::vector<std::string> written;
    // Compared with the full store key, so it must carry the profile prefix, as in
    // "Profile_01Coins".
    std::string changedKey;

protected:
    // Like the other two save overrides, notes the key and then forwards the value, so the store
    // is still really written and the later read-back finds it.
    void SaveStringInternal(std::string_view key, std::string_view value) override {
        written.emplace_back(key);
        PlayerDataLocal::SaveStringInternal(key, value);
    }
    void SaveIntInternal(std::string_view key, int value) override {
        written.emplace_back(key);
        PlayerDataLocal::SaveIntInternal(key, value);
    }
    void SaveFloatInternal(std::string_view key, float value) override {
        written.emplace_back(key);
        PlayerDataLocal::SaveFloatInternal(key, value);
    }
    std::string LoadStringInternal(std::string_view key, std::string_view defaultValue) override {
        return PlayerDataLocal::LoadStringInternal(key, defaultValue) + (key == changedKey ? "!" : "");
    }
    int LoadIntInternal(std::string_view key, int defaultValue) override {
        return PlayerDataLocal::LoadIntInternal(key, defaultValue) + (key == changedKey ? 1 : 0);
    }
    // A changed key is off by 0.0001, above the tolerance of 0.00001, so 0.5 comes back as 0.5001.
    // Other keys are off by 0.000004, below it, which shows that a small rounding difference is
    // accepted.
    float LoadFloatInternal(std::string_view key, float defaultValue) override {
        return PlayerDataLocal::LoadFloatInternal(key, defaultValue) +
               (key == changedKey ? 0.0001f : 0.000004f);
    }
};

}  // namespace

class PlayerData : public TempStoreFixture {
protected:
    // Records the profile events as "selected 2", "deleted 3" ... in the order they are raised.
    void ListenToProfileEvents() {
        // The fixture pointer identifies these listeners; TearDown hands the same pointer back to
        // remove them.
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        // The listener outlives this call, so it copies the pointer to the literal, which lives as
        // long as the program, and captures the fixture itself.
        auto record = [this](const char* what) {
            return KTN::Listener::Of(
                [this, what](const int& index) { raised.push_back(fmt::format("{} {}", what, index)); });
        };
        events.onProfileSelected.AddListener(record("selected"));
        events.onProfileDeleted.AddListener(record("deleted"));
        events.onProfileRenamed.AddListener(record("renamed"));
        events.onProfileCreated.AddListener(record("created"));
    }
    // The listeners hold a pointer to this fixture, so they must be gone before it is destroyed.
    // Tests that never listened go through the same call.
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        TempStoreFixture::TearDown();
    }
    std::vector<std::string> raised;
};

// Indices above zero give a prefix padded to at least two digits, and 100 keeps its three. Zero
// and negative indices give the bare key.
TEST_F(PlayerData, KeyOfAProfileCarriesItsNumberInTwoOrMoreDigits) {
    const std::vector<std::tuple<int, std::string>> cases = {
        {3, "Profile_03PlayerMoney"}, {12, "Profile_12PlayerMoney"}, {100, "Profile_100PlayerMoney"},
        {0, "PlayerMoney"},           {-1, "PlayerMoney"},
    };
    for (const auto& [profile, expected] : cases)
        EXPECT_EQ(Data::GetKeyForProfile("PlayerMoney", profile), expected);

    // The same rule seen through a save: the value is under the prefixed key in the raw store,
    // nothing is under the bare one, and the caller uses the bare name both times.
    Data::SetCurrentProfileIndex(3);
    Data::SaveInt("PlayerMoney", 120);
    EXPECT_EQ(store.GetInt("Profile_03PlayerMoney"), 120);
    EXPECT_FALSE(store.HasKey("PlayerMoney"));
    EXPECT_EQ(Data::LoadInt("PlayerMoney", 0), 120);
}

// Loading a missing key returns the caller's default without storing it, as HasKey shows after the
// loads. Profile 0 keeps its key list under a bare key too.
TEST_F(PlayerData, EmptyStoreIsProfileZeroWithDefaultsAndBareKeys) {
    EXPECT_EQ(Data::CurrentProfileIndex(), 0);
    EXPECT_EQ(Data::ProfilesCount(), 0);
    EXPECT_EQ(Data::LoadInt("PlayerMoney", 7), 7);
    EXPECT_EQ(Data::LoadFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Data::LoadString("Name", "none"), "none");
    EXPECT_FALSE(Data::HasKey("PlayerMoney"));

    Data::SaveInt("PlayerMoney", 5);
    EXPECT_EQ(store.GetInt("PlayerMoney"), 5);
    EXPECT_EQ(store.GetString("PROFILE_KEYS"), "PlayerMoney");
}

// The order of the two writes matters: a stop between them leaves a listed key without a value,
// not a stored value that the list fails to name.
TEST_F(PlayerData, KeyNewToTheProfileRewritesTheKeyListFirst) {
    RecordingData data;
    Data::SetData(&data);
    Data::SetCurrentProfileIndex(2);
    // Forgets whatever selecting the profile wrote, so the comparisons below see the saves alone.
    data.written.clear();

    Data::SaveInt("PlayerMoney", 120);
    EXPECT_EQ(data.written, (std::vector<std::string>{"Profile_02PROFILE_KEYS", "Profile_02PlayerMoney"}));
    EXPECT_EQ(store.GetString("Profile_02PROFILE_KEYS"), "PlayerMoney");

    data.written.clear();
    // PlayerMoney is already listed, so the new value is one write. The next key is new and costs
    // a second write, of the list, ahead of its value.
    Data::SaveInt("PlayerMoney", 130);
    Data::SaveString("a#b", "x");
    EXPECT_EQ(data.written,
              (std::vector<std::string>{"Profile_02PlayerMoney", "Profile_02PROFILE_KEYS", "Profile_02a#b"}));
    // A '#' inside a key splits it in the list.
    EXPECT_EQ(Data::GetProfileKeys(2), (std::unordered_set<std::string>{"PlayerMoney", "a", "b"}));
}

TEST_F(PlayerData, KeysNewToAFrameAreListedOnceBeforeItsFlush) {
    RecordingData data;
    Data::SetData(&data);
    Data::SetCurrentProfileIndex(2);
    data.written.clear();
    constexpr int keyCount = 2000;
    std::unordered_set<std::string> expected;
    {
        // The inner block ends the frame before the writes are counted, so a list held back until
        // the end of the frame has been written by then.
        engine::SettingsStore::FrameFlushes frame;
        for (int k = 0; k < keyCount; ++k) {
            expected.insert(fmt::format("Item{}", k));
            Data::SaveInt(fmt::format("Item{}", k), k);
        }
    }
    // One write of the list for the frame, not one per key (each of the whole list).
    EXPECT_EQ(std::count(data.written.begin(), data.written.end(), "Profile_02PROFILE_KEYS"), 1);
    // 2000 values and one list make 2001 writes.
    EXPECT_EQ(data.written.size(), keyCount + 1u);
    // The recording back end is detached before the store is reopened, so the list below comes
    // from what was stored.
    Data::SetData(nullptr);
    Restart();
    EXPECT_EQ(Data::GetProfileKeys(2), expected);

    // Inside a frame the list is read and the profile left with every key listed.
    Data::SetCurrentProfileIndex(2);
    // This frame stays open until the test ends, so both reads of the list below happen before its
    // end could have written anything.
    engine::SettingsStore::FrameFlushes frame;
    Data::SaveInt("Late", 1);
    expected.insert("Late");
    EXPECT_EQ(Data::GetProfileKeys(2), expected);
    Data::SaveInt("Later", 1);
    // Leaves profile 2 in the same frame that added "Later". The key must end up in profile 2's
    // list, and not be lost or carried over to profile 3.
    Data::SetCurrentProfileIndex(3);
    expected.insert("Later");
    EXPECT_EQ(Data::GetProfileKeys(2), expected);
}

// A save reads its value back through the back end and compares. A mismatch gives one error line
// and one on-screen message with the same text in a colour tag.
TEST_F(PlayerData, ReadBackMismatchIsLoggedAndShownInRed) {
    RecordingData data;
    Data::SetData(&data);
    Data::SetCurrentProfileIndex(1);
    struct Case {
        std::function<void()> save;
        std::string key;
        std::string message;  // empty: the read-back matches
    };
    const std::vector<Case> cases = {
        {[] { Data::SaveString("Name", "Bob"); }, "Profile_01Name",
         "ERROR CHECKING SAVED STRING FOR Profile_01Name saved \"Bob\" got \"Bob!"},
        {[] { Data::SaveInt("Coins", 5); }, "Profile_01Coins",
         "ERROR CHECKING SAVED INT FOR Profile_01Coins saved \"5\" got \"6"},
        {[] { Data::SaveFloat("Volume", 0.5f); }, "Profile_01Volume",
         "ERROR CHECKING SAVED FLOAT FOR Profile_01Volume saved \"0.5\" got \"0.5001"},
        // Within 0.00001 a float counts as read back.
        {[] { Data::SaveFloat("Volume", 0.5f); }, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // On-screen messages outlive a case, so they are cleared for the counts below to concern
        // one save. The log capture is made anew for the same reason.
        CheatMessages::Clear();
        // Must be set before the save, because the read-back happens inside it.
        data.changedKey = c.key;
        LogCapture log;
        c.save();
        // This case still reads 0.500004 for 0.5, and that must leave no trace in the log or on
        // screen.
        if (c.message.empty()) {
            EXPECT_TRUE(log.Lines().empty());
            EXPECT_TRUE(CheatMessages::Messages().empty());
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].type, LogType::Error);
        EXPECT_EQ(log.Lines()[0].message, c.message);
        ASSERT_EQ(CheatMessages::Messages().size(), 1u);
        EXPECT_EQ(CheatMessages::Messages()[0].text, "<color=#FF0000FF>" + c.message + "</color>");
        EXPECT_EQ(CheatMessages::Messages()[0].endTime, 3600.0);
    }
}

// Creating over an existing profile deletes it first, so the old money is gone and the count stays
// at 1 instead of rising to 2.
TEST_F(PlayerData, CreatingOnATakenIndexReplacesTheProfile) {
    Data::CreateProfile(3, "Ann");
    Data::SetCurrentProfileIndex(3);
    Data::SaveInt("PlayerMoney", 120);
    // Going back to profile 0 before listening keeps the setup's selections out of the record and
    // lets the test see whether creating changes the current profile.
    Data::SetCurrentProfileIndex(0);
    ListenToProfileEvents();

    Data::CreateProfile(3, "Bob");
    EXPECT_EQ(raised, (std::vector<std::string>{"deleted 3", "renamed 3", "created 3"}));
    EXPECT_EQ(Data::ProfilesCount(), 1);
    EXPECT_EQ(Data::GetProfileName(3), "Bob");
    EXPECT_FALSE(store.HasKey("Profile_03PlayerMoney"));
    EXPECT_EQ(Data::CurrentProfileIndex(), 0);  // not selected

    raised.clear();
    Data::CreateProfile(4, "");  // an empty name is no rename
    // Profile 3 is already called "Bob", so setting that name again raises no event.
    Data::SetProfileName(3, "Bob");
    EXPECT_EQ(raised, (std::vector<std::string>{"created 4"}));
}

// Selecting the profile that is already current raises nothing. The index is stored under a bare
// key, since a prefixed one could not be found until the profile was known.
TEST_F(PlayerData, SelectingAProfileStoresItAndRaisesOnce) {
    ListenToProfileEvents();
    Data::SetCurrentProfileIndex(2);
    Data::SetCurrentProfileIndex(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"selected 2"}));
    EXPECT_EQ(store.GetInt("PROFILE_INDEX"), 2);
}

TEST_F(PlayerData, DeletedKeyLeavesTheListAndProfileDeletionTakesTheRest) {
    Data::CreateProfile(3, "Ann");
    Data::SetCurrentProfileIndex(3);
    Data::SaveInt("a", 1);
    Data::SaveString("b", "two");
    Data::Delete("a");
    EXPECT_EQ(store.GetString("Profile_03PROFILE_KEYS"), "b");
    EXPECT_FALSE(store.HasKey("Profile_03a"));

    // Deleting the profile takes its values, its key list and its name, but leaves the current
    // index at 3, pointing at a profile that no longer exists.
    Data::DeleteProfile(3);
    for (const char* key : {"Profile_03b", "Profile_03PROFILE_KEYS", "Profile_03PROFILE_NAME"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(Data::ProfilesCount(), 0);
    EXPECT_EQ(Data::CurrentProfileIndex(), 3);

    LogCapture log;
    // Deleting it a second time only warns; the count stays at 0 and does not go negative.
    Data::DeleteProfile(3);
    EXPECT_EQ(log.Count(LogType::Warning, "Trying to delete inexisting profile 3"), 1);
    EXPECT_EQ(Data::ProfilesCount(), 0);
}

// The profile stays current while it is deleted and created again, so any remembered set of its
// listed keys has to go with it. If PlayerMoney were still taken as listed, the second save would
// skip the list, and the final deletion would have no entry leading it to the value.
TEST_F(PlayerData, RecreatedCurrentProfileListsEveryKeyItSaves) {
    Data::CreateProfile(1, "Old");
    Data::SetCurrentProfileIndex(1);
    Data::SaveInt("PlayerMoney", 10);
    Data::DeleteProfile(1);
    Data::CreateProfile(1, "New");
    Data::SaveInt("PlayerMoney", 20);
    EXPECT_EQ(Data::GetProfileKeys(1), (std::unordered_set<std::string>{"PlayerMoney"}));
    Data::DeleteProfile(1);
    EXPECT_FALSE(store.HasKey("Profile_01PlayerMoney"));
}

TEST_F(PlayerData, NameIsCheckedAgainstEveryOtherStoredProfile) {
    Data::CreateProfile(0, "Bea");
    Data::CreateProfile(1, "Ann");
    Data::CreateProfile(2, "Zed");
    Data::DeleteProfile(1);  // the count drops to 2 and no longer reaches "Zed" at index 2
    ASSERT_EQ(Data::ProfilesCount(), 2);
    // With index 1 gone, profiles 0 and 2 remain. A profile may keep its own name (Zed at 2),
    // nobody else may take it (Zed at 0 or 1), and the name freed by the deletion can be used
    // again (Ann at 0).
    const std::vector<std::tuple<std::string, int, bool>> cases = {
        {"Zed", 2, true},  {"Zed", 0, false}, {"Zed", 1, false}, {"Bea", 0, true},
        {"Bea", 4, false}, {"Ann", 0, true},  {"", 4, false},
    };
    for (const auto& [name, profile, valid] : cases)
        EXPECT_EQ(Data::NameIsValid(name, profile), valid) << name << profile;
}

// Stored extremes (an edited store) are clamped before any loop or sum uses them, with an error line.
TEST_F(PlayerData, StoredCountAndIndexOutOfRangeAreClampedWithAnErrorLine) {
    // The lowest int is spelled as a subtraction because the literal 2147483648 does not fit an
    // int.
    struct Case {
        int stored;
        int count;    // what the count reads as
        int index;    // what the current index reads as
        int created;  // the count after creating a profile
    } cases[] = {
        {2147483647, Data::maxProfiles, Data::maxProfiles - 1, Data::maxProfiles},
        {-2147483647 - 1, 0, 0, 1},
        {-1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store.SetInt("PROFILE_COUNT", c.stored);
        store.SetInt("PROFILE_INDEX", c.stored);
        // The store was changed behind the interface, so a remembered count and index must be
        // dropped. The log capture starts before the first read, because reading is what reports a
        // bad value.
        Data::DropCache();
        LogCapture log;
        EXPECT_EQ(Data::ProfilesCount(), c.count);
        EXPECT_EQ(Data::CurrentProfileIndex(), c.index);
        for (auto [key, used] : {std::pair{"PROFILE_COUNT", c.count}, std::pair{"PROFILE_INDEX", c.index}})
            EXPECT_EQ(
                log.Count(LogType::Error, fmt::format("The stored \"{}\" of {} is out of range; {} is used",
                                                      key, c.stored, used)),
                1);
        // The name is free in each round because the round before deleted profile 3 again.
        EXPECT_TRUE(Data::NameIsValid("Ann", 0));
        Data::CreateProfile(3, "Ann");
        // Creating writes back a count based on the clamped one: a stored -1 reads as 0 and
        // becomes 1, while a count at the maximum stays there. The deletion below then brings
        // these to 0 and to one below the maximum.
        EXPECT_EQ(store.GetInt("PROFILE_COUNT"), c.created);
        EXPECT_FALSE(Data::NameIsValid("Ann", 4));
        Data::DeleteProfile(3);
        EXPECT_EQ(store.GetInt("PROFILE_COUNT"), c.created - 1);
        Data::DeleteProfile(3);  // no longer there: a warning, nothing else
        EXPECT_EQ(store.GetInt("PROFILE_COUNT"), c.created - 1);
    }
}

TEST_F(PlayerData, ProgressSurvivesARestartOfTheStore) {
    Data::CreateProfile(0, "Ann");
    Data::CreateProfile(2, "Bob");
    Data::SetCurrentProfileIndex(2);
    Data::SaveInt("PlayerMoney", 120);
    // 0.25 is exact in binary, so the value can be compared for equality after the reopen.
    Data::SaveFloat("Volume", 0.25f);
    Data::SaveString("LastLevel", "1-3");
    LevelRecord level{3, "1-3", {1200, 900}};
    Data::SaveObject("Level_1_3", level);

    Restart();
    EXPECT_EQ(Data::CurrentProfileIndex(), 2);
    EXPECT_EQ(Data::ProfilesCount(), 2);
    EXPECT_EQ(Data::CurrentProfileName(), "Bob");
    EXPECT_EQ(Data::GetProfileName(0), "Ann");
    EXPECT_EQ(Data::LoadInt("PlayerMoney", 0), 120);
    EXPECT_EQ(Data::LoadFloat("Volume", 0), 0.25f);
    EXPECT_EQ(Data::LoadString("LastLevel", ""), "1-3");
    EXPECT_EQ(Data::LoadObject("Level_1_3", LevelRecord{}), level);
    // A saved object is listed under its one key, like a plain value. The profile's name is stored
    // but is not among these keys.
    EXPECT_EQ(Data::GetProfileKeys(2),
              (std::unordered_set<std::string>{"PlayerMoney", "Volume", "LastLevel", "Level_1_3"}));
}

TEST_F(PlayerData, StoredRecordOfAnotherTypeOrDamagedGivesTheDefault) {
    // Differs from both an empty record and the saved one, so getting it back proves that the
    // caller's default was returned and not something blank or half loaded.
    const LevelRecord fallback{-1, "none", {}};
    {
        LogCapture log;
        EXPECT_EQ(Data::LoadObject("Level", fallback), fallback);
        EXPECT_TRUE(log.Lines().empty());  // missing is no error
    }
    LevelRecord level{2, "1-1", {5}};
    Data::SaveObject("Level", level);
    // No profile has been selected, so the raw key has no prefix. The valid text is kept as the
    // base for the damaged variants and for the last check.
    const std::string good = store.GetString("Level");
    OtherRecord other;
    // The changed character is set to 'A' unless it already is one, so the text really differs
    // while staying in the Base64 alphabet. The oversized text is 2 MiB of 'A', whose characters
    // are equally valid, so the alphabet alone cannot be what rejects it.
    const std::vector<std::tuple<std::string, std::string>> cases = {
        {"other type", engine::ToBase64(other)},
        {"not Base64", "{\"stars\":3} rm -rf"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"one byte changed",
         std::string(good).replace(good.size() / 2, 1, good[good.size() / 2] == 'A' ? "B" : "A")},
        {"oversized", std::string(2u << 20, 'A')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        store.SetString("Level", text);
        LogCapture log;
        EXPECT_EQ(Data::LoadObject("Level", fallback), fallback);
        EXPECT_EQ(log.Count(LogType::Error, "is not a valid LevelRecord"), 1);
    }
    store.SetString("Level", good);
    EXPECT_EQ(Data::LoadObject("Level", fallback), level);
}

// A stored record with a field out of its range (a bounded number, an enum's number naming no value) gives
// the default whole, with one error line naming the key, the field, the number and the default.
TEST_F(PlayerData, StoredRecordWithAFieldOutOfItsRangeGivesTheDefaultNamingTheField) {
    // Both fields differ from the record's own initial values of 0. Had only the bad field been
    // replaced, as "the default 0 is kept" might suggest, the result would not equal this record.
    const WeatherRecord fallback{WeatherRecord::Weather::Rain, 1};
    struct Case {
        int weather;
        int hours;
        const char* field;  // none: read
    } cases[] = {
        {INT_MIN, 5, "field 'weather': -2147483648 is outside 0..2; the default 0 is kept"},
        {-1, 5, "field 'weather': -1 is outside 0..2; the default 0 is kept"},
        {3, 5, "field 'weather': 3 is outside 0..2; the default 0 is kept"},
        {INT_MAX, 5, "field 'weather': 2147483647 is outside 0..2; the default 0 is kept"},
        {2, 25, "field 'hours': 25 is outside 0..24; the default 0 is kept"},
        {2, 24, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weather) + " " + std::to_string(c.hours));
        // An enum class has int beneath it unless told otherwise, so the cast may hold a number
        // without an enumerator. Saving lets it through; the range is enforced on loading.
        WeatherRecord written{static_cast<WeatherRecord::Weather>(c.weather), c.hours};
        Data::SaveObject("Day", written);
        LogCapture log;
        const WeatherRecord read = Data::LoadObject("Day", fallback);
        EXPECT_EQ(read, c.field ? fallback : written);
        if (c.field) {
            EXPECT_EQ(log.Count(LogType::Error, std::string("The value stored under \"Day\" is not a valid "
                                                            "WeatherRecord (") +
                                                    c.field + "); the default is used"),
                      1);
        }
        // Counts all error lines, so a bad record gives its one line and nothing more, and 24
        // hours, at the edge of the range, gives none.
        EXPECT_EQ(log.Count(LogType::Error), c.field ? 1 : 0);
    }
}

// A child saves rounds of values in a loop and is killed with SIGKILL at a random moment, again and again;
// each reopened store must open without a line and hold, for every key, the value of the last round the
// child finished or of the round it was in. Each kill waits at most 20 ms after the child's first round.
TEST_F(PlayerData, KilledWhileSavingLeavesEveryKeyOldOrNew) {
    constexpr int keyCount = 8;
    constexpr int kills = 60;
    // The parent lets go of the store before forking, so the child opens the file for itself and
    // shares no open store with the parent.
    store.Close();
    engine::SettingsStore::SetCurrent(nullptr);
    // The fixed seed repeats the delays from run to run; where in a round a kill lands still
    // depends on scheduling.
    std::mt19937 random(12345);
    int finished = 0;  // the last round known to be saved
    int checked = 0;   // values found old or new
    for (int attempt = 0; attempt < kills; ++attempt) {
        SCOPED_TRACE(attempt);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Rounds go on counting from the store's highest value, so old and new values differ by
        // exactly one and can be told apart.
        const int first = finished + 1;
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // Without this the child would block as soon as the pipe filled up, and kills would
            // land in that wait instead of in the middle of a save.
            fcntl(fds[1], F_SETFL, O_NONBLOCK);
            engine::SettingsStore childStore;
            if (!childStore.Open(file)) _exit(1);
            engine::SettingsStore::SetCurrent(&childStore);
            // The child inherits the parent's cached state through the fork, and that describes an
            // earlier state of the store.
            Data::DropCache();
            Data::SetCurrentProfileIndex(2);
            for (int round = first;; ++round) {
                Data::SaveString("Round", fmt::format("round {}", round));
                for (int k = 0; k < keyCount; ++k) Data::SaveInt(fmt::format("Key{}", k), round);
                // A full pipe drops the report, which only leaves the parent's figure lower.
                [[maybe_unused]] ssize_t sent = write(fds[1], &round, sizeof round);
            }
        }
        // While the parent held a write end open, the draining loop below would never see the end
        // of the pipe and would hang.
        close(fds[1]);
        int round = 0;
        // Blocks until the child has finished a whole round, so every key exists before the kill.
        // If the child exits early, the read returns 0 and the test fails at the check below.
        const bool started = read(fds[0], &round, sizeof round) == static_cast<ssize_t>(sizeof round);
        if (started)
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<>(0, 20000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is dead before the store is reopened and before the pipe is
        // drained, so no write or report can still arrive.
        waitpid(child, &status, 0);
        // The pipe may hold many reports; the last one read is the highest round known to be
        // finished.
        int last = round;
        while (read(fds[0], &round, sizeof round) == static_cast<ssize_t>(sizeof round)) last = round;
        close(fds[0]);
        // Checked only after the child is reaped and the pipe closed, so a failure here leaves
        // neither behind.
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;

        LogCapture log;
        ASSERT_TRUE(store.Open(file));
        EXPECT_TRUE(log.Lines().empty());
        // Missing keys read as -1, which fails the comparisons below.
        std::vector<int> values;
        for (int k = 0; k < keyCount; ++k)
            values.push_back(store.GetInt(fmt::format("Profile_02Key{}", k), -1));
        int roundOfName = -1;
        sscanf(store.GetString("Profile_02Round").c_str(), "round %d", &roundOfName);
        // Saved in order: the name, then each key; a round the child reported finished is all there.
        EXPECT_GE(values.back(), last);
        // A kill in round 7 just after Key2 leaves the name and Key0 to Key2 at 7 and Key3 to Key7
        // at 6: values never rise along the keys, and first and last differ by at most 1.
        EXPECT_LE(roundOfName, values.back() + 1);
        EXPECT_GE(roundOfName, values.front());
        for (int k = 1; k < keyCount; ++k) EXPECT_GE(values[k - 1], values[k]);
        EXPECT_LE(values.front() - values.back(), 1);
        for (int value : values) EXPECT_TRUE(value == roundOfName || value == roundOfName - 1) << value;
        // Eight keys and the name make 9 values per kill, 540 over the 60 kills.
        checked += keyCount + 1;
        const std::string keys = store.GetString("Profile_02PROFILE_KEYS");
        for (int k = 0; k < keyCount; ++k) EXPECT_NE(keys.find(fmt::format("Key{}", k)), std::string::npos);
        // Some keys may still hold the round before this one. That is harmless to the next pass,
        // whose child is not killed until it has rewritten them all in its first round.
        finished = roundOfName;
        store.Close();
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    RecordProperty("kills", kills);
    RecordProperty("valuesChecked", checked);
    std::printf("%d kills, %d values checked, every one old or new\n", kills, checked);
}
