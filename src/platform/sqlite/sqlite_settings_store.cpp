#include "platform/sqlite/sqlite_settings_store.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/sqlite/sqlite_settings_database.h"
#include "platform/sqlite/store_clock.h"

namespace platform {
namespace {

bool InMemory(const std::filesystem::path& path) { return path.empty() || path == ":memory:"; }

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path, ErrorReport report, sqlite::StoreClock* clock)
    : path_(std::move(path)), report_(std::move(report)), clock_(clock) {
    if (!clock_) {
        ownClock_ = std::make_unique<sqlite::SteadyStoreClock>();
        clock_ = ownClock_.get();
    }
    if (!Connect()) Failed();
    started_ = true;
}

// The store opens with the clock lent, then keeps it.
SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path, ErrorReport report, std::unique_ptr<sqlite::StoreClock> clock)
    : SqliteSettingsStore(std::move(path), std::move(report), clock.get()) {
    if (clock) ownClock_ = std::move(clock);  // none: the steady clock it made stays
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

bool SqliteSettingsStore::WritesKept() const { return database_ && !database_->readOnly() && !failing_; }

void SqliteSettingsStore::Commit() {
    const bool writes = HasPending();
    const bool writable = database_ && !database_->readOnly();
    if (writable && !writes) return;   // an idle frame touches nothing
    if (database_ && !writes) return;  // read only, and nothing to keep
    if (!TryDue()) return;             // a file that failed waits for its next try
    if (!writable) {
        // Not open yet (it is read now, even with nothing to write, for the progress it holds),
        // or open to be read only (opened again in case it may be written by now).
        if (!Connect() || (database_->readOnly() && writes)) {
            Failed();
            return;
        }
        if (!writes) {
            pause_ = 0;
            return;
        }
    }
    Write();
}

// Opens the file, setting a damaged one aside for a fresh start. At the start what it holds is
// what the game reads; later it is merged with what the game has written since.
bool SqliteSettingsStore::Connect() {
    if (!InMemory(path_) && path_.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);  // a failure shows at open
    }
    // A file that could not be used for what it holds is checked once, not again while it stays
    // as it was (checking a large file takes a while).
    if (unusable_ && StateOfFile() == unusable_) return false;
    unusable_.reset();
    // Only the start waits for a lock; a later try that meets one fails at once, and the frame
    // goes on.
    const double lockWait = started_ ? 0 : sqlite::kOpenLockWait;
    auto opened = sqlite::SettingsDatabase::Open(path_, *clock_, lockWait);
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
        opened = sqlite::SettingsDatabase::Open(path_, *clock_, lockWait);
    }
    if (!opened.database) {
        if (!sqlite::SettingsDatabase::Transient(opened.code) && !InMemory(path_)) unusable_ = StateOfFile();
        ReportFailure("Settings: cannot open " + Quoted(path_) + " (" + opened.error +
                      "); progress is kept in memory and saving is tried again later");
        return false;
    }
    ReportOdd(opened.odd);
    database_ = std::move(opened.database);
    if (database_->readOnly())
        ReportFailure("Settings: " + Quoted(path_) + " can only be read (" + opened.error +
                      "); the game plays from what it holds and progress is kept in memory until it can be saved");

    // At the start what the file holds is what the game reads; later it is met with what the
    // game has written since.
    if (!started_) Started(std::move(opened.values));
    else Met(opened.values);
    return true;
}

void SqliteSettingsStore::Write() {
    StoredValues stored, written;
    std::vector<std::string> odd;
    std::string error;
    auto decide = [&](const StoredValues& file) { return Settle(file); };
    bool ok = database_->Write(ClearsFirst(), Pending(), decide, stored, written, odd, error);
    ReportOdd(odd);
    if (!ok) {
        ReportFailure("Settings: could not save to " + Quoted(path_) + " (" + error +
                      "); progress is kept in memory and saving is tried again later");
        Failed();
        return;
    }
    Landed(stored, written);
    failing_ = false;
    pause_ = 0;
}

bool SqliteSettingsStore::TryDue() const { return pause_ == 0 || clock_->Now() >= nextTry_; }

void SqliteSettingsStore::Failed() {
    pause_ = pause_ == 0 ? 1 : std::min(pause_ * 2, kLongestPause);
    nextTry_ = clock_->Now() + pause_;
}

std::optional<SqliteSettingsStore::FileState> SqliteSettingsStore::StateOfFile() const {
    std::error_code sizeEc, timeEc;
    FileState state{std::filesystem::file_size(path_, sizeEc), std::filesystem::last_write_time(path_, timeEc)};
    if (sizeEc || timeEc) return std::nullopt;
    return state;
}

void SqliteSettingsStore::Report(const std::string& line) {
    if (report_) report_(line);
}

// One line per run of failures, not one per frame.
void SqliteSettingsStore::ReportFailure(const std::string& line) {
    if (!failing_) Report(line);
    failing_ = true;
}

// Each odd value once in a run, however often the file is read.
void SqliteSettingsStore::ReportOdd(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        if (oddTold_.insert(line).second) Report("Settings: " + Quoted(path_) + ": " + line);
}

}  // namespace platform
