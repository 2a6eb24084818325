/*
 * Copies a bench's local record to the shop's PostgreSQL server and reads sessions, entries and
 * sheets back. Sending and reading first pass through Connect, which accepts the server only at
 * the exact schema version; Init skips that check because it creates or upgrades the schema. Send
 * matches rows by uid and leaves existing ones alone, so it can be repeated. A session has to be
 * sent before its end and entries, which find their parent row by the session's uid. Failures
 * leave their text in error_.
 */
#include "record/TPgRecord.h"

#include "record/TRecordConfig.h"
#include "record/TRecordSchema.h"

namespace {

// The text of a LIKE pattern that matches what begins with prefix, and nothing else.
std::string PrefixPattern(const std::string& prefix) {
    std::string pattern;
    for (const char c : prefix) {
        // Backslash is LIKE's default escape, so AB_1% becomes AB\_1\%% and only the last % is a
        // wildcard. An empty prefix gives a bare %.
        if (c == '\\' || c == '%' || c == '_') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "%";
}

// bytea's text form, "\x89504e47...".
std::string FromHex(const std::string& text) {
    std::string bytes;
    if (!text.starts_with("\\x")) {
        return bytes;
    }
    // Relies on ASCII order: lower-case letters lie above upper-case ones, and those above the
    // digits, so the tests must run in this order.
    const auto nibble = [](char c) {
        return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0';
    };
    // Starts after the \x and takes two digits a byte: "89" gives 8 << 4 | 9 = 137. An odd last
    // digit is dropped.
    for (size_t i = 2; i + 1 < text.size(); i += 2) {
        bytes += static_cast<char>(nibble(text[i]) << 4 | nibble(text[i + 1]));
    }
    return bytes;
}

// Gives whole seconds with a fixed +00, as in "2026-12-20 14:04:05+00". A null time makes the
// whole expression null, which is why Sessions wraps the end time in coalesce.
constexpr const char* Utc = "to_char(%s AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS') || '+00'";

// The column goes into the SQL text as it is, so pass only fixed column names here, never input.
std::string UtcText(const std::string& column) {
    std::string sql = Utc;
    return sql.replace(sql.find("%s"), 2, column);
}

}  // namespace

TPgRecord::TPgRecord(std::string conninfo) : conninfo_(std::move(conninfo)) {}

std::string TPgRecord::Shown() const {
    return TRecordConfig::Shown(conninfo_);
}

// Reads db_.Error() at once, so call it before the next statement on db_; the callers here run
// ROLLBACK after it for that reason.
bool TPgRecord::Fail(const std::string& what) {
    error_ = what + ": " + db_.Error();
    return false;
}

// Returns -1 when a query fails, 0 when there is no schema, otherwise the highest version
// recorded. to_regclass yields null for a missing table where a plain SELECT would raise an error.
int TPgRecord::ServerVersion() {
    std::vector<TPgConnection::TRow> rows;
    if (!db_.Exec("SELECT to_regclass('schema_version') IS NOT NULL", {}, &rows) || rows.empty()) {
        return -1;
    }
    if (rows[0].values[0] != "t") {
        return 0;
    }
    if (!db_.Exec("SELECT max(version) FROM schema_version", {}, &rows) || rows.empty()) {
        return -1;
    }
    // max over an empty table still returns one row, holding null; that counts as no schema too.
    return rows[0].nulls[0] ? 0 : std::stoi(rows[0].values[0]);
}

bool TPgRecord::Connect() {
    // db_ closes itself when the link breaks, without touching checked_, so both have to hold
    // before the check can be skipped.
    if (db_.Connected() && checked_) {
        return true;
    }
    // Cleared before reconnecting, so a failure further down cannot leave the new connection
    // marked as checked.
    checked_ = false;
    if (!db_.Connect(conninfo_)) {
        return Fail("cannot connect to " + Shown());
    }
    const int version = ServerVersion();
    if (version < 0) {
        return Fail("cannot read the schema version on " + Shown());
    }
    if (version != TRecordSchema::Version) {
        error_ = Shown() + " has " +
                 (version == 0 ? std::string("no service record schema")
                               : "schema version " + std::to_string(version)) +
                 ", this svcadjust needs version " + std::to_string(TRecordSchema::Version) +
                 " (svcadjust-cli record init sets it up)";
        // Closing makes the next call connect and check again, so a schema set up in the meantime
        // is noticed.
        db_.Close();
        return false;
    }
    checked_ = true;
    return true;
}

bool TPgRecord::Begin() {
    return db_.ExecScript("BEGIN") || Fail("cannot write to " + Shown());
}

// The failure text is stored before ROLLBACK, whose own result is ignored. On a broken connection
// the ROLLBACK just fails with "not connected".
bool TPgRecord::Commit() {
    if (db_.ExecScript("COMMIT")) {
        return true;
    }
    Fail("cannot write to " + Shown());
    db_.ExecScript("ROLLBACK");
    return false;
}

// Connects through db_ directly, since Connect would refuse a server with no schema or an older
// one. The steps and privileges share one transaction, so a failure leaves the server's schema as
// it was.
bool TPgRecord::Init(std::string& done) {
    if (!db_.Connect(conninfo_)) {
        return Fail("cannot connect to " + Shown());
    }
    const int version = ServerVersion();
    if (version < 0) {
        return Fail("cannot read the schema version on " + Shown());
    }
    if (version > TRecordSchema::Version) {
        error_ = Shown() + " has schema version " + std::to_string(version) +
                 " of a newer svcadjust; it was left as it is";
        return false;
    }
    if (!Begin()) {
        return false;
    }
    // A server begins at the first version that has one; later steps follow in order.
    for (int step = std::max(version + 1, 3); step <= TRecordSchema::Version; ++step) {
        // A server without a schema starts at step 3 (max of 1 and 3), one at version 3 goes on
        // with step 4, and one already current runs no step. A null script stops the upgrade just
        // like a failed one, so no version is skipped.
        const char* sql = TRecordSchema::ServerStep(step);
        if (sql == nullptr || !db_.ExecScript(sql)) {
            Fail("schema step to version " + std::to_string(step));
            db_.ExecScript("ROLLBACK");
            return false;
        }
    }
    // Runs even when no step was needed, so repeating Init on a current server sets the privileges
    // again.
    if (!db_.ExecScript(TRecordSchema::ServerPrivileges())) {
        Fail("cannot set the bench role's privileges");
        db_.ExecScript("ROLLBACK");
        return false;
    }
    if (!Commit()) {
        return false;
    }
    done = version == TRecordSchema::Version
               ? "already at schema version " + std::to_string(version) + "; privileges set again"
           : version == 0 ? "schema version " + std::to_string(TRecordSchema::Version) + " made"
                          : "schema brought from version " + std::to_string(version) + " to " +
                                std::to_string(TRecordSchema::Version);
    return true;
}

// Handles "session" and "end" by name and treats every other kind as an entry. True with added
// false means the server took the statement but added no row, normally because it already had it.
bool TPgRecord::Send(TSqliteRecord& local, const TSqliteRecord::TQueued& item, bool& added) {
    added = false;
    if (!Connect()) {
        return false;
    }
    if (item.kind == "session") {
        TRecordSession s;
        if (!local.SessionById(item.rowId, s)) {
            error_ = local.LastError();
            return false;
        }
        // An empty USB ID or head ID is stored as null, and Sessions turns it back into "" when
        // reading.
        const bool ok = db_.ExecParams(
            "INSERT INTO sessions (uid, bench, technician, model, port_code, port_name, usb_id, "
            "head_id, started, pages_dir) VALUES ($1, $2, $3, $4, $5::integer, $6, $7, $8, "
            "$9::timestamptz, $10) ON CONFLICT (uid) DO NOTHING",
            {s.uid, s.bench, s.technician, s.model, std::to_string(s.portCode), s.portName, s.usbId,
             s.headId, s.startedUtc, s.pagesDir},
            {true, true, true, true, true, true, !s.usbId.empty(), !s.headId.empty(), true, true},
            std::vector<bool>(10, false), nullptr);
        // A uid that is already there affects 0 rows, which is still a success.
        added = ok && db_.Affected() > 0;
        return ok || Fail("cannot send session " + std::to_string(s.id));
    }
    if (item.kind == "end") {
        TRecordSession s;
        if (!local.SessionById(item.rowId, s)) {
            error_ = local.LastError();
            return false;
        }
        // The server's own session id is looked up by uid, because ids differ between bench and
        // server. If the session is not there, the SELECT finds nothing and no end is added.
        const bool ok = db_.Exec(
            "INSERT INTO session_ends (session_id, ended) SELECT id, $2::timestamptz FROM "
            "sessions WHERE uid = $1 ON CONFLICT (session_id) DO NOTHING",
            {s.uid, s.endedUtc});
        added = ok && db_.Affected() > 0;
        return ok || Fail("cannot send the end of session " + std::to_string(s.id));
    }
    TRecordedEntry e;
    TRecordSession s;
    std::vector<TRecordSheet> sheets;
    // All local reads come before Begin, so a failure here leaves no transaction open on the
    // server. The order matters: EntryById fills the sessionId that the next call uses.
    if (!local.EntryById(item.rowId, e) || !local.SessionById(e.sessionId, s) ||
        !local.EntrySheets(e.id, sheets)) {
        error_ = local.LastError();
        return false;
    }
    // The entry and its sheets go in together, so readers never see an entry with only part of its
    // sheets.
    if (!Begin()) {
        return false;
    }
    // Only failures store a code; other kinds store null, which Entries reads back as 0. Likewise
    // before is null unless hasBefore is set, which keeps "no earlier value" apart from an empty
    // one.
    const bool failure = e.kind == TRecordKind::Failure;
    bool ok = db_.ExecParams(
        "INSERT INTO entries (uid, session_id, at, kind, item, value, before, code, message, "
        "path, digest) SELECT $1, id, $3::timestamptz, $4, $5, $6, $7, $8::integer, $9, $10, $11 "
        "FROM sessions WHERE uid = $2 ON CONFLICT (uid) DO NOTHING",
        {e.uid, s.uid, e.atUtc, TServiceRecord::KindName(e.kind), e.item, e.value, e.before,
         std::to_string(e.code), e.message, e.path, e.digest},
        {true, true, true, true, true, true, e.hasBefore, failure, true, true, true},
        std::vector<bool>(11, false), nullptr);
    // Taken before the loop, because each sheet statement overwrites the affected count.
    added = ok && db_.Affected() > 0;
    for (const TRecordSheet& sheet : sheets) {
        // Images are keyed by digest, so entries with the same image share one row. The image goes
        // in before the link that names its digest, and the first failure skips everything after
        // it.
        ok = ok &&
             db_.ExecParams(
                 "INSERT INTO sheets (digest, png) VALUES ($1, $2) "
                 "ON CONFLICT (digest) DO NOTHING",
                 {sheet.digest, sheet.png}, {true, true}, {false, true}, nullptr) &&
             db_.Exec(
                 "INSERT INTO entry_sheets (entry_id, position, file, digest) SELECT id, "
                 "$2::integer, $3, $4 FROM entries WHERE uid = $1 "
                 "ON CONFLICT (entry_id, position) DO NOTHING",
                 {e.uid, std::to_string(sheet.position), sheet.file, sheet.digest});
    }
    // Must be tested before committing: PostgreSQL answers COMMIT in a failed transaction with a
    // rollback and no error, which would look like success.
    if (!ok) {
        Fail("cannot send entry " + std::to_string(e.id));
        db_.ExecScript("ROLLBACK");
        return false;
    }
    return Commit();
}

bool TPgRecord::Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions) {
    sessions.clear();
    if (!Connect()) {
        return false;
    }
    // A printer is found by the USB ID it had at the start or one written in the session.
    const std::string sql =
        "SELECT s.id, s.model, s.port_code, s.port_name, coalesce(s.usb_id, ''), "
        "coalesce(s.head_id, ''), " +
        UtcText("s.started") + ", coalesce(" + UtcText("e.ended") +
        ", ''), s.pages_dir, s.uid, s.bench, s.technician FROM sessions s "
        "LEFT JOIN session_ends e ON e.session_id = s.id "
        "WHERE ($1::text = '' OR s.id IN (SELECT id FROM sessions WHERE usb_id LIKE $2 UNION "
        "SELECT session_id FROM entries WHERE kind = 'write' AND item = 'USB ID' AND "
        "value LIKE $2)) AND ($3::text = '' OR s.started >= $3::timestamptz) "
        "AND ($4::bigint = 0 OR s.id = $4::bigint) AND ($5::text = '' OR s.bench = $5) "
        "ORDER BY s.id DESC";
    // The filter holds local time and the column is compared in UTC. Empty stays empty, which
    // turns the condition off.
    const std::string since =
        filter.since.empty() ? std::string() : TServiceRecord::UtcFromLocal(filter.since);
    std::vector<TPgConnection::TRow> rows;
    // An empty text or a 0 switches its condition off. The USB ID is passed both plain and as a
    // pattern, because a bare % would still leave out sessions whose USB ID is null.
    if (!db_.Exec(sql,
                  {filter.usbId, PrefixPattern(filter.usbId), since,
                   std::to_string(filter.sessionId), filter.bench},
                  &rows)) {
        return Fail("cannot read the sessions on " + Shown());
    }
    // Values are taken by position, so the indexes must follow the SELECT list exactly. An open
    // session has "" as its end.
    for (const TPgConnection::TRow& row : rows) {
        TRecordSession s;
        s.id = std::stoll(row.values[0]);
        s.model = row.values[1];
        s.portCode = std::stoi(row.values[2]);
        s.portName = row.values[3];
        s.usbId = row.values[4];
        s.headId = row.values[5];
        s.startedUtc = row.values[6];
        s.endedUtc = row.values[7];
        s.started = TServiceRecord::LocalFromUtc(s.startedUtc);
        s.ended = TServiceRecord::LocalFromUtc(s.endedUtc);
        s.pagesDir = row.values[8];
        s.uid = row.values[9];
        s.bench = row.values[10];
        s.technician = row.values[11];
        sessions.push_back(std::move(s));
    }
    return true;
}

