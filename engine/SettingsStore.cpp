/*
 * Keeps typed settings in an in-memory table and carries the changes over to one SQLite file. Open
 * loads the readable rows into `values`; from then on reads and writes touch memory alone, while
 * `changed` and `clearAll` record what the file still lacks. Flush turns that record into one
 * transaction, and swaps the file for a fresh one when the write finds it damaged. FlushSoon puts
 * the flush off while a frame is under way by linking the store into a list shared by all stores,
 * which FlushWaiting empties. That list, the frame count and the installed store are globals
 * without a lock.
 */
#include "engine/SettingsStore.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/FrameFlushHook.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Stored kinds; each is the index of its alternative in SettingsStore::Value plus one.
constexpr int IntKind = 1;
constexpr int FloatKind = 2;
constexpr int StringKind = 3;

// `value` has no declared type, so SQLite keeps an integer, a real or a text just as it was bound;
// ReadRows checks that type against `kind`.
constexpr const char* CreateTableSql =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// ON CONFLICT (key) needs `key` to be the primary key or otherwise unique, which is one reason why
// CheckShape insists on it.
constexpr const char* UpsertSql =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Borrowed, not owned: the destructor of the installed store resets it, so Current never answers a
// destroyed store.
SettingsStore* installed = nullptr;
// Frames under way (FrameFlushes alive) and the stores waiting for their end; plain pointers so that no
// static destructor runs after a store's.
int framesUnderWay = 0;
SettingsStore* firstWaiting = nullptr;
void (*beforeFrameFlush)() = nullptr;

// Owns a statement used once while opening.
struct Query {
    sqlite3_stmt* statement = nullptr;
    ~Query() { sqlite3_finalize(statement); }
};

// Extended result codes carry the primary code in their low byte, so the mask lets every variant
// of a corruption error count: 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Looks at the entry itself rather than at a link's target, so a dangling link counts as existing.
// A lookup that fails for another reason than absence also counts, which makes MoveAside pass over
// a name it can't judge.
bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

// Appends to the whole name; replacing the extension would turn "settings.db" into something
// SQLite does not pair with its "-wal" file.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

}  // namespace

SettingsStore::~SettingsStore() {
    Close();
    StopWaiting();
    if (installed == this) installed = nullptr;
}

bool SettingsStore::Open(const fs::path& file) {
    // Must come before the tables are cleared: closing flushes the previous file's pending changes
    // out of them.
    Close();
    values.clear();
    // Changes made while no file was open are dropped here and do not reach the new file.
    changed.clear();
    clearAll = false;
    path = file;

    std::error_code error;
    // A bare file name has no parent path and needs no folder; an existing folder is not an error.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) {
        Debug::LogError(fmt::format("Cannot create the folder of the settings file {}: {}", file.string(),
                                    error.message()));
        path.clear();
        return false;
    }

    std::string reason;
    OpenResult result = OpenFile(reason);
    if (result == OpenResult::Damaged) {
        std::string movedTo;
        if (!MoveAside(movedTo)) {
            Debug::LogError(
                fmt::format("The settings file {} is damaged ({}) and could not be moved aside: {}",
                            file.string(), reason, movedTo));
            path.clear();
            return false;
        }
        Debug::LogError(
            fmt::format("The settings file {} is damaged ({}); moved it to {} and started a fresh store",
                        file.string(), reason, movedTo));
        // One retry only. If the fresh file fails too, whatever the result, the check below
        // reports it and gives up.
        result = OpenFile(reason);
    }
    if (result != OpenResult::Opened) {
        Debug::LogError(fmt::format("Cannot open the settings file {}: {}", file.string(), reason));
        path.clear();
        return false;
    }
    return true;
}

SettingsStore::OpenResult SettingsStore::OpenFile(std::string& reason) {
    values.clear();
    // Reset on each attempt, since an earlier file may have been read-only.
    writable = true;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    OpenResult result = OpenResult::Failed;
    // SQLite may open a file it cannot write as read-only even though write access was asked for,
    // and still return SQLITE_OK. Without this question the trouble would first show at a write.
    if (code == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
        CloseFile();
        return OpenReadOnly(reason);
    }
    if (code == SQLITE_OK)
        result = Load(reason);
    else
        reason = sqlite3_errstr(code);
    if (result != OpenResult::Opened) {
        // A failed open can still leave a handle behind, and Load may stop with some statements
        // prepared; CloseFile copes with both. Rows read before the error are dropped as well, so
        // a failed open leaves no partial table.
        CloseFile();
        values.clear();
    }
    return result;
}

