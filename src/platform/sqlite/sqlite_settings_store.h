#pragma once
// The settings store on an SQLite file. Writes collect in memory during a frame; Commit (once per
// frame, from the engine) makes them durable in one transaction. When the disk refuses, the game
// goes on from memory and the writes are retried at every later commit.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace platform {

namespace sqlite {
class SettingsDatabase;
}

class SqliteSettingsStore : public SettingsStore {
public:
    using ErrorReport = std::function<void(const std::string&)>;

    // Opens (creating it and its folder) the database at `path`; ":memory:" keeps it in memory.
    // Problems are told through `report`, one line each, and never thrown.
    SqliteSettingsStore(std::filesystem::path path, ErrorReport report);
    // Does not commit: what the last Commit saved is exactly what the next run sees.
    ~SqliteSettingsStore() override;

    int GetInt(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;

    void Commit() override;

    std::map<std::string, StoredValue> All() const override { return values_; }

private:
    bool Connect();
    void Set(const std::string& key, StoredValue value);
    void Report(const std::string& line);
    void ReportFailure(const std::string& line);

    std::filesystem::path path_;
    ErrorReport report_;
    std::unique_ptr<sqlite::SettingsDatabase> database_;  // null while the file cannot be used

    std::map<std::string, StoredValue> values_;   // what the game reads: committed plus pending
    std::map<std::string, StoredValue> pending_;  // written since the last successful commit
    bool pending_delete_all_ = false;             // the table is cleared before pending_ lands
    bool failing_ = false;  // a failure was reported and no commit has succeeded since
};

}  // namespace platform
