/*
 * Writes small asset and scene files into a temporary content folder, loads them through the
 * runtime and checks that values outside their bounds leave the default in place, with an error
 * line that says where. The larger tests run over tables whose rows name a type, a field, the
 * number to write and a function that reads the field back. Write returns the file path with which
 * the expected error lines begin. A fresh log capture for each load keeps the counts apart. The
 * combo test at the end sets its fields directly and needs no file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "level/LevelCustomerList.h"
#include "minigames/gestures/SimpleGame.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;

// Settings assets read from files of a fresh content folder.
class ContentBoundsTest : public GameTestFixture {
protected:
    // The folder is made in the constructor because the test framework runs that before SetUp.
    // mkdtemp replaces the X's in the string itself and creates the folder, so `pattern` holds the
    // real name afterwards; on failure it returns null and contentDir is left as it was.
    ContentBoundsTest() {
        std::string pattern = (fs::temp_directory_path() / "bounds-XXXXXX").string();
        if (mkdtemp(pattern.data())) contentDir = pattern;
    }
    // The destructor runs after TearDown, so the files stay in place while the fixture is shut
    // down.
    ~ContentBoundsTest() override { fs::remove_all(contentDir); }
    // Writes <content>/Resources/<path>.asset.json and answers the file's path as error lines give it.
    std::string Write(const std::string& path, const std::string& json) {
        // The suffix is added here and callers leave it out, as they do for LoadAsset:
        // "Bounds/LevelBalancing0" is the file Resources/Bounds/LevelBalancing0.asset.json.
        const fs::path file = contentDir / "Resources" / (path + ".asset.json");
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the asset is loaded.
        std::ofstream(file) << json;
        return file.string();
    }
};

// Numbers that size time or memory are checked as they are read: out of bounds, an error line naming the
// asset's file, its type and the field, and the default kept; within bounds, the value read.
TEST_F(ContentBoundsTest, NumbersPastTheirBoundsKeepTheDefaultWithAnErrorLine) {
    // Bounds are inclusive: for traySize, with 1..16, the number 16 is taken while 0 and
    // 2147483647 leave the default 4.
    struct Case {
        const char* type;
        const char* field;
        // Kept as text and pasted into the JSON unchanged, so a row can hold 1e300, which no
        // integer could.
        std::string written;
        // A lambda without captures converts to this plain function pointer. The casts inside are
        // unchecked, so each must fit the type named in its row; HeroService is read through its
        // base Service.
        int (*read)(engine::Object*);
        int expected;
        // Holds only the part after the field's name; the check adds file, type and field. A
        // number too large for the field's own type, such as 1e300, is reported as out of range
        // without any bounds.
        const char* error;  // none: taken
    } cases[] = {
        {"LevelBalancing", "traySize", "2147483647",
         [](engine::Object* o) { return static_cast<LevelBalancing*>(o)->traySize; }, 4,
         "2147483647 is outside 1..16; the default 4 is kept"},
        {"LevelBalancing", "traySize", "0",
         [](engine::Object* o) { return static_cast<LevelBalancing*>(o)->traySize; }, 4,
         "0 is outside 1..16; the default 4 is kept"},
        {"LevelBalancing", "traySize", "16",
         [](engine::Object* o) { return static_cast<LevelBalancing*>(o)->traySize; }, 16, nullptr},
        {"LevelBalancing", "serviceDuration", "2147483647",
         [](engine::Object* o) { return static_cast<LevelBalancing*>(o)->serviceDuration; }, 300000,
         "2147483647 is outside 1..3600000; the default 300000 is kept"},
        {"LevelBalancing", "serviceDuration", "3600000",
         [](engine::Object* o) { return static_cast<LevelBalancing*>(o)->serviceDuration; }, 3600000,
         nullptr},
        {"GameParameters", "checkoutComboStartsOnClient", "-2147483648",
         [](engine::Object* o) { return static_cast<GameParameters*>(o)->checkoutComboStartsOnClient; }, 2,
         "-2147483648 is outside 0..1000; the default 2 is kept"},
        {"GameParameters", "OverrideTraySize", "17",
         [](engine::Object* o) { return static_cast<GameParameters*>(o)->OverrideTraySize; }, 0,
         "17 is outside 0..16; the default 0 is kept"},
        {"GameParameters", "numberOfBlinks", "2147483647",
         [](engine::Object* o) { return static_cast<GameParameters*>(o)->numberOfBlinks; }, 3,
         "2147483647 is outside 0..100; the default 3 is kept"},
        {"GameParameters", "delayBeforeEndOfShiftPopup", "-1",
         [](engine::Object* o) { return static_cast<GameParameters*>(o)->delayBeforeEndOfShiftPopup; }, 0,
         "-1 is outside 0..60000; the default 0 is kept"},
        {"GameParameters", "oneHeartCheckoutDuration", "60000",
         [](engine::Object* o) { return static_cast<GameParameters*>(o)->oneHeartCheckoutDuration; }, 60000,
         nullptr},
        {"StationParameters", "customerMoodDroppingDuration", "86400000",
         [](engine::Object* o) { return static_cast<StationParameters*>(o)->customerMoodDroppingDuration; },
         0, "86400000 is outside 0..3600000; the default 0 is kept"},
        {"LevelBalancing", "levelNumber", "-2147483648",
         [](engine::Object* o) { return static_cast<LevelBalancing*>(o)->levelNumber; }, 0,
         "-2147483648 is outside 0..100000; the default 0 is kept"},
        {"LevelBalancing", "levelNumber", "1e300",
         [](engine::Object* o) { return static_cast<LevelBalancing*>(o)->levelNumber; }, 0,
         "value 1e+300 is out of range"},
        {"HeroService", "quickServiceTime", "2147483647",
         [](engine::Object* o) { return static_cast<Service*>(o)->quickServiceTime; }, 0,
         "2147483647 is outside 0..3600000; the default 0 is kept"},
        {"HeroService", "quickServiceTime", "-2147483648",
         [](engine::Object* o) { return static_cast<Service*>(o)->quickServiceTime; }, 0,
         "-2147483648 is outside 0..3600000; the default 0 is kept"},
        {"GameParameters", "challengeScoreFactor", "1e300",
         [](engine::Object* o) {
             // The cast drops a fraction, so this compares only the whole part of the kept default
             // with 1.
             return static_cast<int>(static_cast<GameParameters*>(o)->challengeScoreFactor);
         },
         1, "value 1e+300 is out of range"},
        {"GameParameters", "challengeScoreFactor", "-1e300",
         [](engine::Object* o) {
             return static_cast<int>(static_cast<GameParameters*>(o)->challengeScoreFactor);
         },
         1, "value -1e+300 is out of range"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field + " = " + c.written);
        // The running number gives each row its own path, such as LevelBalancing0 and
        // LevelBalancing1, so no row can be answered with an asset loaded for an earlier one.
        const std::string path = "Bounds/" + std::string(c.type) + std::to_string(n++);
        // For the third row this gives {"type": "LevelBalancing", "fields": {"traySize": 16}}.
        const std::string file = Write(path, std::string(R"({"type": ")") + c.type + R"(", "fields": {")" +
                                                 c.field + "\": " + c.written + "}}");
        engine::LogCapture log;
        engine::Object* asset = runtime->GetResources().LoadAsset(path);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(c.read(asset), c.expected);
        if (c.error) {
            EXPECT_EQ(
                log.Count(LogType::Error, file + " (" + c.type + "): field '" + c.field + "': " + c.error),
                1);
        }
        // Counts all errors of the load, so a second complaint, or any complaint about an accepted
        // number, fails as well.
        EXPECT_EQ(log.Count(LogType::Error), c.error ? 1 : 0);
    }
}

// Enum fields take only numbers that name a value of their enum: any
// other is refused with an error line naming the asset's file, its type, the field and the number, and the
// default is kept; the last value is taken.
TEST_F(ContentBoundsTest, EnumNumbersOutsideTheirEnumKeepTheDefaultWithAnErrorLine) {
    struct Field {
        const char* type;
        const char* field;  // "list.field" for the first element of a list of records
        // The highest number the enum names; the accepted range is 0 to this one, inclusive.
        int last;
        int (*read)(engine::Object*);
        // The default, both expected in the field and quoted in the error line after a refusal.
        int fallback;
    } fields[] = {
        {"LevelBalancing", "locationType", 2,
         [](engine::Object* o) { return static_cast<int>(static_cast<LevelBalancing*>(o)->locationType); },
         0},
        {"SimpleGame", "gesturesParameters.animationProgress", 2,
         [](engine::Object* o) {
             // at() throws on an empty list, so if the whole element had been dropped, and not
             // just its field, the test would fail here instead of reading past the end.
             return static_cast<int>(static_cast<SimpleGame*>(o)->gesturesParameters.at(0).animationProgress);
         },
         0},
        {"SimpleGame", "gesturesParameters.swipeDirection", 3,
         [](engine::Object* o) {
             return static_cast<int>(static_cast<SimpleGame*>(o)->gesturesParameters.at(0).swipeDirection);
         },
         0},
    };
    int n = 0;
    for (const Field& f : fields) {
        const std::string name = f.field;
        const size_t dot = name.find('.');
        // With `last` 2 the numbers are -2147483648, -1, 3 and 2147483647, all refused, and then
        // 2, which is taken. They are long long so that the list has one type and `last` + 1
        // cannot overflow.
        for (const long long written : {static_cast<long long>(INT_MIN), -1LL, f.last + 1LL,
                                        static_cast<long long>(INT_MAX), static_cast<long long>(f.last)}) {
            SCOPED_TRACE(name + " = " + std::to_string(written));
            const std::string value = std::to_string(written);
            // A name with a dot is written as a list of one record:
            // "gesturesParameters.swipeDirection" with 4 becomes {"gesturesParameters":
            // [{"swipeDirection": 4}]}.
            const std::string fieldsJson = dot == std::string::npos
                                               ? "{\"" + name + "\": " + value + "}"
                                               : "{\"" + name.substr(0, dot) + "\": [{\"" +
                                                     name.substr(dot + 1) + "\": " + value + "}]}";
            const std::string path = "Enums/" + std::string(f.type) + std::to_string(n++);
            const std::string file =
                Write(path, std::string(R"({"type": ")") + f.type + R"(", "fields": )" + fieldsJson + "}");
            engine::LogCapture log;
            engine::Object* asset = runtime->GetResources().LoadAsset(path);
            ASSERT_NE(asset, nullptr);
            const bool taken = written == f.last;
            EXPECT_EQ(f.read(asset), taken ? f.last : f.fallback);
            // The error line puts the index after the list's name, so the same field is expected
            // there as "gesturesParameters[0].swipeDirection".
            const std::string where =
                dot == std::string::npos ? name : name.substr(0, dot) + "[0]." + name.substr(dot + 1);
            if (!taken) {
                EXPECT_EQ(
                    log.Count(LogType::Error, file + " (" + f.type + "): field '" + where + "': " + value +
                                                  " is outside 0.." + std::to_string(f.last) +
                                                  "; the default " + std::to_string(f.fallback) + " is kept"),
                    1);
            }
            EXPECT_EQ(log.Count(LogType::Error), taken ? 0 : 1);
        }
    }
}

// A balancing that names itself as its playable or its objective settings is said, naming the field, and the
// reference is dropped; the rest of it is read.
TEST_F(ContentBoundsTest, ABalancingThatNamesItselfIsSaid) {
    const std::string file =
        Write("Balancing/Loop", R"({"type": "LevelBalancing", "fields": {"levelNumber": 4,
        "IngamePlayableData": [{"asset": "Balancing/Loop"}], "ObjectiveSettings": {"asset": "Balancing/Loop"}}})");
    engine::LogCapture log;
    // The load has to come back with an asset although the file refers to itself twice, once in a
    // list and once as a single reference.
    auto* balancing = runtime->GetResources().Load<LevelBalancing>("Balancing/Loop");
    ASSERT_NE(balancing, nullptr);
    EXPECT_EQ(balancing->levelNumber, 4);
    // The reference to itself was the list's only element, so dropping it leaves the list empty.
    EXPECT_TRUE(balancing->IngamePlayableData.empty());
    EXPECT_EQ(balancing->ObjectiveSettings, nullptr);
    EXPECT_EQ(
        log.Count(LogType::Error, file + " (LevelBalancing): field 'IngamePlayableData': the level balancing "
                                         "'Loop' lists itself among its playables"),
        1);
    // Count looks for the text anywhere in a line, so the file and type in front can be left out
    // here.
    EXPECT_EQ(log.Count(LogType::Error, "field 'ObjectiveSettings': the level balancing 'Loop' names itself"),
              1);
    // One line for each of the two fields; the valid levelNumber adds none.
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

// A bound inside a list names the element: the tray layouts of the game parameters.
TEST_F(ContentBoundsTest, ABoundInAListNamesTheElement) {
    const std::string file = Write("Parameters/Trays", R"({"type": "GameParameters", "fields": {"TrayInfo": [
        {"TraySize": 3, "GridCapacity": 3}, {"TraySize": -5, "GridCapacity": 2147483647}]}})");
    engine::LogCapture log;
    auto* parameters = runtime->GetResources().Load<GameParameters>("Parameters/Trays");
    ASSERT_NE(parameters, nullptr);
    // The second element stays in the list although both its numbers are refused: each field falls
    // back to its own default of 0, and the first element is untouched.
    ASSERT_EQ(parameters->TrayInfo.size(), 2u);
    EXPECT_EQ(parameters->TrayInfo[0].TraySize, 3);
    EXPECT_EQ(parameters->TrayInfo[1].TraySize, 0);
    EXPECT_EQ(parameters->TrayInfo[1].GridCapacity, 0);
    // Ends inside the quoted field name, so each check below completes it, as in
    // 'TrayInfo[1].TraySize'. Indexes count from 0, so [1] is the second layout.
    const std::string prefix = file + " (GameParameters): field 'TrayInfo[1].";
    EXPECT_EQ(log.Count(LogType::Error, prefix + "TraySize': -5 is outside 0..16; the default 0 is kept"), 1);
    EXPECT_EQ(log.Count(LogType::Error, prefix + "GridCapacity': 2147483647 is outside 0..16"), 1);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

// A level's customer list past its bound is refused whole (a shift with none), with an error line naming the
// scene, the object and the field; at the bound it is read.
TEST_F(ContentBoundsTest, ACustomerListPastItsBoundIsRefusedWhole) {
    // Takes the bound itself, one more and a far larger number: 1000 customers are read, 1001 and
    // 100000 are refused.
    for (const size_t count :
         {ContentBounds::kMaxCustomers, ContentBounds::kMaxCustomers + 1, size_t{100000}}) {
        SCOPED_TRACE(count);
        std::string customers;
        // Puts a comma before every element but the first, since JSON allows none at the end of a
        // list.
        for (size_t i = 0; i < count; ++i) customers += std::string(i ? "," : "") + R"({"time": 0})";
        const fs::path file = contentDir / "Scenes" / ("Crowd" + std::to_string(count) + ".scene.json");
        fs::create_directories(file.parent_path());
        // The smallest scene that holds a list: one object with one component, whose field carries
        // all the customers.
        std::ofstream(file) << R"({"objects": [{"id": 1, "name": "Customers", "components": [{"id": 2, )"
                            << R"("type": "LevelCustomerList", "fields": {"customerList": [)" << customers
                            << "]}}]}]}";
        Restart();
        engine::LogCapture log;
        runtime->Scenes().LoadScene("Scenes/Crowd" + std::to_string(count));
        auto* list = runtime->FindObjectOfType<LevelCustomerList>();
        ASSERT_NE(list, nullptr);
        const bool refused = count > ContentBounds::kMaxCustomers;
        // Refused means no customers at all: 1001 entries give an empty list, not the first 1000.
        EXPECT_EQ(list->customerList.size(), refused ? 0u : count);
        // At the bound the same line is expected 0 times, so an error raised one element too early
        // would be caught.
        EXPECT_EQ(log.Count(LogType::Error, file.string() +
                                                ": object 'Customers' (LevelCustomerList): field "
                                                "'customerList': has " +
                                                std::to_string(count) +
                                                " elements, more than the 1000 allowed; the default is kept"),
                  refused ? 1 : 0);
        EXPECT_EQ(log.Count(LogType::Error), refused ? 1 : 0);
    }
}

// The combo tables stay in range whatever the combo start: the step is worked out without overflow.
TEST_F(ContentBoundsTest, ComboStepsOfExtremeStartsStayInTheTable) {
    // Built directly and not read from an asset, so the bounds applied on reading do not stand in
    // the way of the extreme starts.
    GameParameters parameters;
    parameters.checkoutComboScore = {20, 40, 60};
    // The step is the combo minus the start: equal values give the first score, 20, steps past the
    // end keep the last, 60, and a combo below the start gives 0. The differences do not fit an
    // int: 0 minus INT_MIN is 2147483648, one more than INT_MAX, and INT_MIN minus 2 falls below
    // the range, so plain int arithmetic would overflow.
    for (const auto& [start, combo, score] : {std::tuple{INT_MIN, INT_MAX, 60}, std::tuple{INT_MIN, 0, 60},
                                              std::tuple{INT_MAX, INT_MAX, 20}, std::tuple{2, INT_MIN, 0}}) {
        SCOPED_TRACE(std::to_string(start) + " " + std::to_string(combo));
        parameters.checkoutComboStartsOnClient = start;
        EXPECT_EQ(parameters.ScoreForCheckoutCombo(combo), score);
    }
}

}  // namespace
