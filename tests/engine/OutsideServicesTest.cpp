/*
 * Checks what ServicesLog keeps in memory and what it writes to services.log, which goes in the
 * folder of the current SettingsStore. The fixture therefore opens a store in a new temporary
 * folder and makes it current before a test writes anything, and undoes this in the reverse order
 * afterwards. The tests compare the last line in memory, the whole file, or the errors in the
 * engine log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/OutsideServices.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"

namespace {

// A runtime with a stored-settings file in a folder of its own, where "services.log" goes.
class OutsideServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "services-log-XXXXXX").string();
        // mkdtemp puts the real name in place of the X's inside the string itself, so the folder
        // is read from pattern only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        ASSERT_TRUE(store.Open(folder / "settings.db"));
        engine::SettingsStore::SetCurrent(&store);
    }
    void TearDown() override {
        // Unset before closing, so that nothing finds a closed store as the current one.
        engine::SettingsStore::SetCurrent(nullptr);
        store.Close();
        std::error_code ignored;
        // The overload with an error code does not throw if the folder cannot be removed.
        std::filesystem::remove_all(folder, ignored);
    }
    std::string File() const {
        std::ifstream file(folder / "services.log");
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    engine::Runtime runtime;
    engine::SettingsStore store;
    std::filesystem::path folder;
};

// Without debug output the record says only whether an id was set, never the id itself.
TEST_F(OutsideServicesTest, TheCustomerIdIsRecordedOnlyWithTheClientsDebugOutputOn) {
    struct Case {
        bool debug;
        const char* id;
        const char* record;
    };
    for (const Case& c : {Case{true, "1749605805", "attribution customer user id 1749605805"},
                          Case{false, "1749605805", "attribution customer user id set"},
                          Case{false, "", "attribution customer user id missing"}}) {
        engine::AttributionClient::SetDebugMode(c.debug);
        engine::AttributionClient::SetCustomerUserId(c.id);
        EXPECT_EQ(engine::ServicesLog::Lines().back(), c.record) << c.debug << " " << c.id;
    }
}

TEST_F(OutsideServicesTest, EachRecordIsInTheFileAsAWholeLineWhenItIsWritten) {
    engine::ServicesLog::Write("games sign-in -> true");
    EXPECT_EQ(File(), "games sign-in -> true\n");
    // A line this long shows that length neither cuts nor splits a record.
    const std::string longLine = "attribution event long " + std::string(20000, 'x');
    engine::ServicesLog::Write(longLine);
    EXPECT_EQ(File(), "games sign-in -> true\n" + longLine + "\n");
}

// A services log planted as a link, a folder or a pipe is refused with one line; the calls stay in memory.
TEST_F(OutsideServicesTest, AServicesLogThatIsNotARegularFileIsRefusedAndTheCallsKept) {
    {
        std::ofstream outside(folder / "outside.txt");
        outside << "kept";
    }
    std::filesystem::create_symlink(folder / "outside.txt", folder / "services.log");
    engine::LogCapture log;
    engine::ServicesLog::Write("games sign-in -> true");
    engine::ServicesLog::Write("games sign-in -> false");
    // Two writes give one error line, so the refusal is not repeated for each call.
    EXPECT_EQ(log.Count(engine::LogType::Error, "services.log is a link"), 1);
    EXPECT_EQ(engine::ServicesLog::Lines().back(), "games sign-in -> false");
    std::ifstream outside(folder / "outside.txt");
    // The link's target must be untouched: neither emptied nor added to.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(outside)), std::istreambuf_iterator<char>()),
              "kept");
}

}  // namespace
