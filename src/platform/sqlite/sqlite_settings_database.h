#pragma once
// One open connection on the settings file, schema in place. Knows SQL; knows nothing of frames.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "platform/sqlite/sqlite_statement.h"
#include "platform/sqlite/store_clock.h"

namespace platform::sqlite {

// How long a lock held by another program is waited for at the start, where the saved progress
// is read. Nothing later waits: a frame's commit that meets a lock fails at once and is tried
// again after a pause, so that no frame is held up.
inline constexpr double kOpenLockWait = 5;

// The write-ahead log is folded back into the file once it holds this many pages, and cut back
// to this many bytes after that: a small disk is not filled by the log of a few settings.
inline constexpr int kLogPages = 16;
inline constexpr int kLogBytes = 64 * 1024;

// Waits out a lock in short sleeps on the store's clock, up to a limit.
class LockWait {
public:
    explicit LockWait(StoreClock& clock) : clock_(clock) {}
    void Restart(double limit) {
        limit_ = limit;
        waited_ = 0;
    }
    // Sleeps a little and returns true, or returns false once the limit is used up.
    bool Wait();

private:
    StoreClock& clock_;
    double limit_ = 0, waited_ = 0;
};

class SettingsDatabase {
public:
    struct Opened {
        std::unique_ptr<SettingsDatabase> database;  // null when the file could not be used
        StoredValues values;                         // everything committed so far
        std::vector<std::string> odd;                // values read as absent, one line each
        bool damaged = false;                        // the file is not a sound database
        bool readOnly = false;                       // the file could only be read
        int code = SQLITE_OK;                        // SQLite's code of the failure
        std::string error;                           // why database is null, or only reads
    };

    // Opens or creates the file (":memory:" for a private in-memory database) and checks it. A
    // file that may not be written is opened to be read only; a locked one is waited for up to
    // `lockWait` seconds. Anything but a regular file (a pipe, a folder, a device) is refused
    // before SQLite opens it, as opening a pipe would block the game.
    static Opened Open(const std::filesystem::path& path, StoreClock& clock, double lockWait);

    // Renames a damaged file, with its journal files, to "<name>.damaged-<n>" (first n free).
    // Returns the new path, or empty with *error set when the rename failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

    // A lock or a busy file: worth trying again soon.
    static bool Transient(int code);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    bool readOnly() const { return readOnly_; }

    // One transaction: reads what the file holds under the keys of `pending` into `stored` (odd
    // values into `odd`), lets `decide` say what to write in view of it (`written`), clears the
    // table first when asked, then writes every value. Its cost is that of the keys written, not
    // of the table. On failure nothing changes on disk and *error says why; a failure for want
    // of space folds the log back into the file and tries once more.
    using Decide = std::function<StoredValues(const StoredValues& stored)>;
    bool Write(bool delete_all_first, const StoredValues& pending, const Decide& decide, StoredValues& stored,
               StoredValues& written, std::vector<std::string>& odd, std::string& error);

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    using Handle = std::unique_ptr<sqlite3, Closer>;

    SettingsDatabase(Handle db, std::unique_ptr<LockWait> wait, bool readOnly);
    bool Failed(std::string& error);
    int TryWrite(bool delete_all_first, const StoredValues& pending, const Decide& decide, StoredValues& stored,
                 StoredValues& written, std::vector<std::string>& odd);

    std::unique_ptr<LockWait> wait_;  // the busy handler's; outlives the connection
    Handle db_;  // declared before the statements so that it closes after they are finalized
    bool readOnly_;
    Statement begin_, commit_, rollback_, delete_all_, upsert_, select_, select_key_;
};

}  // namespace platform::sqlite
