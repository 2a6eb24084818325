/*
 * Carries one SQLite statement from prepare through bind and step to finalize. ok_ links the
 * steps: a failed prepare or bind clears it and later binds and steps then do nothing, so a caller
 * can chain its binds and test once at the end. Columns may be read only while Next stands on a
 * row.
 */
#include "record/TSqlStatement.h"

#include <sqlite3.h>

TSqlStatement::TSqlStatement(sqlite3* db, const char* sql) : db_(db) {
    ok_ = db_ != nullptr && sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr) == SQLITE_OK;
}

TSqlStatement::~TSqlStatement() {
    // Finalizing a null statement, as a failed prepare leaves it, does nothing.
    sqlite3_finalize(statement_);
}

std::string TSqlStatement::Error() const {
    return db_ != nullptr ? sqlite3_errmsg(db_) : "no database";
}

TSqlStatement& TSqlStatement::Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be bound.
    ok_ = ok_ && sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
}

TSqlStatement& TSqlStatement::Bind(int index, int64_t value) {
    ok_ = ok_ && sqlite3_bind_int64(statement_, index, value) == SQLITE_OK;
    return *this;
}

TSqlStatement& TSqlStatement::BindNull(int index) {
    ok_ = ok_ && sqlite3_bind_null(statement_, index) == SQLITE_OK;
    return *this;
}

bool TSqlStatement::Next() {
    if (!ok_) {
        return false;
    }
    const int r = sqlite3_step(statement_);
    if (r == SQLITE_ROW) {
        return true;
    }
    ok_ = r == SQLITE_DONE;
    return false;
}

bool TSqlStatement::Run() {
    if (!ok_) {
        return false;
    }
    const int r = sqlite3_step(statement_);
    ok_ = r == SQLITE_DONE || r == SQLITE_ROW;
    return ok_;
}

std::string TSqlStatement::Text(int column) const {
    // NULL reads as an empty string; IsNull tells the two apart. The length is asked for after
    // this call, because sqlite3_column_bytes then counts the converted UTF-8 text.
    const auto* text = sqlite3_column_text(statement_, column);
    return text != nullptr
               ? std::string(reinterpret_cast<const char*>(text),
                             static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string();
}

int64_t TSqlStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool TSqlStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

TSqlStatement& TSqlStatement::BindBlob(int index, const std::string& bytes) {
    ok_ = ok_ && sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
}

std::string TSqlStatement::Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes != nullptr
               ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string();
}