// A file that cannot be written: its values are read once (as an unchanging file, so that no lock or
// write-ahead log is needed), the file is closed and the store goes on in memory. Said once, here.
SettingsStore::OpenResult SettingsStore::OpenReadOnly(std::string& reason) {
    const std::string uri = "file:" + path.string() + "?immutable=1";
    int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool empty = false;
    OpenResult result = code == SQLITE_OK ? CheckShape(reason, empty) : OpenResult::Failed;
    // An empty database has no settings table, so selecting from it would turn a valid empty store
    // into an error.
    if (result == OpenResult::Opened && !empty) result = ReadRows(reason);
    if (code != SQLITE_OK) reason = sqlite3_errstr(code);
    // Leaves `db` null even on success, so IsOpen answers false and Flush returns false at once,
    // without logging.
    CloseFile();
    if (result != OpenResult::Opened) {
        values.clear();
        return result;
    }
    writable = false;
    Debug::LogError(fmt::format("The settings file {} cannot be written; progress will not be kept this run",
                                path.string()));
    return OpenResult::Opened;
}

// Checks the file, creates the table in a new one, loads every value and prepares the statements.
// On failure `reason` says why. A file that is no database, is corrupt or has another shape is damaged;
// any other error (a lock, no permission, a full disk) leaves the file alone.
SettingsStore::OpenResult SettingsStore::Load(std::string& reason) {
    bool empty = false;
    // The shape is checked before the first statement that writes, so a database belonging to
    // something else is not switched to WAL or given a table.
    if (OpenResult shape = CheckShape(reason, empty); shape != OpenResult::Opened) return shape;
    // With WAL, NORMAL keeps every committed flush across a killed process (not across a power loss).
    if (sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        return SqlError(reason);
    if (empty && sqlite3_exec(db, CreateTableSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return SqlError(reason);

    if (OpenResult read = ReadRows(reason); read != OpenResult::Opened) return read;

    // Prepared last because SQLite compiles a statement against the existing schema: in a new file
    // the settings table has to be created first.
    if (!Prepare("BEGIN IMMEDIATE", beginStatement) || !Prepare("COMMIT", commitStatement) ||
        !Prepare("ROLLBACK", rollbackStatement) || !Prepare(UpsertSql, upsertStatement) ||
        !Prepare("DELETE FROM settings WHERE key = ?1", deleteStatement) ||
        !Prepare("DELETE FROM settings", deleteAllStatement))
        return SqlError(reason);
    return OpenResult::Opened;
}

// The settings table's shape; `empty` for a database without any table (a new file).
SettingsStore::OpenResult SettingsStore::CheckShape(std::string& reason, bool& empty) {
    bool hasKey = false, hasKind = false, hasValue = false;
    int columns = 0;
    empty = false;
    {
        Query shape;
        if (sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('settings')", -1, &shape.statement,
                               nullptr) != SQLITE_OK)
            return SqlError(reason);
        int code;
        while ((code = sqlite3_step(shape.statement)) == SQLITE_ROW) {
            auto name = reinterpret_cast<const char*>(sqlite3_column_text(shape.statement, 0));
            std::string_view column = name ? name : "";
            bool primary = sqlite3_column_int(shape.statement, 1) != 0;
            ++columns;
            if (column == "key" && primary) hasKey = true;
            if (column == "kind" && !primary) hasKind = true;
            if (column == "value" && !primary) hasValue = true;
        }
        if (code != SQLITE_DONE) return SqlError(reason);
    }
    if (columns == 0) {
        Query tables;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &tables.statement, nullptr) !=
                SQLITE_OK ||
            sqlite3_step(tables.statement) != SQLITE_ROW)
            return SqlError(reason);
        // Any schema entry counts, an index or a view too. Only a database with none is taken as
        // new; otherwise it holds foreign content and is treated as damaged.
        if (sqlite3_column_int(tables.statement, 0) != 0) {
            reason = "a database without a settings table";
            return OpenResult::Damaged;
        }
        empty = true;
    } else if (columns != 3 || !hasKey || !hasKind || !hasValue) {
        reason = "its settings table has another shape";
        return OpenResult::Damaged;
    }

    return OpenResult::Opened;
}

