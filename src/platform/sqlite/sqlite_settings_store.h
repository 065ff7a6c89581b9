#pragma once
// The settings store on an SQLite file. Writes collect in memory during a frame; Commit (once per
// frame, from the engine) makes them durable in one transaction. When the disk refuses, the game
// goes on from memory and the writes are tried again later, after growing pauses. A file that
// could not be read is never written over: what it holds is read, and merged by the game's rule,
// before anything of this game lands in it.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/memory_settings_store.h"

namespace platform {

namespace sqlite {
class SettingsDatabase;
class StoreClock;
}  // namespace sqlite

class SqliteSettingsStore : public MemorySettingsStore {
public:
    using ErrorReport = std::function<void(const std::string&)>;

    // Opens (creating it and its folder) the database at `path`; ":memory:" keeps it in memory.
    // Problems are told through `report`, one line each, and never thrown. The clock (the
    // machine's when none is given) times the wait for a lock and the pauses between tries.
    SqliteSettingsStore(std::filesystem::path path, ErrorReport report, sqlite::StoreClock* clock = nullptr);
    // With a clock of its own.
    SqliteSettingsStore(std::filesystem::path path, ErrorReport report, std::unique_ptr<sqlite::StoreClock> clock);
    // Does not commit: what the last Commit saved is exactly what the next run sees.
    ~SqliteSettingsStore() override;

    void Commit() override;
    bool WritesKept() const override;

    // Pauses between tries of a file that could not be used: 1 s, doubling up to this.
    static constexpr double kLongestPause = 30;

private:
    // The file as it stands on disk, to tell whether a file that failed has changed since.
    struct FileState {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const FileState&) const = default;
    };

    bool Connect();
    void Write();
    void Report(const std::string& line);
    void ReportFailure(const std::string& line);
    void ReportOdd(const std::vector<std::string>& lines);
    bool TryDue() const;
    void Failed();
    std::optional<FileState> StateOfFile() const;

    std::filesystem::path path_;
    ErrorReport report_;
    std::unique_ptr<sqlite::StoreClock> ownClock_;
    sqlite::StoreClock* clock_;
    std::unique_ptr<sqlite::SettingsDatabase> database_;  // null while the file cannot be used
    bool failing_ = false;  // a failure was reported and no commit has succeeded since
    bool started_ = false;  // the first open is over
    double nextTry_ = 0, pause_ = 0;       // on the clock; no pause while nothing failed
    std::optional<FileState> unusable_;  // a file that failed for what it holds, as it was then
    std::set<std::string> oddTold_;
};

}  // namespace platform
