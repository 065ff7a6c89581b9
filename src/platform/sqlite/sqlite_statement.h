#pragma once
// A prepared statement that finalizes itself. Values only ever reach SQL through Bind*, never by
// splicing text, because keys and strings come from content and players.
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace platform::sqlite {

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_OK when the statement compiled; otherwise the reason it did not.
    int prepare_result() const { return prepare_result_; }

    void BindInt(int index, sqlite3_int64 value);
    void BindText(int index, std::string_view text);
    void BindNull(int index);

    // SQLITE_ROW while there are rows, then SQLITE_DONE, or the error.
    int Step();
    // Steps to the end and rewinds for the next run: SQLITE_DONE or the error.
    int Run();
    void Reset();

    sqlite3_int64 ColumnInt(int column) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL: what the row holds.
    int ColumnType(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepare_result_ = SQLITE_OK;
};

}  // namespace platform::sqlite
