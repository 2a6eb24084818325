#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

// One libpq connection. Statements take every value as a bound parameter ($1, $2, ...); the
// SQL text is always ours. Results are text. The session's time zone is UTC, so every time
// comes back as "2026-12-20 14:04:05+00".
class TPgConnection {
public:
    // One row of a result, each column as text; null columns are "" and flagged.
    struct TRow {
        std::vector<std::string> values;
        std::vector<bool> nulls;
    };

    TPgConnection() = default;
    ~TPgConnection();
    TPgConnection(const TPgConnection&) = delete;
    TPgConnection& operator=(const TPgConnection&) = delete;

    // A standard connection string or URL; the password comes from libpq's own files.
    bool Connect(const std::string& conninfo);
    void Close();
    bool Connected() const;
    // A failure that means the server is away (no answer, the connection broke), not a
    // statement the server refused.
    bool Unreachable() const { return unreachable_; }
    const std::string& Error() const { return error_; }

    // Runs one statement; rows get its rows when given.
    bool Exec(const std::string& sql, const std::vector<std::string>& params = {},
              std::vector<TRow>* rows = nullptr);
    // The same with parameters that may be null (a false in present), or binary (bytes).
    bool ExecParams(const std::string& sql, const std::vector<std::string>& params,
                    const std::vector<bool>& present, const std::vector<bool>& binary,
                    std::vector<TRow>* rows);
    // Several statements without parameters (a schema step).
    bool ExecScript(const std::string& sql);

    // Rows the last statement added (INSERT ... ON CONFLICT DO NOTHING: 0 when it was there).
    int64_t Affected() const { return affected_; }
    // The server's five-character SQLSTATE of the last failure, "" when none.
    const std::string& State() const { return state_; }

private:
    bool Fail(pg_result* result);

    pg_conn* conn_ = nullptr;
    std::string error_;
    std::string state_;
    bool unreachable_ = false;
    int64_t affected_ = 0;
};