// Loads every readable row into the in-memory table.
SettingsStore::OpenResult SettingsStore::ReadRows(std::string& reason) {
    {
        Query rows;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &rows.statement, nullptr) !=
            SQLITE_OK)
            return SqlError(reason);
        int code;
        while ((code = sqlite3_step(rows.statement)) == SQLITE_ROW) {
            sqlite3_stmt* row = rows.statement;
            // The type has to be asked before sqlite3_column_text, which may convert the value and
            // leave its type undefined.
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
                // Another key type never matches a text key: read as text it would shadow one.
                Debug::LogWarning(fmt::format(
                    "The settings file {} holds a row whose key is not text; it is ignored", path.string()));
                continue;
            }
            auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            // The length comes from SQLite rather than from the terminator, so a key with an
            // embedded zero byte survives. sqlite3_column_bytes goes after sqlite3_column_text, so
            // that it counts the bytes of that text.
            std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
            int kind = sqlite3_column_int(row, 1);
            int type = sqlite3_column_type(row, 2);
            if (kind == IntKind && type == SQLITE_INTEGER) {
                sqlite3_int64 number = sqlite3_column_int64(row, 2);
                // A stored 3000000000 is above the int maximum of 2147483647: it is not cast but
                // falls through to the warning below.
                if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                    values[key] = static_cast<int>(number);
                    continue;
                }
            } else if (kind == FloatKind && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
                // A whole number stored as an integer is accepted under the float kind: kind 2
                // with integer 5 loads as 5.0f.
                values[key] = static_cast<float>(sqlite3_column_double(row, 2));
                continue;
            } else if (kind == FloatKind && type == SQLITE_NULL) {
                // SQLite stores a NaN as NULL.
                values[key] = std::numeric_limits<float>::quiet_NaN();
                continue;
            } else if (kind == StringKind && type == SQLITE_TEXT) {
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
                values[key] =
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
                continue;
            }
            // Left in the file untouched until the key is set or deleted.
            Debug::LogWarning(
                fmt::format("The settings file {} holds an unreadable value under the key \"{}\"; "
                            "it is ignored",
                            path.string(), key));
        }
        // The loop also ends on an error. Rows loaded so far are then incomplete, and the callers
        // clear them.
        if (code != SQLITE_DONE) return SqlError(reason);
    }

    return OpenResult::Opened;
}

// The connection's last error as the reason; damage when the file is no database or is corrupt.
SettingsStore::OpenResult SettingsStore::SqlError(std::string& reason) const {
    reason = sqlite3_errmsg(db);
    return IsDamage(sqlite3_errcode(db)) ? OpenResult::Damaged : OpenResult::Failed;
}

bool SettingsStore::Prepare(const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
}

// Renames the file (and its write-ahead log files, so the pair stays readable) to the first free
// "<file>.damaged-<n>". On failure `movedTo` holds the reason.
bool SettingsStore::MoveAside(std::string& movedTo) {
    // A name is free only when its "-wal" and "-shm" forms are free too; otherwise a leftover log
    // would be paired with the wrong database. With "settings.db.damaged-1-wal" present, the file
    // becomes "settings.db.damaged-2".
    for (int n = 1; n < 100000; ++n) {
        fs::path aside = WithSuffix(path, ".damaged-" + std::to_string(n));
        if (Exists(aside) || Exists(WithSuffix(aside, "-wal")) || Exists(WithSuffix(aside, "-shm"))) continue;
        std::error_code error;
        fs::rename(path, aside, error);
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path companion = WithSuffix(path, suffix);
            // After a first failed rename `error` stays set and the remaining companions are not
            // touched, so the reason reported is the first one.
            if (!error && Exists(companion)) fs::rename(companion, WithSuffix(aside, suffix), error);
        }
        if (error) {
            movedTo = error.message();
            return false;
        }
        movedTo = aside.string();
        return true;
    }
    movedTo = "no free name";
    return false;
}

void SettingsStore::Close() {
    // Comes before the check of `db`, so that a store without a file also leaves the waiting list.
    StopWaiting();
    if (!db) return;
    // The result is not passed on: the file is closed even when the flush fails, with the error
    // already logged.
    Flush();
    CloseFile();
    path.clear();
}

