#include "platform/sqlite/sqlite_settings_store.h"

#include <system_error>
#include <utility>

#include "platform/sqlite/sqlite_settings_database.h"

namespace platform {
namespace {

bool InMemory(const std::filesystem::path& path) { return path.empty() || path == ":memory:"; }

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path, ErrorReport report)
    : path_(std::move(path)), report_(std::move(report)) {
    Connect();
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

int SqliteSettingsStore::GetInt(const std::string& key) const {
    auto it = values_.find(key);
    const int* number = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return number ? *number : 0;
}

std::string SqliteSettingsStore::GetString(const std::string& key) const {
    auto it = values_.find(key);
    const std::string* text = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

bool SqliteSettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SqliteSettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SqliteSettingsStore::Set(const std::string& key, StoredValue value) {
    values_[key] = value;
    pending_[key] = std::move(value);
}

void SqliteSettingsStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    pending_delete_all_ = true;
}

void SqliteSettingsStore::Commit() {
    if (pending_.empty() && !pending_delete_all_) return;  // an idle frame touches nothing
    if (!database_ && !Connect()) return;
    std::string error;
    if (!database_->Write(pending_delete_all_, pending_, error)) {
        ReportFailure("Settings: could not save to " + Quoted(path_) + " (" + error +
                      "); progress is kept in memory and saving is retried every frame");
        return;
    }
    pending_.clear();
    pending_delete_all_ = false;
    failing_ = false;
}

// Opens the file, setting a damaged one aside for a fresh start. What it already holds joins the
// values the game reads, under anything the game has written since.
bool SqliteSettingsStore::Connect() {
    if (!InMemory(path_) && path_.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);  // a failure shows at open
    }
    auto opened = sqlite::SettingsDatabase::Open(path_);
    if (opened.damaged && !InMemory(path_)) {
        std::string error;
        std::filesystem::path aside = sqlite::SettingsDatabase::MoveAside(path_, error);
        if (aside.empty()) {
            ReportFailure("Settings: " + Quoted(path_) + " is damaged (" + opened.error +
                          ") and could not be moved aside (" + error + "); progress is kept in memory only");
            return false;
        }
        Report("Settings: " + Quoted(path_) + " was damaged (" + opened.error + "); moved it to " + Quoted(aside) +
                " and started with empty settings");
        opened = sqlite::SettingsDatabase::Open(path_);
    }
    if (!opened.database) {
        ReportFailure("Settings: cannot open " + Quoted(path_) + " (" + opened.error +
                      "); progress is kept in memory and saving is retried every frame");
        return false;
    }
    database_ = std::move(opened.database);
    if (!pending_delete_all_) {
        for (auto& [key, value] : opened.values) values_.try_emplace(key, std::move(value));
    }
    return true;
}

void SqliteSettingsStore::Report(const std::string& line) {
    if (report_) report_(line);
}

// One line per run of failures, not one per frame.
void SqliteSettingsStore::ReportFailure(const std::string& line) {
    if (!failing_) Report(line);
    failing_ = true;
}

}  // namespace platform
