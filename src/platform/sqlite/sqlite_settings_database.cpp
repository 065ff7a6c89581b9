#include "platform/sqlite/sqlite_settings_database.h"

#include <system_error>

namespace platform::sqlite {
namespace {

// Two game processes on one save folder wait for each other's (tiny) transactions instead of
// failing at once; a frame stalls at most this long before the commit is retried next frame.
constexpr int kBusyTimeoutMs = 1000;

enum Kind : int { kInt = 0, kText = 1 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK(kind IN (0, 1)), "
    "int_value INTEGER, text_value TEXT)";

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

bool LogOfEmptyFile(const std::filesystem::path& path) {
    constexpr std::uintmax_t kLogHeader = 32;  // a log of no frames is this long
    std::error_code ec, logEc;
    auto size = std::filesystem::file_size(path, ec);
    auto logSize = std::filesystem::file_size(WithSuffix(path, "-wal"), logEc);
    return !ec && !logEc && size == 0 && logSize > kLogHeader;
}

// The files SQLite keeps next to a database; they belong to it and move with it.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace

SettingsDatabase::Opened SettingsDatabase::Open(const std::filesystem::path& path) {
    Opened out;
    // A file cut to nothing beside a log of frames (a copy or a disk that lost the file's blocks):
    // SQLite would take it for a new database and drop the log, every setting lost without a word.
    if (LogOfEmptyFile(path)) {
        out.damaged = true;
        out.error = "the file is empty but its write-ahead log is not";
        return out;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Handle db(raw);  // closes even a failed open
    if (rc != SQLITE_OK) {
        out.error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return out;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    auto failed = [&](int code) {
        out.damaged = IsDamage(code);
        out.error = sqlite3_errmsg(raw);
        return std::move(out);
    };

    // Reading a foreign or broken file fails right here, before anything is written to it.
    {
        Statement check(raw, "PRAGMA quick_check");
        rc = check.Step();
        if (rc != SQLITE_ROW) return failed(rc);
        if (std::string verdict = check.ColumnText(0); verdict != "ok") {
            out.damaged = true;
            out.error = verdict;
            return out;
        }
    }

    // WAL with synchronous=FULL: a commit is one append to the log plus one fsync, so a frame's
    // writes are durable (power loss included) once Commit returns, and a crash at any point leaves
    // either the whole frame or none of it. A rollback journal would be as safe but costs several
    // fsyncs and a file creation per commit. Not fatal when refused (e.g. a read-only folder): the
    // rollback journal, also synced in full, still keeps commits atomic.
    {
        Statement wal(raw, "PRAGMA journal_mode=WAL");
        rc = wal.Step();
        if (rc != SQLITE_ROW && IsDamage(rc)) return failed(rc);
    }
    if ((rc = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
    if ((rc = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);

    {
        Statement select(raw, "SELECT key, kind, int_value, text_value FROM prefs");
        while ((rc = select.Step()) == SQLITE_ROW) {
            std::string key = select.ColumnText(0);
            if (select.ColumnInt(1) == kText)
                out.values[key] = select.ColumnText(3);
            else
                out.values[key] = static_cast<int>(select.ColumnInt(2));
        }
        if (rc != SQLITE_DONE) return failed(rc);
    }

    std::unique_ptr<SettingsDatabase> database(new SettingsDatabase(std::move(db)));
    for (const Statement* statement : {&database->begin_, &database->commit_, &database->rollback_,
                                       &database->delete_all_, &database->upsert_}) {
        if (statement->prepare_result() != SQLITE_OK) return failed(statement->prepare_result());
    }
    out.database = std::move(database);
    return out;
}

std::filesystem::path SettingsDatabase::MoveAside(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(path, ".damaged-" + std::to_string(n));
        bool taken = Exists(aside);
        for (const char* suffix : kJournalSuffixes) taken = taken || Exists(WithSuffix(aside, suffix));
        if (!taken) break;
    }
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    // A stray log left next to a fresh database would be replayed into it, so it must move too.
    for (const char* suffix : kJournalSuffixes) {
        if (!ec && Exists(WithSuffix(path, suffix))) std::filesystem::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix), ec);
    }
    if (ec) {
        error = ec.message();
        return {};
    }
    return aside;
}

SettingsDatabase::SettingsDatabase(Handle db)
    : db_(std::move(db)),
      begin_(db_.get(), "BEGIN IMMEDIATE"),
      commit_(db_.get(), "COMMIT"),
      rollback_(db_.get(), "ROLLBACK"),
      delete_all_(db_.get(), "DELETE FROM prefs"),
      upsert_(db_.get(), "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4)") {}

SettingsDatabase::~SettingsDatabase() = default;

bool SettingsDatabase::Failed(std::string& error) {
    error = sqlite3_errmsg(db_.get());  // before ROLLBACK replaces the message
    if (!sqlite3_get_autocommit(db_.get())) rollback_.Run();
    return false;
}

bool SettingsDatabase::Write(bool delete_all_first, const std::map<std::string, StoredValue>& values,
                             std::string& error) {
    if (begin_.Run() != SQLITE_DONE) return Failed(error);
    if (delete_all_first && delete_all_.Run() != SQLITE_DONE) return Failed(error);
    for (const auto& [key, value] : values) {
        upsert_.BindText(1, key);
        if (const int* number = std::get_if<int>(&value)) {
            upsert_.BindInt(2, kInt);
            upsert_.BindInt(3, *number);
            upsert_.BindNull(4);
        } else {
            upsert_.BindInt(2, kText);
            upsert_.BindNull(3);
            upsert_.BindText(4, std::get<std::string>(value));
        }
        if (upsert_.Run() != SQLITE_DONE) return Failed(error);
    }
    if (commit_.Run() != SQLITE_DONE) return Failed(error);
    return true;
}

}  // namespace platform::sqlite
