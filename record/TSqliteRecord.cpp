#include "record/TSqliteRecord.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string_view>

#include "platform/paths/TPaths.h"
#include "platform/time/TClock.h"
#include "record/TRecordSchema.h"
#include "record/TSqlStatement.h"

namespace {

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// An older file kept aside moves to the first free "<kept>.<n>": the newest is always <kept>.
bool MoveOlderKeptFile(const std::string& kept) {
    if (!Exists(kept)) {
        return true;
    }
    for (int n = 1; n <= 999; ++n) {
        const std::string older = kept + "." + std::to_string(n);
        if (!Exists(older)) {
            return std::rename(kept.c_str(), older.c_str()) == 0;
        }
    }
    return false;
}

}  // namespace

TSqliteRecord::TSqliteRecord(std::string path, TClock& clock)
    : path_(std::move(path)), clock_(clock) {}

TSqliteRecord::~TSqliteRecord() {
    if (session_ != 0) {
        EndSession();
    }
    Close();
}

std::string TSqliteRecord::DefaultPath() {
    return TPaths::UserDataDir() + "/svcadjust/service-record.db";
}

void TSqliteRecord::Close() {
    sqlite3_close(db_);
    db_ = nullptr;
}

bool TSqliteRecord::Fail(const std::string& what) {
    error_ = what + (db_ != nullptr ? std::string(": ") + sqlite3_errmsg(db_) : std::string());
    return false;
}

bool TSqliteRecord::FailRollingBack(const std::string& what) {
    // The reason is the failed statement's: the rollback would put its own message in place
    // ("not an error", or "no transaction is active" where SQLite has rolled back already).
    Fail(what);
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
        Exec("ROLLBACK");
    }
    return false;
}

bool TSqliteRecord::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string TSqliteRecord::Now() const {
    return TServiceRecord::Stamp(clock_.LocalTime());
}

TSqliteRecord::TOpen TSqliteRecord::TryOpen(std::string& why) {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        return TOpen::Failed;
    }
    // The window and a terminal command may share the file for a moment.
    sqlite3_busy_timeout(db_, 3000);
    TOpen result = TOpen::Ok;
    {
        TSqlStatement check(db_, "PRAGMA quick_check");
        if (!check.Next() || check.Text(0) != "ok") {
            const int code = sqlite3_errcode(db_);
            why = check.Ok() ? "damaged: " + check.Text(0) : check.Error();
            result = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || check.Ok() ? TOpen::Damaged
                                                                                   : TOpen::Failed;
        }
    }
    // A record of a newer program is left exactly as it is.
    if (result == TOpen::Ok && TRecordSchema::FileVersion(db_) > TRecordSchema::Version) {
        why = "the record was written by a newer svcadjust (schema version " +
              std::to_string(TRecordSchema::FileVersion(db_)) + ")";
        result = TOpen::Failed;
    }
    if (result == TOpen::Ok) {
        TSqlStatement wal(db_, "PRAGMA journal_mode = WAL");
        if (!wal.Next() || !Exec("PRAGMA foreign_keys = ON")) {
            why = sqlite3_errmsg(db_);
            result = TOpen::Failed;
        }
    }
    if (result != TOpen::Ok) {
        Close();
        return result;
    }
    if (!TRecordSchema::Migrate(db_, why)) {
        Close();
        return TOpen::Failed;
    }
    return TOpen::Ok;
}

bool TSqliteRecord::KeepAside(std::string& kept) {
    kept = path_ + ".bad";
    if (!MoveOlderKeptFile(kept) || std::rename(path_.c_str(), kept.c_str()) != 0) {
        return false;
    }
    // A log beside the damaged file belongs to it, not to the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (Exists(path_ + suffix)) {
            std::rename((path_ + suffix).c_str(), (kept + suffix).c_str());
        }
    }
    return true;
}

bool TSqliteRecord::Open() {
    if (db_ != nullptr) {
        return true;
    }
    const std::string folder = path_.substr(0, path_.find_last_of('/'));
    if (!folder.empty() && !TPaths::EnsureDirectory(folder, 0700)) {
        error_ = "cannot make the folder " + folder;
        return false;
    }
    std::string why;
    const TOpen first = TryOpen(why);
    if (first == TOpen::Ok) {
        return true;
    }
    if (first == TOpen::Failed) {
        error_ = "cannot open " + path_ + ": " + why;
        return false;
    }
    std::string kept;
    if (!KeepAside(kept)) {
        // Not even kept aside: then it must not be written over either.
        error_ = path_ + " is damaged (" + why + ") and cannot be moved aside";
        return false;
    }
    std::string again;
    if (TryOpen(again) != TOpen::Ok) {
        error_ = "cannot start a new record in " + path_ + ": " + again;
        return false;
    }
    notice_ = "The service record was damaged (" + why + "); it was kept as " + kept +
              " and a new record was started.";
    return true;
}

std::string TSqliteRecord::TakeNotice() {
    std::string notice;
    notice.swap(notice_);
    return notice;
}