// Works on a half-opened store as well, because finalizing or closing null does nothing. It leaves
// `path`, `values` and the pending changes alone, which RecoverDamagedFile relies on.
void SettingsStore::CloseFile() {
    for (sqlite3_stmt** statement : {&beginStatement, &commitStatement, &rollbackStatement, &upsertStatement,
                                     &deleteStatement, &deleteAllStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements, hence the
    // loop first.
    sqlite3_close(db);
    db = nullptr;
}

bool SettingsStore::Flush() {
    // Comes before the check for pending changes, so a store without a file answers false even
    // when there is nothing to write.
    if (!db) return false;
    if (!clearAll && changed.empty()) return true;
    writeError = SQLITE_OK;
    if (FlushChanges()) return true;
    // A write that finds the file damaged must not leave every later flush failing: the file is moved aside
    // and a fresh one gets every value held in memory.
    return IsDamage(writeError) && RecoverDamagedFile();
}

void SettingsStore::FlushSoon() {
    if (framesUnderWay == 0) {
        Flush();
        return;
    }
    // Linking a store twice would make the list point back into itself, and StopWaiting could no
    // longer take it out cleanly.
    if (waiting) return;
    waiting = true;
    nextWaiting = firstWaiting;
    firstWaiting = this;
}

void SettingsStore::StopWaiting() {
    if (!waiting) return;
    // `link` points at the pointer that leads to the current store, so the head needs no special
    // case: removing B from A, B, C writes C into A's nextWaiting.
    for (SettingsStore** link = &firstWaiting; *link; link = &(*link)->nextWaiting) {
        if (*link != this) continue;
        *link = nextWaiting;
        break;
    }
    nextWaiting = nullptr;
    waiting = false;
}

bool FrameFlushesHeld() {
    return framesUnderWay > 0;
}

// There is one slot: a later hook replaces an earlier one, and null removes it.
void BeforeFrameFlush(void (*hook)()) {
    beforeFrameFlush = hook;
}

void SettingsStore::FlushWaiting() {
    // The hook is taken out of its slot before it runs, so it fires once and may register itself
    // again for the next flush. It runs before the loop, so stores it changes and queues are
    // written in the same round.
    if (void (*hook)() = std::exchange(beforeFrameFlush, nullptr)) hook();
    while (SettingsStore* store = firstWaiting) {
        // Unlinked before the flush, whatever its outcome; a store whose flush fails would
        // otherwise stay first and the loop would never end.
        store->StopWaiting();
        store->Flush();
    }
}

SettingsStore::FrameFlushes::FrameFlushes() {
    ++framesUnderWay;
}

SettingsStore::FrameFlushes::~FrameFlushes() {
    // Only the outermost object flushes: with two alive, the first to end takes the count from 2
    // to 1 and nothing happens, the second takes it to 0.
    if (--framesUnderWay == 0) FlushWaiting();
}

bool SettingsStore::RecoverDamagedFile() {
    const std::string why = sqlite3_errstr(writeError);
    // OpenFile clears `values`, so they are set aside here and put back on both the failure and
    // the success path.
    auto kept = std::move(values);
    // `path` is still needed by MoveAside and OpenFile, so this is CloseFile and not Close, which
    // would also try to flush again.
    CloseFile();
    std::string movedTo;
    std::string reason;
    if (!MoveAside(movedTo) || OpenFile(reason) != OpenResult::Opened) {
        Debug::LogError(fmt::format("The settings file {} is damaged ({}) and could not be replaced: {}",
                                    path.string(), why, movedTo.empty() ? reason : movedTo));
        CloseFile();
        values = std::move(kept);
        return false;
    }
    Debug::LogError(fmt::format(
        "The settings file {} was found damaged when written ({}); moved it to {} and wrote every value to a "
        "fresh file",
        path.string(), why, movedTo));
    values = std::move(kept);
    // The fresh table is empty, so every key in memory becomes pending and earlier deletions have
    // nothing left to delete. FlushChanges is called directly, not through Flush, so a second
    // damaged write cannot start another recovery.
    changed.clear();
    for (const auto& [key, value] : values) changed.insert(key);
    clearAll = false;
    return FlushChanges();
}

bool SettingsStore::FlushChanges() {
    // On failure the statement is left unreset; `fail` resets it after reading the error.
    auto run = [&](sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        if (code != SQLITE_DONE && code != SQLITE_ROW) return false;
        sqlite3_reset(statement);
        return true;
    };
    auto fail = [&](sqlite3_stmt* statement) {
        // Saved first, because the reset and the rollback below are SQLite calls that can replace
        // the connection's error code.
        writeError = sqlite3_errcode(db);
        LogSqlError("Cannot write the settings file");
        sqlite3_reset(statement);
        // Autocommit is on when no transaction is open, as after a failed BEGIN or when SQLite has
        // already rolled back by itself; a ROLLBACK would then be an error.
        if (!sqlite3_get_autocommit(db)) run(rollbackStatement);
        return false;
    };

    // IMMEDIATE takes the write lock at once, so a competing writer is noticed before any row is
    // changed.
    if (!run(beginStatement)) return fail(beginStatement);
    // Has to come before the single keys: after DeleteAll and SetInt("a", 1) the table is emptied
    // and then "a" is written, not the other way round.
    if (clearAll && !run(deleteAllStatement)) return fail(deleteAllStatement);
    for (const std::string& key : changed) {
        auto found = values.find(key);
        sqlite3_stmt* statement = found == values.end() ? deleteStatement : upsertStatement;
        // SQLITE_STATIC makes SQLite keep the pointer without copying. That holds because neither
        // `changed` nor `values` is modified until the statement has run.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != values.end()) {
            const Value& value = found->second;
            // The index plus one gives the stored kind: a float is alternative 1 and is written as
            // 2. Reordering the variant would change the meaning of existing files.
            sqlite3_bind_int(statement, 2, static_cast<int>(value.index()) + 1);
            if (auto number = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *number);
            if (auto real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *real);
            if (auto text = std::get_if<std::string>(&value))
                sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
        if (!run(statement)) return fail(statement);
    }
    if (!run(commitStatement)) return fail(commitStatement);
    // Forgotten only once the commit has succeeded, so a failed flush leaves everything pending.
    changed.clear();
    clearAll = false;
    return true;
}

void SettingsStore::LogSqlError(std::string_view what) const {
    Debug::LogError(fmt::format("{} {}: {}", what, path.string(), sqlite3_errmsg(db)));
}

template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Marks the key as changed even when the value is equal to the old one. Assigning to the variant
// also replaces the kind.
void SettingsStore::Set(std::string_view key, Value value) {
    auto found = values.find(key);
    if (found == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
    if (changed.find(key) == changed.end()) changed.emplace(key);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto number = Find<int>(key);
    return number ? *number : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto real = Find<float>(key);
    return real ? *real : defaultValue;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto text = Find<std::string>(key);
    return text ? *text : std::string(defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto found = values.find(key);
    if (found != values.end()) values.erase(found);
    // Marked even when the key is not in memory: the file may hold a row that was skipped as
    // unreadable, and this is how it gets deleted.
    if (changed.find(key) == changed.end()) changed.emplace(key);
}

void SettingsStore::DeleteAll() {
    values.clear();
    // Emptying the table covers these earlier changes; keys set afterwards are collected anew.
    changed.clear();
    clearAll = true;
}

// Only builds the path and creates nothing. With no usable XDG_DATA_HOME and HOME set to
// "/home/user" it gives "/home/user/.local/share/shift/settings.db". The user database is asked
// when HOME is unset or empty, and the working directory is the last resort.
fs::path SettingsStore::DefaultPath() {
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : nullptr;
        }
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "shift" / "settings.db";
}

SettingsStore& SettingsStore::Current() {
    if (installed) return *installed;
    // Nothing installed: keep values in memory rather than touch the player's real file by accident.
    static SettingsStore fallback;
    // Keeps the message to one line per process, however often the fallback is asked for.
    static bool told = false;
    if (!told) {
        told = true;
        Debug::LogError("No stored-settings store is installed: values are kept in memory only");
    }
    return fallback;
}

SettingsStore* SettingsStore::Installed() {
    return installed;
}

void SettingsStore::SetCurrent(SettingsStore* store) {
    installed = store;
}

}  // namespace engine
