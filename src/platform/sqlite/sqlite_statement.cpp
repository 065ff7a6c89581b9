/*
 * Wraps one sqlite3_stmt from compiling to finalizing. The constructor compiles, the Bind calls
 * fill parameters (counted from 1), and columns (counted from 0) are read while the last Step gave
 * SQLITE_ROW. A compile error is not thrown: it is kept, and Step returns it.
 */
#include "platform/sqlite/sqlite_statement.h"

namespace platform::sqlite {

Statement::Statement(sqlite3* db, const char* sql) {
    prepare_result_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::BindInt(int index, sqlite3_int64 value) { sqlite3_bind_int64(stmt_, index, value); }

// SQLITE_TRANSIENT has SQLite copy the bytes before the call returns, so the view need not outlive
// it.
void Statement::BindText(int index, std::string_view text) {
    // Explicit length: a key may hold any bytes, NULs included.
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::BindNull(int index) { sqlite3_bind_null(stmt_, index); }

int Statement::Step() { return stmt_ ? sqlite3_step(stmt_) : prepare_result_; }

int Statement::Run() {
    int rc = Step();
    while (rc == SQLITE_ROW) rc = Step();
    // This also clears the bindings: a parameter not bound again is NULL in the next run.
    Reset();
    return rc;
}

void Statement::Reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

sqlite3_int64 Statement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

int Statement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

// The text is fetched before its length, which then counts the bytes of that UTF-8 form; NULL
// gives an empty string.
std::string Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

}  // namespace platform::sqlite
