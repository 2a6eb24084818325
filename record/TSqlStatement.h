#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement. Every value from outside goes in through Bind, never into the
// SQL text. Finalized when it goes.
class TSqlStatement {
public:
    TSqlStatement(sqlite3* db, const char* sql);
    ~TSqlStatement();
    TSqlStatement(const TSqlStatement&) = delete;
    TSqlStatement& operator=(const TSqlStatement&) = delete;

    // False when the statement could not be prepared or a bind failed; Error says why.
    bool Ok() const { return ok_; }
    std::string Error() const;

    // Parameters count from 1.
    TSqlStatement& Bind(int index, const std::string& text);
    TSqlStatement& Bind(int index, int64_t value);
    TSqlStatement& BindNull(int index);
    TSqlStatement& BindBlob(int index, const std::string& bytes);

    // True for a row; false at the end or on an error (Ok then false).
    bool Next();
    // Runs a statement that returns no rows; false on an error.
    bool Run();

    std::string Text(int column) const;
    int64_t Int(int column) const;
    bool IsNull(int column) const;
    std::string Blob(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = false;
};
