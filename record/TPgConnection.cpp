/*
 * Runs SQL over one libpq handle and turns each outcome into a bool plus details kept in members.
 * Connect opens the handle and sets the session to UTC. Exec hands bound statements to ExecParams,
 * while ExecScript sends plain SQL text. A refused statement ends in Fail, which keeps the message
 * and SQLSTATE, decides whether the server is away, and closes a broken connection. After that,
 * statements answer "not connected" until Connect is called again.
 */
#include "record/TPgConnection.h"

#include <libpq-fe.h>

namespace {

// libpq's message without its trailing new line.
std::string Trimmed(const char* text) {
    std::string s = text != nullptr ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) {
        s.pop_back();
    }
    return s;
}

}  // namespace

TPgConnection::~TPgConnection() {
    Close();
}

// Leaves error_, state_ and unreachable_ alone, so Connect and Fail can close the handle and the
// caller can still read why.
void TPgConnection::Close() {
    if (conn_ != nullptr) {
        PQfinish(conn_);
        conn_ = nullptr;
    }
}

// PQstatus gives the state libpq last saw and asks the server nothing, so a dropped link shows
// only after a statement has failed on it.
bool TPgConnection::Connected() const {
    return conn_ != nullptr && PQstatus(conn_) == CONNECTION_OK;
}

bool TPgConnection::Connect(const std::string& conninfo) {
    Close();
    error_.clear();
    state_.clear();
    unreachable_ = false;
    // A bench must not hang on a server that is away.
    const char* keys[] = {"connect_timeout", "application_name", "dbname", nullptr};
    const char* values[] = {"5", "svcadjust", conninfo.c_str(), nullptr};
    // The final 1 lets dbname hold a whole connection string or URL. libpq takes the last value of
    // a repeated key, so conninfo, placed last, can override the timeout and application name.
    conn_ = PQconnectdbParams(keys, values, 1);
    if (conn_ == nullptr) {
        error_ = "out of memory";
        unreachable_ = true;
        return false;
    }
    if (PQstatus(conn_) != CONNECTION_OK) {
        // A failed attempt still returns a handle, and that handle owns the message, so the text
        // is copied before Close frees it.
        error_ = Trimmed(PQerrorMessage(conn_));
        // A refused login or an unknown database is an answer; no answer at all is not.
        unreachable_ = error_.find("authentication") == std::string::npos &&
                       error_.find("password") == std::string::npos &&
                       error_.find("does not exist") == std::string::npos &&
                       error_.find("not permitted") == std::string::npos &&
                       error_.find("no pg_hba.conf entry") == std::string::npos;
        Close();
        return false;
    }
    return ExecScript("SET TimeZone = 'UTC'");
}

// Takes over result and clears it; null is allowed and falls back to the connection's own message.
// The return is false in every case, so callers can return it directly.
bool TPgConnection::Fail(pg_result* result) {
    const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // For example 57P01 (server shutting down) counts as away below, while 57014 (statement
    // cancelled) counts as a refusal.
    state_ = state != nullptr ? state : "";
    error_ = Trimmed(result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(conn_));
    if (error_.empty()) {
        error_ = Trimmed(PQerrorMessage(conn_));
    }
    // Class 08: connection exceptions; a broken connection leaves no SQLSTATE.
    unreachable_ =
        state_.starts_with("08") || state_.starts_with("57P") || PQstatus(conn_) != CONNECTION_OK;
    // The texts were copied above, because PQclear frees the memory that state points into.
    PQclear(result);
    if (unreachable_) {
        Close();
    }
    return false;
}

bool TPgConnection::Exec(const std::string& sql, const std::vector<std::string>& params,
                         std::vector<TRow>* rows) {
    return ExecParams(sql, params, std::vector<bool>(params.size(), true),
                      std::vector<bool>(params.size(), false), rows);
}

// present and binary need one element per parameter. rows is replaced only on success; a failed
// statement leaves it untouched.
bool TPgConnection::ExecParams(const std::string& sql, const std::vector<std::string>& params,
                               const std::vector<bool>& present, const std::vector<bool>& binary,
                               std::vector<TRow>* rows) {
    state_.clear();
    if (conn_ == nullptr) {
        error_ = "not connected";
        unreachable_ = true;
        return false;
    }
    std::vector<const char*> values(params.size());
    std::vector<int> lengths(params.size());
    std::vector<int> formats(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        // A null pointer is sent as SQL NULL, an empty string as an empty value. The pointers
        // borrow from params, which outlives the blocking call. libpq uses the lengths for binary
        // values only, which may contain zero bytes.
        values[i] = present[i] ? params[i].data() : nullptr;
        lengths[i] = static_cast<int>(params[i].size());
        formats[i] = binary[i] ? 1 : 0;
    }
    // No parameter types are given, so the server infers them and statements cast where needed, as
    // in $5::integer. The last 0 asks for text results.
    pg_result* result = PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), nullptr,
                                     values.data(), lengths.data(), formats.data(), 0);
    const ExecStatusType status = result != nullptr ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        return Fail(result);
    }
    // The count comes as text: "1" for one inserted row, "0" when ON CONFLICT skipped it, and ""
    // for commands without a count, which becomes 0.
    const char* affected = PQcmdTuples(result);
    affected_ = affected != nullptr && *affected != '\0' ? std::stoll(affected) : 0;
    if (rows != nullptr) {
        rows->clear();
        const int n = PQntuples(result);
        const int columns = PQnfields(result);
        rows->reserve(static_cast<size_t>(n));
        for (int r = 0; r < n; ++r) {
            TRow row;
            for (int c = 0; c < columns; ++c) {
                row.nulls.push_back(PQgetisnull(result, r, c) != 0);
                row.values.emplace_back(PQgetvalue(result, r, c),
                                        static_cast<size_t>(PQgetlength(result, r, c)));
            }
            rows->push_back(std::move(row));
        }
    }
    PQclear(result);
    return true;
}

// PQexec accepts several statements separated by semicolons, stops at the first error and returns
// only the last result. Rows are discarded and affected_ keeps its earlier value.
bool TPgConnection::ExecScript(const std::string& sql) {
    state_.clear();
    if (conn_ == nullptr) {
        error_ = "not connected";
        unreachable_ = true;
        return false;
    }
    pg_result* result = PQexec(conn_, sql.c_str());
    const ExecStatusType status = result != nullptr ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        return Fail(result);
    }
    PQclear(result);
    return true;
}