bool TSqliteRecord::StartSession(const TSessionStart& start) {
    session_ = 0;
    if (!Open()) {
        return false;
    }
    const std::string now = Now();
    if (!Exec("BEGIN IMMEDIATE")) {
        return Fail("cannot start a session");
    }
    TSqlStatement insert(db_,
                         "INSERT INTO sessions (model, port_code, port_name, usb_id, head_id, "
                         "started, pages_dir) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.Bind(1, start.modelName).Bind(2, int64_t{start.portCode}).Bind(3, start.portName);
    start.usbId.empty() ? insert.BindNull(4) : insert.Bind(4, start.usbId);
    start.headId.empty() ? insert.BindNull(5) : insert.Bind(5, start.headId);
    insert.Bind(6, now).Bind(7, start.pagesDir);
    if (!insert.Run()) {
        return FailRollingBack("cannot start a session");
    }
    const int64_t id = sqlite3_last_insert_rowid(db_);
    // What the printer held at the start is the first thing found, the values before any write.
    for (const auto& [item, value] :
         {std::pair{"USB ID", start.usbId}, {"Head ID", start.headId}}) {
        if (value.empty()) {
            continue;
        }
        TSqlStatement read(db_,
                           "INSERT INTO entries (session_id, at, kind, item, value) "
                           "VALUES (?1, ?2, 'read', ?3, ?4)");
        if (!read.Bind(1, id).Bind(2, now).Bind(3, std::string(item)).Bind(4, value).Run()) {
            return FailRollingBack("cannot start a session");
        }
    }
    if (!Exec("COMMIT")) {
        return FailRollingBack("cannot start a session");
    }
    session_ = id;
    return true;
}

bool TSqliteRecord::EndSession() {
    if (session_ == 0) {
        return true;
    }
    const int64_t id = session_;
    session_ = 0;
    if (!Open()) {
        return false;
    }
    TSqlStatement end(db_, "UPDATE sessions SET ended = ?1 WHERE id = ?2");
    if (!end.Bind(1, Now()).Bind(2, id).Run()) {
        return Fail("cannot close the session");
    }
    return true;
}

bool TSqliteRecord::Record(const TRecordEntry& entry) {
    if (session_ == 0) {
        error_ = "no repair session is open";
        return false;
    }
    if (!Open()) {
        return false;
    }
    if (!Exec("BEGIN IMMEDIATE")) {
        return Fail("cannot keep the entry");
    }
    bool hasBefore = !entry.before.empty();
    std::string before = entry.before;
    if (entry.kind == TRecordKind::Write && !hasBefore) {
        TSqlStatement last(db_,
                           "SELECT value FROM entries WHERE session_id = ?1 AND item = ?2 AND "
                           "kind IN ('read', 'write') ORDER BY id DESC LIMIT 1");
        last.Bind(1, session_).Bind(2, entry.item);
        if (last.Next()) {
            before = last.Text(0);
            hasBefore = true;
        }
    }
    TSqlStatement insert(db_,
                         "INSERT INTO entries (session_id, at, kind, item, value, before, code, "
                         "message, path, digest) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    insert.Bind(1, session_)
        .Bind(2, Now())
        .Bind(3, std::string(TServiceRecord::KindName(entry.kind)))
        .Bind(4, entry.item)
        .Bind(5, entry.value);
    hasBefore ? insert.Bind(6, before) : insert.BindNull(6);
    entry.kind == TRecordKind::Failure ? insert.Bind(7, int64_t{entry.code}) : insert.BindNull(7);
    insert.Bind(8, entry.message).Bind(9, entry.path).Bind(10, entry.digest);
    if (!insert.Run() || !Exec("COMMIT")) {
        return FailRollingBack("cannot keep the entry");
    }
    return true;
}

bool TSqliteRecord::Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions) {
    sessions.clear();
    if (!Open()) {
        return false;
    }
    // A printer is found by the USB ID it had at the start or one written in the session (a new
    // board gets its USB ID during the repair).
    TSqlStatement query(
        db_,
        "SELECT id, model, port_code, port_name, usb_id, head_id, started, ended, pages_dir "
        "FROM sessions s WHERE (?1 = '' OR substr(usb_id, 1, length(?1)) = ?1 OR EXISTS ("
        "SELECT 1 FROM entries e WHERE e.session_id = s.id AND e.kind = 'write' AND "
        "e.item = 'USB ID' AND substr(e.value, 1, length(?1)) = ?1)) "
        "AND (?2 = '' OR started >= ?2) AND (?3 = 0 OR id = ?3) ORDER BY id DESC");
    query.Bind(1, filter.usbId).Bind(2, filter.since).Bind(3, filter.sessionId);
    while (query.Next()) {
        TRecordSession s;
        s.id = query.Int(0);
        s.model = query.Text(1);
        s.portCode = static_cast<int>(query.Int(2));
        s.portName = query.Text(3);
        s.usbId = query.Text(4);
        s.headId = query.Text(5);
        s.started = query.Text(6);
        s.ended = query.Text(7);
        s.pagesDir = query.Text(8);
        sessions.push_back(std::move(s));
    }
    return query.Ok() || Fail("cannot read the sessions");
}

bool TSqliteRecord::Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries) {
    entries.clear();
    if (!Open()) {
        return false;
    }
    TSqlStatement query(db_,
                        "SELECT id, session_id, at, kind, item, value, before, code, message, "
                        "path, digest FROM entries WHERE session_id = ?1 ORDER BY id");
    query.Bind(1, sessionId);
    while (query.Next()) {
        TRecordedEntry e;
        e.id = query.Int(0);
        e.sessionId = query.Int(1);
        e.at = query.Text(2);
        TServiceRecord::KindFromName(query.Text(3), e.kind);
        e.item = query.Text(4);
        e.value = query.Text(5);
        e.hasBefore = !query.IsNull(6);
        e.before = query.Text(6);
        e.code = static_cast<int>(query.Int(7));
        e.message = query.Text(8);
        e.path = query.Text(9);
        e.digest = query.Text(10);
        entries.push_back(std::move(e));
    }
    return query.Ok() || Fail("cannot read the entries");
}
