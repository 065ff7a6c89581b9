#pragma once
// One open connection on the settings file, schema in place. Knows SQL; knows nothing of frames.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/settings_store.h"
#include "platform/sqlite/sqlite_statement.h"

namespace platform::sqlite {

class SettingsDatabase {
public:
    struct Opened {
        std::unique_ptr<SettingsDatabase> database;  // null when the file could not be used
        std::map<std::string, StoredValue> values;   // everything committed so far
        bool damaged = false;                        // the file is not a sound database
        std::string error;                           // why database is null
    };

    // Opens or creates the file (":memory:" for a private in-memory database) and checks it.
    static Opened Open(const std::filesystem::path& path);

    // Renames a damaged file, with its journal files, to "<name>.damaged-<n>" (first n free).
    // Returns the new path, or empty with *error set when the rename failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // One transaction: clears the table first when asked, then writes every value. On failure
    // nothing changes on disk and *error says why.
    bool Write(bool delete_all_first, const std::map<std::string, StoredValue>& values, std::string& error);

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    using Handle = std::unique_ptr<sqlite3, Closer>;

    explicit SettingsDatabase(Handle db);
    bool Failed(std::string& error);

    Handle db_;  // declared first so that it closes after the statements are finalized
    Statement begin_, commit_, rollback_, delete_all_, upsert_;
};

}  // namespace platform::sqlite