// Entries come in the order the server stored them. A session with none, or an unknown id, gives
// an empty list and true.
bool TPgRecord::Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries) {
    entries.clear();
    if (!Connect()) {
        return false;
    }
    std::vector<TPgConnection::TRow> rows;
    if (!db_.Exec("SELECT id, session_id, " + UtcText("at") +
                      ", kind, item, value, before, coalesce(code, 0), message, path, digest, "
                      "uid FROM entries WHERE session_id = $1::bigint ORDER BY id",
                  {std::to_string(sessionId)}, &rows)) {
        return Fail("cannot read the entries on " + Shown());
    }
    for (const TPgConnection::TRow& row : rows) {
        TRecordedEntry e;
        e.id = std::stoll(row.values[0]);
        e.sessionId = std::stoll(row.values[1]);
        e.atUtc = row.values[2];
        e.at = TServiceRecord::LocalFromUtc(e.atUtc);
        TServiceRecord::KindFromName(row.values[3], e.kind);
        e.item = row.values[4];
        e.value = row.values[5];
        // The null flag is the only thing that tells a missing earlier value from an empty one, as
        // both arrive as "".
        e.hasBefore = !row.nulls[6];
        e.before = row.values[6];
        e.code = std::stoi(row.values[7]);
        e.message = row.values[8];
        e.path = row.values[9];
        e.digest = row.values[10];
        e.uid = row.values[11];
        entries.push_back(std::move(e));
    }
    return true;
}

bool TPgRecord::Sheets(int64_t sessionId, std::vector<TRecordSheet>& sheets) {
    sheets.clear();
    if (!Connect()) {
        return false;
    }
    std::vector<TPgConnection::TRow> rows;
    if (!db_.Exec("SELECT l.entry_id, l.position, l.file, l.digest, h.png FROM entry_sheets l "
                  "JOIN entries e ON e.id = l.entry_id JOIN sheets h ON h.digest = l.digest "
                  "WHERE e.session_id = $1::bigint ORDER BY l.entry_id, l.position",
                  {std::to_string(sessionId)}, &rows)) {
        return Fail("cannot read the sheets on " + Shown());
    }
    for (const TPgConnection::TRow& row : rows) {
        // The initialisers follow the field order of TRecordSheet. Results are text, so the image
        // arrives as hex and has to be turned back into bytes.
        sheets.push_back({std::stoll(row.values[0]), std::stoi(row.values[1]), row.values[2],
                          row.values[3], FromHex(row.values[4])});
    }
    return true;
}
