/*
 * Runs the settings store against real SQLite files and reads the outcome back through a reopened
 * store, a raw SQLite connection or the file's bytes. Work that needs a sudden death, another user
 * or a process with its own state runs in a forked child, whose exit code or signal tells the
 * parent which check failed. Captured log lines show that a problem is reported as often as
 * expected. Many tests depend on scopes: a store's destructor writes its pending changes and lets
 * go of the file, so an inner block must end before the file is inspected, altered or opened
 * again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <variant>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using Store = engine::SettingsStore;

namespace {

// A file that cannot be opened gives an empty string, so comparing against a missing file fails on
// its content.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes on return, so the next open sees all the
// bytes.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A raw connection to a settings file, to build foreign files and look at what was written.
class Raw {
public:
    // SQLite opens for writing and creates a database that does not exist yet, which is how the
    // foreign files below come to be.
    explicit Raw(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    // Closing also rolls back an open transaction and drops its locks. A temporary such as
    // `Raw(file).Rows()` therefore holds nothing past its own statement.
    ~Raw() { sqlite3_close(db); }
    // Takes several statements separated by semicolons and stops at the first that fails.
    bool Exec(const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Every stored key with its value as text.
    std::map<std::string, std::string> Rows() {
        std::map<std::string, std::string> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM settings", -1, &statement, nullptr);
        // If the prepare failed, for instance because there is no such table, `statement` is still
        // null and the step returns an error instead of a row, so the map comes back empty.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The text is fetched before its length, since the length is that of the form last
            // converted to. Building the string from both keeps nul bytes inside keys and values;
            // a NULL column becomes an empty string.
            auto text = [&](int column) {
                auto bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                return std::string(bytes ? bytes : "",
                                   static_cast<size_t>(sqlite3_column_bytes(statement, column)));
            };
            // A blob key and a text key with the same bytes would fall together into one entry
            // here.
            rows[text(0)] = text(1);
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db = nullptr;
};

// Runs `body` in a forked child and returns its wait status; the child ends with `body`'s exit code.
int InChild(const std::function<int()>& body) {
    pid_t child = fork();
    // `_exit` ends the child without running exit handlers or flushing stdio buffers copied from
    // the parent, and keeps it from going on with the rest of the test run. The locals of `body`
    // are already destroyed by then, so a store in it has written its changes unless the child was
    // killed.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // This is the raw wait status: callers must take it apart with WIFEXITED, WIFSIGNALED and
    // their kin before reading a code from it.
    return status;
}

}  // namespace

// Gives each test a folder of its own. `file` is only a path inside it: nothing exists there until
// a store or a raw connection creates it. The fixture shares its name with the engine's class, so
// the tests name that class through the alias `Store`.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-store-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds
        // the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "settings.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path file;
};

TEST_F(SettingsStore, ValuesOfEachKindSurviveARestart) {
    using Value = std::variant<int, float, std::string>;
    // The values sit at the edges of each kind: both ends of int, the largest and smallest float
    // magnitudes, and a string whose explicit length of 3 keeps the nul in its middle.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"int zero", 0},
        {"int negative", -42},
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"float", 0.1f},
        {"float negative zero", -0.0f},
        {"float max", FLT_MAX},
        {"float denormal", FLT_TRUE_MIN},
        {"float infinity", -INFINITY},
        {"float nan", NAN},
        {"string empty", std::string()},
        {"string unicode", std::string("Grüße, 世界")},
        {"string with nul", std::string("a\0b", 3)},
        {"string long", std::string(100000, 'x')},
    };
    // Runs once on the values in memory and once on those read from the file. The defaults passed
    // in (7, 7.0f, "default") match no stored value, so a getter that falls back to its default is
    // caught.
    auto expectHeld = [&](const Store& store, const char* when) {
        for (auto& [key, value] : cases) {
            SCOPED_TRACE(std::string(when) + ": " + key);
            ASSERT_TRUE(store.HasKey(key));
            if (auto number = std::get_if<int>(&value)) {
                EXPECT_EQ(store.GetInt(key, 7), *number);
            }
            if (auto real = std::get_if<float>(&value)) {
                float read = store.GetFloat(key, 7.0f);
                // NaN is unequal even to itself, so it is only checked to be some NaN, not for its
                // exact bits.
                if (std::isnan(*real)) {
                    EXPECT_TRUE(std::isnan(read));
                } else {
                    // Comparing bits catches a lost sign: -0.0f == 0.0f holds, though their bits
                    // differ.
                    EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(*real)) << read;
                }
            }
            if (auto text = std::get_if<std::string>(&value)) {
                EXPECT_EQ(store.GetString(key, "default"), *text);
            }
        }
    };

    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        for (auto& [key, value] : cases) {
            if (auto number = std::get_if<int>(&value)) store.SetInt(key, *number);
            if (auto real = std::get_if<float>(&value)) store.SetFloat(key, *real);
            if (auto text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        }
        expectHeld(store, "before the flush");
        EXPECT_TRUE(store.Flush());
    }
    LogCapture log;
    Store reopened;
    ASSERT_TRUE(reopened.Open(file));
    expectHeld(reopened, "after a restart");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStore, KeysWithQuotesAndOddCharactersAreStoredAsTheyAre) {
    // Quotes and the DROP TABLE text would break a statement that had keys pasted into it,
    // `%_*?[]` are pattern characters, and "Key" beside "key" shows that case counts.
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "'); DROP TABLE settings; --",
        "",
        "%_*?[]",
        "back\\slash",
        std::string("nul\0key", 7),
        "ключ 🔑",
        "  spaced  ",
        "\n\t",
        "Key",
        "key",
        "Profile_03PlayerMoney",
    };
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        // Each key is its own value, so a value stored under the wrong key shows up.
        for (auto& key : keys) store.SetString(key, key);
        ASSERT_TRUE(store.Flush());
    }
    std::map<std::string, std::string> expected;
    for (auto& key : keys) expected[key] = key;
    // The whole table is compared, so an extra row or an altered key fails as well as a missing
    // one.
    EXPECT_EQ(Raw(file).Rows(), expected);

    Store reopened;
    ASSERT_TRUE(reopened.Open(file));
    for (auto& key : keys) EXPECT_EQ(reopened.GetString(key, "missing"), key);
}

TEST_F(SettingsStore, AKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
    Store store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("k", 5);
    EXPECT_EQ(store.GetInt("k"), 5);
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k", "d"), "d");

    // Setting another kind replaces the value: the int 5 is gone, and GetInt answers its default 9
    // rather than a converted 1.5.
    store.SetFloat("k", 1.5f);
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_EQ(store.GetFloat("k"), 1.5f);

    store.SetString("k", "x");
    EXPECT_EQ(store.GetFloat("k", 3.0f), 3.0f);
    EXPECT_EQ(store.GetString("k"), "x");
    ASSERT_TRUE(store.Flush());
    store.Close();

    // The same store object can be opened again after Close. The kind must have come back from the
    // file, since "x" still reads as a string and as neither number.
    ASSERT_TRUE(store.Open(file));
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetString("k"), "x");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(SettingsStore, DeleteKeyAndDeleteAllReachTheFileWithTheFlush) {
    Store store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Flush());

    store.DeleteKey("a");
    // The deletion shows in memory at once; the row leaves the file with the flush below.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Raw(file).Rows(), (std::map<std::string, std::string>{{"b", "2"}, {"c", "3"}}));

    // Values set after DeleteAll are kept: the flush empties the table before writing them.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    store.SetInt("b", 20);
    store.SetInt("d", 4);
    ASSERT_TRUE(store.Flush());
    // "c" is gone though it was never deleted by name, and "b" holds the new 20, not the old 2.
    EXPECT_EQ(Raw(file).Rows(), (std::map<std::string, std::string>{{"b", "20"}, {"d", "4"}}));
}

TEST_F(SettingsStore, CloseAndDestructionWritePendingChanges) {
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("closed", 1);
        store.Close();
        EXPECT_FALSE(store.IsOpen());
        EXPECT_TRUE(store.Path().empty());
        ASSERT_TRUE(store.Open(file));
        // Nothing flushes or closes after this: the destructor at the end of the block has to
        // write it.
        store.SetInt("destroyed", 2);
    }
    Store reopened;
    ASSERT_TRUE(reopened.Open(file));
    EXPECT_EQ(reopened.GetInt("closed"), 1);
    EXPECT_EQ(reopened.GetInt("destroyed"), 2);
}

TEST_F(SettingsStore, KilledProcessLosesOnlyWhatWasNotFlushed) {
    // SIGKILL cannot be caught, so no destructor runs in the child and the pending B = 2 and A =
    // 100 are lost. The flushed A = 1 is what the parent must find.
    int status = InChild([&] {
        Store store;
        if (!store.Open(file)) return 1;
        store.SetInt("A", 1);
        store.Flush();
        store.SetString("C", "flushed too");
        store.Flush();
        store.SetInt("B", 2);
        store.SetInt("A", 100);
        raise(SIGKILL);
        return 2;
    });
    // A child that failed to open the file exits with 1 instead of dying by the signal, and the
    // streamed status shows it.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    LogCapture log;
    Store store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("A"), 1);
    EXPECT_EQ(store.GetString("C"), "flushed too");
    EXPECT_FALSE(store.HasKey("B"));
    // A file left by a killed process must open without any complaint.
    EXPECT_TRUE(log.Lines().empty());
}

// Saves asked to flush soon share one transaction per frame: none reaches the file while the frame runs,
// all do at its end (or when the game pauses), and a process killed after the frame keeps them.
TEST_F(SettingsStore, SavesOfAFrameReachTheFileTogetherAtItsEnd) {
    int status = InChild([&] {
        Store store;
        if (!store.Open(file)) return 1;
        // With no frame running, FlushSoon writes at once, so the row is in the file by the next
        // line.
        store.SetInt("outside", 1);
        store.FlushSoon();
        if (Raw(file).Rows() != std::map<std::string, std::string>{{"outside", "1"}}) return 3;
        engine::Runtime runtime("");
        int step = 0;
        // Starts as true so that a system that never ran fails the check after the first step
        // instead of passing it.
        bool seenMidFrame = true;
        runtime.AddSystem(engine::Runtime::Phase::Input, [&] {
            ++step;
            store.SetInt("frame" + std::to_string(step), step);
            store.FlushSoon();
            store.SetString("text", "of frame " + std::to_string(step));
            store.FlushSoon();
            // Looks at the file through a separate connection while the frame still runs: the row
            // must not be there yet.
            seenMidFrame = Raw(file).Rows().count("frame" + std::to_string(step)) != 0;
            if (step == 2) {
                // Pausing must write what is waiting straight away. The flag is reused to report
                // failure: if "frame2" is still missing after the pause, it is set to true and the
                // child returns 5.
                runtime.SetPaused(true);
                if (Raw(file).Rows().count("frame2") == 0) seenMidFrame = true;
                // Saved after the pause but still inside frame 2, so it has to reach the file at
                // that frame's end.
                store.SetInt("after pause", 1);
                store.FlushSoon();
            }
            // Kills the process inside the third frame, after its saves were asked for but before
            // its end. "frame3" is therefore lost and "text" stays at "of frame 2".
            if (step == 3) raise(SIGKILL);
        });
        runtime.Step(0.02f);
        if (seenMidFrame) return 4;
        runtime.Step(0.02f);
        if (seenMidFrame) return 5;
        runtime.Step(0.02f);
        // Reached only if the kill did not happen.
        return 6;
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    Store store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("outside"), 1);
    EXPECT_EQ(store.GetInt("frame1"), 1);
    EXPECT_EQ(store.GetInt("frame2"), 2);
    EXPECT_EQ(store.GetInt("after pause"), 1);
    EXPECT_EQ(store.GetString("text"), "of frame 2");
    EXPECT_FALSE(store.HasKey("frame3"));
}

// A store closed or destroyed while it waits for the frame's end writes what it holds and is forgotten.
TEST_F(SettingsStore, AStoreGoneBeforeTheFrameEndsIsNotFlushedAgain) {
    {
        // Stands in for a running frame: FlushSoon waits while it lives. It is declared before
        // both stores and so outlives them, which makes its end come when neither has anything
        // left to flush.
        Store::FrameFlushes frame;
        {
            Store store;
            ASSERT_TRUE(store.Open(file));
            store.SetInt("destroyed", 1);
            store.FlushSoon();
        }
        Store closed;
        ASSERT_TRUE(closed.Open(dir / "closed.db"));
        closed.SetInt("closed", 2);
        closed.FlushSoon();
        closed.Close();
        // The store has no file any more, so this value stays in memory and must not turn up in
        // closed.db.
        closed.SetInt("after close", 3);
        closed.FlushSoon();
    }
    EXPECT_EQ(Raw(file).Rows(), (std::map<std::string, std::string>{{"destroyed", "1"}}));
    EXPECT_EQ(Raw(dir / "closed.db").Rows(), (std::map<std::string, std::string>{{"closed", "2"}}));
}

TEST_F(SettingsStore, DamagedFileIsReportedMovedAsideAndReplaced) {
    // `make` produces the damaged file, and `earlierAsides` says how many numbered copies from
    // earlier damage already lie beside it.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        int earlierAsides;
    };
    const std::vector<Case> cases = {
        {"text file", [](const fs::path& f) { WriteBytes(f, "volume=0.5\nlanguage=2\n"); }, 0},
        {"foreign database",
         [](const fs::path& f) {
             Raw(f).Exec(
                 "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
         },
         0},
        {"settings table of another shape",
         [](const fs::path& f) {
             Raw(f).Exec(
                 "CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings VALUES ('a', 'b')");
         },
         0},
        {"corrupt pages",
         [](const fs::path& f) {
             {
                 // 300 values of 200 bytes make about 60,000 bytes, well past the range
                 // overwritten below. The store must be gone before the bytes are read, as its
                 // destructor writes them.
                 Store store;
                 store.Open(f);
                 for (int i = 0; i < 300; ++i)
                     store.SetString("key" + std::to_string(i), std::string(200, 'v'));
             }
             std::string bytes = ReadBytes(f);
             // Leaves the first 4096 bytes with the database header alone, so the file still looks
             // like SQLite and the damage lies further in.
             for (size_t i = 4096; i < 4096 * 3 && i < bytes.size(); ++i) bytes[i] = '\xAB';
             WriteBytes(f, bytes);
         },
         0},
        {"damaged twice", [](const fs::path& f) { WriteBytes(f, "second damage"); }, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path caseFile = dir / c.name / "settings.db";
        fs::create_directories(caseFile.parent_path());
        c.make(caseFile);
        for (int n = 1; n <= c.earlierAsides; ++n)
            WriteBytes(caseFile.string() + ".damaged-" + std::to_string(n), "x");
        // Taken before the store opens the file, to show that the copy set aside is the same byte
        // for byte.
        const std::string original = ReadBytes(caseFile);
        // The next free number is expected: .damaged-1 when there is none yet, .damaged-3 after
        // two earlier ones.
        const fs::path aside = caseFile.string() + ".damaged-" + std::to_string(c.earlierAsides + 1);

        LogCapture log;
        Store store;
        ASSERT_TRUE(store.Open(caseFile));
        EXPECT_EQ(log.Count(LogType::Error, caseFile.string()), 1);
        EXPECT_TRUE(log.Contains(aside.string()));
        EXPECT_EQ(ReadBytes(aside), original);
        // One case has a row 'a' in its own `settings` table; nothing of it may carry over into
        // the fresh file.
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Flush());
        store.Close();

        log.Clear();
        // A second open without log lines shows that the replacement is a proper settings file and
        // is not set aside in turn.
        ASSERT_TRUE(store.Open(caseFile));
        EXPECT_EQ(store.GetInt("fresh"), 1);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(SettingsStore, UnreadableRowsAreSkippedWithAWarning) {
    {
        // Opening is enough to create the table that the raw INSERT below needs.
        Store store;
        ASSERT_TRUE(store.Open(file));
    }
    // The columns are key, kind and value, where kind 1 reads back as an int and 2 as a float.
    // 1099511627776 is 2^40, which does not fit a 32-bit int.
    Raw(file).Exec(
        "INSERT INTO settings VALUES ('good', 1, 5), ('unknown kind', 9, 1), ('int as text', 1, 'five'), "
        "('too big', 1, 1099511627776), ('float', 2, 2.5)");

    LogCapture log;
    Store store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_EQ(store.GetFloat("float"), 2.5f);
    for (const char* key : {"unknown kind", "int as text", "too big"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_EQ(log.Count(LogType::Warning, key), 1) << key;
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // Bad rows alone do not make the file count as damaged: it stays in place and its good rows
    // are used.
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(SettingsStore, UnusableLocationIsReportedAndTheStoreWorksInMemory) {
    // A plain file in place of a folder makes the path unusable for any user, root included, which
    // taking away permissions would not.
    WriteBytes(dir / "blocker", "a file where a folder should be");
    const fs::path inside = dir / "blocker" / "settings.db";
    LogCapture log;
    Store store;
    EXPECT_FALSE(store.Open(inside));
    EXPECT_EQ(log.Count(LogType::Error, inside.string()), 1);
    EXPECT_FALSE(store.IsOpen());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadBytes(dir / "blocker"), "a file where a folder should be");

    // The store that failed to open can be opened elsewhere, and missing parent folders are
    // created on the way.
    EXPECT_TRUE(store.Open(dir / "missing" / "folders" / "settings.db"));
    EXPECT_TRUE(fs::exists(dir / "missing" / "folders" / "settings.db"));
}

TEST_F(SettingsStore, LockedFileIsReportedButNotMovedAside) {
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("a", 1);
    }
    LogCapture log;
    {
        Raw other(file);
        // Holds the file locked until `other` is destroyed at the end of the block, after the
        // store that failed to open.
        ASSERT_TRUE(other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"));
        Store store;
        EXPECT_FALSE(store.Open(file));
        EXPECT_EQ(log.Count(LogType::Error, file.string()), 1);
    }
    // A locked file is busy, not damaged: moving it aside would take away values that are still
    // good, as the last check shows.
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
    Store store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(SettingsStore, FailedFlushIsReportedAndKeepsTheChangesForTheNextOne) {
    Store store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());

    LogCapture log;
    // Held in an optional so that the connection can be closed in the middle of the test.
    auto other = std::make_optional<Raw>(file);
    // Takes SQLite's write lock, so the store's flush cannot write while this transaction is open.
    ASSERT_TRUE(other->Exec("BEGIN IMMEDIATE"));
    store.SetInt("a", 2);
    store.SetInt("b", 3);
    // Set, deleted and set again: only the last state counts, so "a" must end as 4.
    store.DeleteKey("a");
    store.SetInt("a", 4);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogType::Error, file.string()), 1);
    // Closing the other connection ends its transaction and frees the lock, so the same pending
    // changes can now be written.
    other.reset();

    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Raw(file).Rows(), (std::map<std::string, std::string>{{"a", "4"}, {"b", "3"}}));
}

// A file that opens cleanly but is found damaged by a write (its free-page list is garbage, which reading the
// values never touches): the flush moves it aside and a fresh file holds every value, also after a restart.
TEST_F(SettingsStore, FileDamagedOnWriteIsReplacedHoldingEveryValue) {
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        for (int i = 0; i < 200; ++i) store.SetString("old" + std::to_string(i), std::string(500, 'o'));
        ASSERT_TRUE(store.Flush());
        // Deleting 190 of the 200 values empties whole pages, which SQLite puts on its free list.
        // The destructor writes these deletions.
        for (int i = 10; i < 200; ++i) store.DeleteKey("old" + std::to_string(i));
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 100u);
    // The database header: page size at offset 16 (two bytes), first free-list trunk page at 32 (four).
    auto bigEndian = [&bytes](size_t at, int size) {
        uint32_t value = 0;
        // The cast to uint8_t matters where char is signed: a byte such as 0xAB would otherwise
        // extend its sign over the higher bits. The bytes 0x10 0x00 give 4096.
        for (int i = 0; i < size; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    };
    // 65536 does not fit in two bytes, so the header writes that page size as 1.
    const size_t pageSize = bigEndian(16, 2) == 1 ? 65536 : bigEndian(16, 2);
    const size_t trunk = bigEndian(32, 4);
    // 0 means that the free list is empty, and page 1 holds the header itself.
    ASSERT_GT(trunk, 1u) << "no free pages to damage";
    // Pages count from 1: with 4096-byte pages, trunk page 5 covers bytes 16384 to 20479.
    for (size_t i = (trunk - 1) * pageSize; i < trunk * pageSize && i < bytes.size(); ++i) bytes[i] = '\xAB';
    WriteBytes(file, bytes);

    LogCapture log;
    Store store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_TRUE(log.Lines().empty());
    // About 50,000 bytes of new values need more pages, which sends SQLite to the damaged free
    // list.
    for (int i = 0; i < 100; ++i) store.SetString("new" + std::to_string(i), std::string(500, 'n'));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(log.Count(LogType::Error, "was found damaged when written"), 1);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
    store.Close();

    log.Clear();
    ASSERT_TRUE(store.Open(file));
    EXPECT_TRUE(log.Lines().empty());
    // These ten were not changed since the open, so the fresh file must be filled from all values
    // in memory, not just from the pending ones.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(store.GetString("old" + std::to_string(i)), std::string(500, 'o')) << i;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(store.GetString("new" + std::to_string(i)), std::string(500, 'n')) << i;
    // A value deleted before the damage must not come back with the replacement.
    EXPECT_FALSE(store.HasKey("old10"));
}

// A file the game may read but not write (here: read-only for the user the game runs as) is said once at
// open; the values are there, and the game plays on in memory with no line per flush.
TEST_F(SettingsStore, ReadOnlyFileIsSaidOnceAtOpenAndTheStorePlaysOnInMemory) {
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("PlayerMoney", 120);
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // mkdtemp makes the folder private to its owner; others need to read and enter it for the
    // child to reach the file under another user. The owner keeps full rights so that TearDown can
    // delete it.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    const std::string before = ReadBytes(file);
    // The switch of user stays inside the child. Codes 10 to 15 each name the step that failed.
    int status = InChild([&] {
        // Root may write any file: the check runs as an ordinary user.
        if (geteuid() == 0 && setuid(65534) != 0) return 10;
        LogCapture log;
        Store store;
        if (!store.Open(file)) return 11;
        if (log.Count(LogType::Error, "cannot be written; progress will not be kept") != 1) return 12;
        if (store.IsWritable() || store.GetInt("PlayerMoney") != 120) return 13;
        store.SetInt("PlayerMoney", 200);
        // Flush admits that nothing was written, yet the new value 200 still counts in memory.
        if (store.Flush() || store.GetInt("PlayerMoney") != 200) return 14;
        store.Close();
        // One line in total, counted after Close, so neither the flush nor the closing added
        // another.
        return log.Lines().size() == 1 ? 0 : 15;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(file), before);
}

// A row whose key is not text (an edited file) never stands for the text key of the same spelling.
TEST_F(SettingsStore, RowWithABlobKeyIsSkippedAndDoesNotShadowTheTextKey) {
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("PlayerMoney", 120);
    }
    ASSERT_TRUE(
        Raw(file).Exec("INSERT INTO settings VALUES (CAST('PlayerMoney' AS BLOB), 1, 999999), "
                       "(CAST('OnlyBlob' AS BLOB), 1, 5)"));
    // The first run reads 120 and stores 130, the second reads 130 and stores 131. Both warn about
    // two rows, so writing the text key leaves the blob rows where they are.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        LogCapture log;
        Store store;
        ASSERT_TRUE(store.Open(file));
        EXPECT_EQ(store.GetInt("PlayerMoney"), run == 0 ? 120 : 130);
        EXPECT_FALSE(store.HasKey("OnlyBlob"));
        EXPECT_EQ(log.Count(LogType::Warning, "holds a row whose key is not text; it is ignored"), 2);
        store.SetInt("PlayerMoney", 130 + run);
    }
    Store store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("PlayerMoney"), 131);
}

TEST(SettingsStorePath, DefaultPathIsInTheUserDataFolder) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"/data/home", "/home/player", "/data/home/shift/settings.db"},
        {std::nullopt, "/home/player", "/home/player/.local/share/shift/settings.db"},
        {"", "/home/player", "/home/player/.local/share/shift/settings.db"},
        {"relative/data", "/home/player", "/home/player/.local/share/shift/settings.db"},
    };
    // Copies the value, because the pointer from getenv may not outlive a later setenv. An unset
    // variable becomes nullopt.
    auto saved = [](const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // Also puts each case's value in place: nullopt removes the variable, which is not the same as
    // setting it to nothing.
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    const auto savedDataHome = saved("XDG_DATA_HOME");
    const auto savedHome = saved("HOME");
    for (auto& c : cases) {
        restore("XDG_DATA_HOME", c.dataHome);
        setenv("HOME", c.home.c_str(), 1);
        // EXPECT rather than ASSERT, so that a failure still reaches the lines that restore the
        // environment for the rest of the process.
        EXPECT_EQ(Store::DefaultPath(), c.expected) << c.dataHome.value_or("(unset)");
    }
    restore("XDG_DATA_HOME", savedDataHome);
    restore("HOME", savedHome);
}

TEST_F(SettingsStore, CurrentIsTheInstalledStoreElseAnInMemoryOneThatSaysSo) {
    Store installed;
    Store::SetCurrent(&installed);
    EXPECT_EQ(&Store::Current(), &installed);
    // Must come before `installed` is destroyed, or the current store would be a dangling pointer;
    // the child below also needs none installed.
    Store::SetCurrent(nullptr);

    // With none installed, the user's real file is never opened: look at it in a child, whose process
    // has not used the fallback yet.
    const fs::path dataHome = dir / "data";
    int status = InChild([&] {
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        LogCapture log;
        Store& current = Store::Current();
        // The second call shows that the missing store is reported once, not at each use.
        Store::Current();
        if (&current == &installed || current.IsOpen()) return 1;
        current.SetInt("kept in memory", 7);
        if (current.GetInt("kept in memory") != 7) return 2;
        return log.Count(engine::LogType::Error, "No stored-settings store is installed") == 1 ? 0 : 3;
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Neither using the fallback nor setting a value in it may create a file in the user's data
    // folder.
    EXPECT_FALSE(fs::exists(dataHome / "shift" / "settings.db"));
}
