#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The stored-settings store: int, float and string values by key, backed by one SQLite file.
//
// A key holds one value of one kind. Setting a key to a value of another kind replaces it; reading a key
// as another kind than the one it holds gives the default (an int is not read as a float either).
// Writes change the in-memory table at once and reads see them at once; Flush writes every change since
// the last flush to the file in one transaction. A process that dies between two flushes loses only what
// was not flushed. Close (and the destructor) flush what is pending.
//
// A file that is not a SQLite database, or holds a database of another shape, is reported, renamed to
// "<file>.damaged-<n>" and replaced by a fresh store; so is a file that a flush finds damaged, and the fresh
// file then gets every value held in memory. A file that can be read but not written is said once at open;
// the store then plays on in memory. Keys are text: a stored row with another key type is skipped with a
// warning. Main thread only.
class SettingsStore {
public:
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates, with its missing folders) the file and loads its values, replacing the in-memory
    // table. A store already open is closed first. False, with an error line, when the file cannot be used;
    // the store then keeps working in memory only.
    bool Open(const std::filesystem::path& file);
    // Flushes pending changes and closes the file. The in-memory values stay readable.
    void Close();
    bool IsOpen() const { return db != nullptr; }
    // False when the file could be read but not written: the store plays on in memory, and flushes fail
    // without a further line.
    bool IsWritable() const { return writable; }
    // The file of the open store; empty when closed.
    const std::filesystem::path& Path() const { return path; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last flush in one transaction. True when the file holds them (or there
    // was nothing to write); false, with an error line, when it failed or no file is open. After a failure
    // the changes stay pending for the next flush.
    bool Flush();
    // Flushes now outside a frame; inside one (see FrameFlushes) at the end of the frame, so that every
    // save of a frame shares one transaction. A crash after the frame loses none of them.
    void FlushSoon();

    // Held for a frame by the runtime: while one lives, FlushSoon waits for the last one to end, which
    // flushes every store that asked. Nests; main thread only.
    class FrameFlushes {
    public:
        FrameFlushes();
        ~FrameFlushes();
        FrameFlushes(const FrameFlushes&) = delete;
        FrameFlushes& operator=(const FrameFlushes&) = delete;
    };
    // Flushes every store waiting for a frame's end now (on pause and quit, when the process may end soon).
    static void FlushWaiting();

    // The file in the user's data folder: $XDG_DATA_HOME (or ~/.local/share), "shift", "settings.db".
    static std::filesystem::path DefaultPath();
    // The process-wide store of the game: the installed one, else one opened at DefaultPath() on first use.
    static SettingsStore& Current();
    // Installs the store Current() answers; nullptr goes back to the default one. The caller keeps ownership.
    static void SetCurrent(SettingsStore* store);
    // The installed store, or none; never opens one.
    static SettingsStore* Installed();

private:
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    enum class OpenResult { Opened, Damaged, Failed };
    OpenResult OpenFile(std::string& reason);
    OpenResult Load(std::string& reason);
    OpenResult CheckShape(std::string& reason, bool& empty);
    OpenResult SqlError(std::string& reason) const;
    OpenResult ReadRows(std::string& reason);
    OpenResult OpenReadOnly(std::string& reason);
    // After a write found the file damaged: moves it aside and writes every value to a fresh file.
    bool RecoverDamagedFile();
    // One transaction with every pending change; false (with an error line) when it failed.
    bool FlushChanges();
    bool MoveAside(std::string& movedTo);
    bool Prepare(const char* sql, sqlite3_stmt*& statement);
    void CloseFile();
    void StopWaiting();
    void Set(std::string_view key, Value value);
    // The value under `key` when it holds a T.
    template <typename T>
    const T* Find(std::string_view key) const;
    void LogSqlError(std::string_view what) const;

    std::filesystem::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* beginStatement = nullptr;
    sqlite3_stmt* commitStatement = nullptr;
    sqlite3_stmt* rollbackStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
    // Keys set or deleted since the last flush; a key absent from `values` is deleted by the flush.
    std::unordered_set<std::string, KeyHash, std::equal_to<>> changed;
    // DeleteAll since the last flush: the flush empties the table before writing `changed`.
    bool clearAll = false;
    // False once the open file was found read-only: the values live in memory only (said once, at open).
    bool writable = true;
    int writeError = 0;  // the SQLite code of the last failed write
    // Stores that asked FlushSoon inside a frame, linked through here; `waiting` says this one is listed.
    SettingsStore* nextWaiting = nullptr;
    bool waiting = false;
};

}  // namespace engine
