#include "platform/sqlite/sqlite_settings_database.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "base/utf8.h"
#include "platform/stored_value_lines.h"

namespace platform::sqlite {
namespace {

enum Kind : int { kInt = 0, kText = 1 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK(kind IN (0, 1)), "
    "int_value INTEGER, text_value TEXT)";
constexpr const char* kSelect = "SELECT key, kind, int_value, text_value FROM prefs";
constexpr const char* kSelectKey = "SELECT key, kind, int_value, text_value FROM prefs WHERE key = ?1";

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

bool IsFull(int rc) { return (rc & 0xff) == SQLITE_FULL; }

bool IsBusy(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

bool InMemory(const std::filesystem::path& path) { return path.empty() || path == ":memory:"; }

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// A file cut to nothing (a copy cut short, or a disk that lost the file's blocks): SQLite would
// take it for a new database, every setting lost without a word. It is set aside as a damaged
// file is; with a log of frames beside it the log is what would be lost.
const char* EmptyFile(const std::filesystem::path& path) {
    constexpr std::uintmax_t kLogHeader = 32;  // a log of no frames is this long
    std::error_code ec, logEc;
    if (InMemory(path) || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size != 0) return nullptr;
    auto logSize = std::filesystem::file_size(WithSuffix(path, "-wal"), logEc);
    return !logEc && logSize > kLogHeader ? "the file is empty but its write-ahead log is not" : "the file is empty";
}

// The files SQLite keeps next to a database; they belong to it and move with it.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

// The file or one of its journal files is there but is not a regular file (links are followed):
// a pipe would block the open until another program wrote to it, a device is nobody's save.
const char* NotARegularFile(const std::filesystem::path& path) {
    if (InMemory(path)) return nullptr;
    auto odd = [](const std::filesystem::path& p) {
        std::error_code ec;
        auto type = std::filesystem::status(p, ec).type();
        return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular &&
               type != std::filesystem::file_type::none;
    };
    if (odd(path)) return "it is not a regular file";
    for (const char* suffix : kJournalSuffixes)
        if (odd(WithSuffix(path, suffix))) return "its journal file is not a regular file";
    return nullptr;
}

int BusyHandler(void* wait, int) { return static_cast<LockWait*>(wait)->Wait() ? 1 : 0; }

// A file name as an SQLite URI with the given query: the characters URIs give a meaning escaped.
std::string Uri(const std::filesystem::path& path, const char* query) {
    std::string out = "file:";
    for (unsigned char c : path.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out + "?" + query;
}

bool IsUtf8(const std::string& text) {
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); p < end;) {
        std::size_t n = utf8::SequenceLength(p, end);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "a whole number";
        case SQLITE_FLOAT: return "a fraction";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "raw bytes";
        default: return "nothing";
    }
}

// Every row of the table, each checked as it is read: a number beyond 32 bits, text that is not
// UTF-8 or a value of another type than its row says is told in `odd` and read as absent, never
// cut to some other value. Returns SQLITE_DONE or the error.
int ReadRows(Statement& select, StoredValues& values, std::vector<std::string>& odd) {
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        std::string key = select.ColumnText(0);
        std::string problem;
        const auto kind = select.ColumnInt(1);
        if (kind == kInt) {
            const auto number = select.ColumnInt(2);
            if (select.ColumnType(2) != SQLITE_INTEGER)
                problem = std::string("holds ") + TypeName(select.ColumnType(2)) + " where a whole number belongs";
            else if (number < INT_MIN || number > INT_MAX)
                problem = "holds " + std::to_string(number) + ", beyond the range of a 32-bit integer";
            else
                values[key] = static_cast<int>(number);
        } else if (kind == kText) {
            if (select.ColumnType(3) != SQLITE_TEXT)
                problem = std::string("holds ") + TypeName(select.ColumnType(3)) + " where text belongs";
            else if (std::string text = select.ColumnText(3); !IsUtf8(text))
                problem = "holds text that is not UTF-8";
            else
                values[key] = std::move(text);
        } else {
            problem = "is of an unknown kind (" + std::to_string(kind) + ")";
        }
        if (!problem.empty()) odd.push_back(ReadsAsAbsent(key, problem));
    }
    select.Reset();
    return rc;
}

}  // namespace

bool LockWait::Wait() {
    if (waited_ >= limit_) return false;
    // Short sleeps first (most locks are a frame's commit of another game), longer ones later.
    double step = std::min(0.1, 0.005 + waited_ / 10);
    clock_.Sleep(step);
    waited_ += step;
    return true;
}

bool SettingsDatabase::Transient(int code) {
    code &= 0xff;
    return IsBusy(code) || code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN ||
           code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_NOMEM || code == SQLITE_AUTH;
}

namespace {

// One try at a connection: opened, checked, read. `writable` also puts the schema in place.
SettingsDatabase::Opened Connect(const std::string& name, int flags, bool writable, std::unique_ptr<LockWait>& wait,
                                 const std::function<std::unique_ptr<SettingsDatabase>(sqlite3*)>& make) {
    SettingsDatabase::Opened out;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    struct Closer {
        sqlite3* db;
        ~Closer() {
            if (db) sqlite3_close_v2(db);
        }
    } closer{raw};  // closes even a failed open, unless the connection is handed on
    auto failed = [&](int code) {
        out.code = code;
        out.damaged = IsDamage(code);
        out.error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        return std::move(out);
    };
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_busy_handler(raw, BusyHandler, wait.get());
    if (writable && sqlite3_db_readonly(raw, "main") == 1) {
        out.code = SQLITE_READONLY;
        out.error = "the file may not be written";
        return out;
    }

    // Reading a foreign or broken file fails right here, before anything is written to it.
    {
        Statement check(raw, "PRAGMA quick_check");
        rc = check.Step();
        if (rc != SQLITE_ROW) return failed(rc);
        if (std::string verdict = check.ColumnText(0); verdict != "ok") {
            out.damaged = true;
            out.code = SQLITE_CORRUPT;
            out.error = verdict;
            return out;
        }
    }

    // What it holds is read before anything is written to it: a database of another shape is
    // left exactly as it is. Only a file without any table yet gets the settings table.
    {
        Statement select(raw, kSelect);
        if (int prepared = select.prepare_result(); prepared != SQLITE_OK) {
            SettingsDatabase::Opened shape = failed(prepared);  // the message, before the count replaces it
            Statement tables(raw, "SELECT count(*) FROM sqlite_master");
            if (IsBusy(prepared) || tables.Step() != SQLITE_ROW || tables.ColumnInt(0) != 0) return shape;
            out = SettingsDatabase::Opened();
        } else if ((rc = ReadRows(select, out.values, out.odd)) != SQLITE_DONE) {
            return failed(rc);
        }
    }

    if (writable) {
        // WAL with synchronous=FULL: a commit is one append to the log plus one fsync, so a frame's
        // writes are durable (power loss included) once Commit returns, and a crash at any point
        // leaves either the whole frame or none of it. A rollback journal would be as safe but
        // costs several fsyncs and a file creation per commit. Not fatal when refused: the
        // rollback journal, also synced in full, still keeps commits atomic.
        {
            Statement wal(raw, "PRAGMA journal_mode=WAL");
            rc = wal.Step();
            if (rc != SQLITE_ROW && (IsDamage(rc) || IsBusy(rc))) return failed(rc);
        }
        if ((rc = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
        const std::string bounds = "PRAGMA wal_autocheckpoint=" + std::to_string(kLogPages) +
                                   "; PRAGMA journal_size_limit=" + std::to_string(kLogBytes);
        if ((rc = sqlite3_exec(raw, bounds.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
        if ((rc = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
    }
    out.readOnly = !writable;
    out.database = make(raw);
    closer.db = nullptr;
    return out;
}

}  // namespace

SettingsDatabase::Opened SettingsDatabase::Open(const std::filesystem::path& path, StoreClock& clock, double lockWait) {
    Opened out;
    if (const char* odd = NotARegularFile(path)) {
        out.code = SQLITE_CANTOPEN;
        out.error = odd;
        return out;
    }
    if (const char* empty = EmptyFile(path)) {
        out.damaged = true;
        out.code = SQLITE_NOTADB;
        out.error = empty;
        return out;
    }
    auto wait = std::make_unique<LockWait>(clock);
    wait->Restart(lockWait);
    auto make = [&](bool readOnly) {
        return [&, readOnly](sqlite3* raw) {
            return std::unique_ptr<SettingsDatabase>(new SettingsDatabase(Handle(raw), std::move(wait), readOnly));
        };
    };
    // A lock that SQLite's own wait does not cover (another program setting the file up, say)
    // is waited for the same way: the whole open is tried again until the wait is used up.
    do {
        out = Connect(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, true, wait, make(false));
    } while (!out.database && IsBusy(out.code) && wait->Wait());
    if (out.database) {
        for (const Statement* statement : {&out.database->begin_, &out.database->commit_, &out.database->rollback_,
                                           &out.database->delete_all_, &out.database->upsert_, &out.database->select_,
                                           &out.database->select_key_}) {
            if (statement->prepare_result() != SQLITE_OK) {
                Opened failed;
                failed.code = statement->prepare_result();
                failed.error = sqlite3_errmsg(out.database->db_.get());
                return failed;
            }
        }
    }
    if (out.database || out.damaged || IsBusy(out.code) || InMemory(path) || !Exists(path)) return out;

    // A file or folder that may not be written (a read-only mount, another account's file) is
    // still read, so that the game plays on from the saved progress. Without the folder's
    // permission to add SQLite's index of the log beside it, the file is read as it stands.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        Opened readOnly = Connect(Uri(path, query), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false, wait, make(true));
        if (readOnly.database) readOnly.error = out.error;  // why it could not be written
        if (readOnly.database || readOnly.damaged) return readOnly;
    }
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

SettingsDatabase::SettingsDatabase(Handle db, std::unique_ptr<LockWait> wait, bool readOnly)
    : wait_(std::move(wait)),
      db_(std::move(db)),
      readOnly_(readOnly),
      begin_(db_.get(), "BEGIN IMMEDIATE"),
      commit_(db_.get(), "COMMIT"),
      rollback_(db_.get(), "ROLLBACK"),
      delete_all_(db_.get(), "DELETE FROM prefs"),
      upsert_(db_.get(), "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4)"),
      select_(db_.get(), kSelect),
      select_key_(db_.get(), kSelectKey) {}

SettingsDatabase::~SettingsDatabase() = default;

bool SettingsDatabase::Failed(std::string& error) {
    error = sqlite3_errmsg(db_.get());  // before ROLLBACK replaces the message
    if (!sqlite3_get_autocommit(db_.get())) rollback_.Run();
    return false;
}

bool SettingsDatabase::Write(bool delete_all_first, const StoredValues& pending, const Decide& decide, StoredValues& stored,
                             StoredValues& written, std::vector<std::string>& odd, std::string& error) {
    if (readOnly_) {
        error = "the file is open to be read only";
        return false;
    }
    wait_->Restart(0);
    int rc = TryWrite(delete_all_first, pending, decide, stored, written, odd);
    if (IsFull(rc)) {
        // The log grows with every commit until it is folded back into the file, which happens
        // only after a commit that succeeded: on a full disk it would never be. Folding it now
        // and cutting it to nothing makes the room the next commit needs.
        Failed(error);
        sqlite3_exec(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        rc = TryWrite(delete_all_first, pending, decide, stored, written, odd);
    }
    return rc == SQLITE_DONE || Failed(error);
}

int SettingsDatabase::TryWrite(bool delete_all_first, const StoredValues& pending, const Decide& decide, StoredValues& stored,
                               StoredValues& written, std::vector<std::string>& odd) {
    int rc;
    if ((rc = begin_.Run()) != SQLITE_DONE) return rc;
    stored.clear();
    for (const auto& [key, value] : pending) {
        select_key_.BindText(1, key);
        if ((rc = ReadRows(select_key_, stored, odd)) != SQLITE_DONE) return rc;
    }
    written = decide(stored);
    if (delete_all_first && (rc = delete_all_.Run()) != SQLITE_DONE) return rc;
    for (const auto& [key, value] : written) {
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
        if ((rc = upsert_.Run()) != SQLITE_DONE) return rc;
    }
    if ((rc = commit_.Run()) != SQLITE_DONE) return rc;
    return SQLITE_DONE;
}

}  // namespace platform::sqlite
