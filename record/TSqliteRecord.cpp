/*
 * Keeps repair sessions, their entries and the images of their printed sheets in one SQLite file.
 * StartSession commits the session and then sets session_, pagesDir_ and sheetMark_, on which
 * Record, AssignSheets and EndSession depend. Print entries of a session with a pages folder wait
 * in owed_ until AssignSheets pairs them with new image files there; EndSession waits briefly for
 * the rest before it writes the end. With the queue on, these writes also add outbox rows in the
 * same transaction, to be read through Queued and dropped through Unqueue. The read methods open
 * the file themselves and need no session.
 */
#include "record/TSqliteRecord.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>
#include <thread>

#include "eepcopy/TSha256.h"
#include "platform/paths/TPaths.h"
#include "platform/paths/TRegularFile.h"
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
    // With all 999 names taken this gives up; KeepAside then fails and Open leaves the damaged
    // file where it is.
    for (int n = 1; n <= 999; ++n) {
        const std::string older = kept + "." + std::to_string(n);
        if (!Exists(older)) {
            return std::rename(kept.c_str(), older.c_str()) == 0;
        }
    }
    return false;
}

// The serial number a sheet's file name starts with ("0007-20261220-063512-page.png"), 0 for
// any other file and for the close-ups of a sheet ("...-page-detail.png").
uint64_t SheetSerial(const std::string& name) {
    uint64_t value = 0;
    size_t i = 0;
    // Eighteen digits always fit in 64 bits. In a longer number the next character is a digit
    // instead of '-', so the name counts as no sheet.
    for (; i < name.size() && i < 18 && name[i] >= '0' && name[i] <= '9'; ++i) {
        value = value * 10 + static_cast<uint64_t>(name[i] - '0');
    }
    const bool sheet = i > 0 && i < name.size() && name[i] == '-' && name.ends_with(".png") &&
                       name.find("-detail") == std::string::npos;
    return sheet ? value : 0;
}

struct TSheetFile {
    uint64_t serial = 0;
    std::string name;
    std::string path;
};

// The sheets in the folder above a serial number, lowest first. A sheet is there whole or
// not at all: the printer writes it beside its name, then links it into place.
std::vector<TSheetFile> SheetsAbove(const std::string& folder, uint64_t mark) {
    std::vector<TSheetFile> sheets;
    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = file.path().filename().string();
        const uint64_t serial = SheetSerial(name);
        // Serial 0, the mark of a file that is no sheet, is never above the mark, not even above a
        // mark of 0.
        if (serial > mark) {
            sheets.push_back({serial, name, file.path().string()});
        }
    }
    // The directory lists its files in no set order, while AssignSheets hands them out from the
    // front.
    std::sort(sheets.begin(), sheets.end(),
              [](const TSheetFile& a, const TSheetFile& b) { return a.serial < b.serial; });
    return sheets;
}

uint64_t HighestSheet(const std::string& folder) {
    const std::vector<TSheetFile> sheets = SheetsAbove(folder, 0);
    return sheets.empty() ? 0 : sheets.back().serial;
}

// A sheet is a few megabytes; what is larger, or no file (a pipe, a device), is not kept.
std::string ReadBytes(const std::string& path) {
    constexpr std::size_t MaxSheetBytes = std::size_t{64} << 20;
    std::string bytes;
    std::string why;
    TRegularFile::ReadText(path, MaxSheetBytes, bytes, why);
    return bytes;
}

// How long the end of a session waits for a sheet a print of it is still owed.
constexpr auto SheetWait = std::chrono::milliseconds(5000);
// Together with SheetWait this allows about 500 looks at the folder at most.
constexpr auto SheetPoll = std::chrono::milliseconds(10);

}  // namespace

// Nothing is opened yet. The clock is held by reference and must outlive this object, whose
// destructor may still stamp the end of a session.
TSqliteRecord::TSqliteRecord(std::string path, TClock& clock)
    : path_(std::move(path)), clock_(clock) {}

TSqliteRecord::~TSqliteRecord() {
    // Ending comes before Close because it writes to the file. It can wait up to SheetWait for
    // owed sheets, so destruction may take seconds.
    if (session_ != 0) {
        EndSession();
    }
    Close();
}

std::string TSqliteRecord::DefaultPath() {
    return TPaths::UserDataDir() + "/svcadjust/service-record.db";
}

// Closing a null handle does nothing. db_ must go back to null because Open takes any other value
// for a file that is ready.
void TSqliteRecord::Close() {
    sqlite3_close(db_);
    db_ = nullptr;
}

// Returns false so that callers can return its result directly. It must run before another call on
// db_ replaces the message that sqlite3_errmsg gives.
bool TSqliteRecord::Fail(const std::string& what) {
    error_ = what + (db_ != nullptr ? std::string(": ") + sqlite3_errmsg(db_) : std::string());
    return false;
}

bool TSqliteRecord::FailRollingBack(const std::string& what) {
    // The reason is the failed statement's: the rollback would put its own message in place
    // ("not an error", or "no transaction is active" where SQLite has rolled back already).
    Fail(what);
    // Zero means a transaction is still open, for instance after a failed insert or a COMMIT that
    // found the file busy. Left open, it would make the next BEGIN fail.
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
        Exec("ROLLBACK");
    }
    return false;
}

bool TSqliteRecord::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// db_ stays open only on Ok; the other ways out close it. Damaged lets Open move the file aside,
// while Failed makes Open leave it in place, so an error that does not prove damage has to end as
// Failed.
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
        // A sound file answers with the single row "ok". The inner block finalizes the statement
        // before Close below, since sqlite3_close refuses while a statement is still alive.
        TSqlStatement check(db_, "PRAGMA quick_check");
        if (!check.Next() || check.Text(0) != "ok") {
            // Damaged covers an answer other than "ok", where check itself is still Ok, and the
            // codes for a corrupt file or one that is no database. A file locked for longer than
            // the busy timeout gives SQLITE_BUSY, so it ends as Failed and is not moved.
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
        // SQLite looks for a log under the database's name plus the suffix, so
        // "service-record.db.bad" finds its own as "service-record.db.bad-wal".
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
    // db_ is null again here, so the next call that needs the file tries anew, for example once a
    // lock has gone.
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

void TSqliteRecord::SetBench(std::string bench, std::string technician) {
    bench_ = std::move(bench);
    technician_ = std::move(technician);
}

std::string TSqliteRecord::Where() const {
    return "the service record in " + path_;
}

// Runs inside the caller's transaction, so a row and its place in the queue are kept together or
// not at all. The insert changes sqlite3_last_insert_rowid, so callers read their own row id
// before it.
bool TSqliteRecord::Queue(const char* kind, int64_t rowId) {
    if (!queue_) {
        return true;
    }
    TSqlStatement insert(db_, "INSERT INTO outbox (kind, row_id) VALUES (?1, ?2)");
    return insert.Bind(1, std::string(kind)).Bind(2, rowId).Run();
}

bool TSqliteRecord::StartSession(const TSessionStart& start) {
    // Cleared before anything can fail: after a failed start no session is open and Record refuses
    // entries.
    session_ = 0;
    pagesDir_.clear();
    owed_.clear();
    if (!Open()) {
        return false;
    }
    const std::string now = TServiceRecord::UtcStamp(clock_.LocalTime());
    // IMMEDIATE takes the write lock here, waiting up to the busy timeout, so a busy file shows
    // before any row is inserted.
    if (!Exec("BEGIN IMMEDIATE")) {
        return Fail("cannot start a session");
    }
    TSqlStatement insert(db_,
                         "INSERT INTO sessions (uid, bench, technician, model, port_code, "
                         "port_name, usb_id, head_id, started, pages_dir) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    insert.Bind(1, TServiceRecord::NewUid())
        .Bind(2, bench_)
        .Bind(3, technician_)
        .Bind(4, start.modelName)
        .Bind(5, int64_t{start.portCode})
        .Bind(6, start.portName);
    start.usbId.empty() ? insert.BindNull(7) : insert.Bind(7, start.usbId);
    start.headId.empty() ? insert.BindNull(8) : insert.Bind(8, start.headId);
    insert.Bind(9, now).Bind(10, start.pagesDir);
    // The session's row id, taken before the queue's own insert moves it on.
    const bool inserted = insert.Run();
    const int64_t id = sqlite3_last_insert_rowid(db_);
    if (!inserted || !Queue("session", id)) {
        return FailRollingBack("cannot start a session");
    }
    // What the printer held at the start is the first thing found, the values before any write.
    for (const auto& [item, value] :
         {std::pair{"USB ID", start.usbId}, {"Head ID", start.headId}}) {
        if (value.empty()) {
            continue;
        }
        // These rows carry the session's own start stamp. Record later finds them as the old value
        // for the first write of the same item.
        TSqlStatement read(db_,
                           "INSERT INTO entries (uid, session_id, at, kind, item, value) "
                           "VALUES (?1, ?2, ?3, 'read', ?4, ?5)");
        if (!read.Bind(1, TServiceRecord::NewUid())
                 .Bind(2, id)
                 .Bind(3, now)
                 .Bind(4, std::string(item))
                 .Bind(5, value)
                 .Run() ||
            !Queue("entry", sqlite3_last_insert_rowid(db_))) {
            return FailRollingBack("cannot start a session");
        }
    }
    if (!Exec("COMMIT")) {
        return FailRollingBack("cannot start a session");
    }
    // Set only after the commit, so session_ never names a row that was rolled back.
    session_ = id;
    // The session holds its port alone: every sheet above this number in the printer's folder
    // comes from one of its own jobs.
    pagesDir_ = start.pagesDir;
    // If the highest sheet in the folder is 0007, the mark is 7 and sheets count from 8 on; a
    // folder without sheets gives 0.
    sheetMark_ = pagesDir_.empty() ? 0 : HighestSheet(pagesDir_);
    return true;
}

bool TSqliteRecord::EndSession() {
    if (session_ == 0) {
        return true;
    }
    if (!Open()) {
        // The session counts as closed although its end could not be written.
        session_ = 0;
        return false;
    }
    // Needs owed_ and pagesDir_, so it runs before they are cleared. A failure here does not stop
    // the end from being written; it only makes the result false.
    const bool sheetsKept = AwaitOwedSheets();
    // The state is cleared before the write, so after a failure below neither a second call nor
    // the destructor tries this end again.
    const int64_t id = session_;
    session_ = 0;
    owed_.clear();
    pagesDir_.clear();
    if (!Exec("BEGIN IMMEDIATE")) {
        return Fail("cannot close the session");
    }
    TSqlStatement end(db_,
                      "INSERT OR IGNORE INTO session_ends (session_id, ended) VALUES (?1, ?2)");
    // The stamp is taken after the wait for owed sheets, so it can lie some seconds after the
    // call.
    if (!end.Bind(1, id).Bind(2, TServiceRecord::UtcStamp(clock_.LocalTime())).Run() ||
        !Queue("end", id) || !Exec("COMMIT")) {
        return FailRollingBack("cannot close the session");
    }
    return sheetsKept;
}

// Pairs new files with owed prints in order. With the mark at 7, owed_ holding entries 41 and 42,
// and files 8, 9 and 10 present, 8 goes to 41, 9 goes to 42, 10 goes to none, and the mark ends at
// 10. It begins a transaction of its own, so it must not be called inside another.
bool TSqliteRecord::AssignSheets() {
    const std::vector<TSheetFile> files =
        pagesDir_.empty() ? std::vector<TSheetFile>{} : SheetsAbove(pagesDir_, sheetMark_);
    if (files.empty()) {
        return true;
    }
    if (!Exec("BEGIN IMMEDIATE")) {
        return Fail("cannot keep the printed sheets");
    }
    bool ok = true;
    for (const TSheetFile& file : files) {
        // Every print job that left the printer ejected a sheet: the oldest print still owed
        // one takes the next. A sheet no print is owed (a job that failed half-way, a paper
        // feed) is no printed page's.
        if (owed_.empty()) {
            // Moving the mark past this sheet keeps a later print from taking it.
            sheetMark_ = file.serial;
            continue;
        }
        const int64_t entry = owed_.front();
        const std::string png = ReadBytes(file.path);
        const auto* bytes = reinterpret_cast<const uint8_t*>(png.data());
        // The digest of the bytes is what joins a link in entry_sheets to its image in sheets.
        const std::string digest = TSha256::Hex(std::span<const uint8_t>(bytes, png.size()));
        TSqlStatement keep(db_, "INSERT OR IGNORE INTO sheets (digest, png) VALUES (?1, ?2)");
        // The position is the number of links the entry already has. count(*) over no rows still
        // yields one row, so the first sheet is inserted too, at position 0.
        TSqlStatement link(db_,
                           "INSERT INTO entry_sheets (entry_id, position, file, digest) SELECT "
                           "?1, count(*), ?2, ?3 FROM entry_sheets WHERE entry_id = ?1");
        // The "sheets" queue row holds the id of the print entry, which is what EntrySheets takes.
        ok = keep.Bind(1, digest).BindBlob(2, png).Run() &&
             link.Bind(1, entry).Bind(2, file.name).Bind(3, digest).Run() && Queue("sheets", entry);
        if (!ok) {
            break;
        }
        owed_.erase(owed_.begin());
        sheetMark_ = file.serial;
    }
    if (!ok || !Exec("COMMIT")) {
        return FailRollingBack("cannot keep the printed sheets");
    }
    return true;
}

bool TSqliteRecord::AwaitOwedSheets() {
    // The printer writes a sheet a moment after it leaves. A folder that is not there has no
    // printer writing into it.
    std::error_code error;
    // steady_clock does not follow changes of the system time, so the wait keeps its length.
    const auto until = std::chrono::steady_clock::now() + SheetWait;
    while (!owed_.empty() && std::filesystem::is_directory(pagesDir_, error) &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(SheetPoll);
        if (!AssignSheets()) {
            return false;
        }
    }
    // A last look, and the only one when no print is owed or the folder is missing. True says that
    // nothing failed; after a timeout some prints may still lack their sheet.
    return AssignSheets();
}

bool TSqliteRecord::Record(const TRecordEntry& entry) {
    if (session_ == 0) {
        error_ = "no repair session is open";
        return false;
    }
    if (!Open()) {
        return false;
    }
    // A job that failed may have left a sheet: what came out by now is given to the prints
    // still owed one, or is nobody's, before the failure is kept.
    if (entry.kind == TRecordKind::Failure && !AssignSheets()) {
        return false;
    }
    // AssignSheets above has its own transaction and SQLite does not nest them, so this one begins
    // only afterwards.
    if (!Exec("BEGIN IMMEDIATE")) {
        return Fail("cannot keep the entry");
    }
    bool hasBefore = !entry.before.empty();
    std::string before = entry.before;
    // A write given without an old value takes the item's latest value in this session: after a
    // read of A and writes of B and C, the entry for C gets B. If there is none, the column stays
    // NULL.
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
                         "INSERT INTO entries (uid, session_id, at, kind, item, value, before, "
                         "code, message, path, digest) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    insert.Bind(1, TServiceRecord::NewUid())
        .Bind(2, session_)
        .Bind(3, TServiceRecord::UtcStamp(clock_.LocalTime()))
        .Bind(4, std::string(TServiceRecord::KindName(entry.kind)))
        .Bind(5, entry.item)
        .Bind(6, entry.value);
    // NULL means that no old value is known, which differs from a known value that is empty. The
    // code is likewise NULL for every kind but Failure.
    hasBefore ? insert.Bind(7, before) : insert.BindNull(7);
    entry.kind == TRecordKind::Failure ? insert.Bind(8, int64_t{entry.code}) : insert.BindNull(8);
    insert.Bind(9, entry.message).Bind(10, entry.path).Bind(11, entry.digest);
    const bool ok = insert.Run();
    const int64_t id = sqlite3_last_insert_rowid(db_);
    if (!ok || !Queue("entry", id) || !Exec("COMMIT")) {
        return FailRollingBack("cannot keep the entry");
    }
    // The entry is committed by now, so false from here concerns the sheets and not the entry.
    // Without a pages folder no sheet is expected.
    if (entry.kind == TRecordKind::Print && !pagesDir_.empty()) {
        owed_.push_back(id);
        return AssignSheets();
    }
    return true;
}

namespace {

// SessionOf reads these columns by number, so both must change together. The LEFT JOIN keeps
// sessions that have no end yet; their end reads as empty text.
constexpr const char* SessionColumns =
    "SELECT s.id, s.model, s.port_code, s.port_name, s.usb_id, s.head_id, s.started, e.ended, "
    "s.pages_dir, s.uid, s.bench, s.technician FROM sessions s "
    "LEFT JOIN session_ends e ON e.session_id = s.id ";

TRecordSession SessionOf(const TSqlStatement& query) {
    TRecordSession s;
    s.id = query.Int(0);
    s.model = query.Text(1);
    s.portCode = static_cast<int>(query.Int(2));
    s.portName = query.Text(3);
    s.usbId = query.Text(4);
    s.headId = query.Text(5);
    s.startedUtc = query.Text(6);
    s.endedUtc = query.Text(7);
    s.started = TServiceRecord::LocalFromUtc(s.startedUtc);
    s.ended = TServiceRecord::LocalFromUtc(s.endedUtc);
    s.pagesDir = query.Text(8);
    s.uid = query.Text(9);
    s.bench = query.Text(10);
    s.technician = query.Text(11);
    return s;
}

// EntryOf depends on this column order in the same way.
constexpr const char* EntryColumns =
    "SELECT e.id, e.session_id, e.at, e.kind, e.item, e.value, e.before, e.code, e.message, "
    "e.path, e.digest, e.uid FROM entries e ";

TRecordedEntry EntryOf(const TSqlStatement& query) {
    TRecordedEntry e;
    e.id = query.Int(0);
    e.sessionId = query.Int(1);
    e.atUtc = query.Text(2);
    e.at = TServiceRecord::LocalFromUtc(e.atUtc);
    TServiceRecord::KindFromName(query.Text(3), e.kind);
    e.item = query.Text(4);
    e.value = query.Text(5);
    // The type is asked for before Text, because SQLite leaves it undefined once a value has been
    // converted.
    e.hasBefore = !query.IsNull(6);
    e.before = query.Text(6);
    e.code = static_cast<int>(query.Int(7));
    e.message = query.Text(8);
    e.path = query.Text(9);
    e.digest = query.Text(10);
    e.uid = query.Text(11);
    return e;
}

}  // namespace

// An empty text or a 0 in the filter switches that condition off. The USB ID matches as a prefix,
// so "AB" finds "AB12"; substr is used, so "%" and "_" have no special meaning as they would with
// LIKE. The newest session comes first.
bool TSqliteRecord::Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions) {
    sessions.clear();
    if (!Open()) {
        return false;
    }
    // A printer is found by the USB ID it had at the start or one written in the session (a new
    // board gets its USB ID during the repair).
    TSqlStatement query(
        db_, (std::string(SessionColumns) +
              "WHERE (?1 = '' OR substr(s.usb_id, 1, length(?1)) = ?1 OR EXISTS ("
              "SELECT 1 FROM entries w WHERE w.session_id = s.id AND w.kind = 'write' AND "
              "w.item = 'USB ID' AND substr(w.value, 1, length(?1)) = ?1)) "
              "AND (?2 = '' OR s.started >= ?2) AND (?3 = 0 OR s.id = ?3) "
              "AND (?4 = '' OR s.bench = ?4) ORDER BY s.id DESC")
                 .c_str());
    // Start stamps are stored in UTC, so the local time in the filter is converted before it is
    // compared.
    query.Bind(1, filter.usbId)
        .Bind(2, filter.since.empty() ? std::string() : TServiceRecord::UtcFromLocal(filter.since))
        .Bind(3, filter.sessionId)
        .Bind(4, filter.bench);
    while (query.Next()) {
        sessions.push_back(SessionOf(query));
    }
    // The loop ends alike at the last row and on an error; Ok tells which. After an error the list
    // may hold the rows read so far.
    return query.Ok() || Fail("cannot read the sessions");
}

// An unknown session gives an empty list and true, not an error.
bool TSqliteRecord::Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries) {
    entries.clear();
    if (!Open()) {
        return false;
    }
    TSqlStatement query(
        db_, (std::string(EntryColumns) + "WHERE e.session_id = ?1 ORDER BY e.id").c_str());
    query.Bind(1, sessionId);
    while (query.Next()) {
        entries.push_back(EntryOf(query));
    }
    return query.Ok() || Fail("cannot read the entries");
}

// The where text becomes part of the SQL, so it must be a fixed condition on ?1, as the two
// callers below pass; only the id is bound. Each image is copied into memory whole.
bool TSqliteRecord::ReadSheets(const char* where, int64_t id, std::vector<TRecordSheet>& sheets) {
    sheets.clear();
    if (!Open()) {
        return false;
    }
    TSqlStatement query(db_, (std::string("SELECT l.entry_id, l.position, l.file, l.digest, "
                                          "h.png FROM entry_sheets l JOIN entries e ON "
                                          "e.id = l.entry_id JOIN sheets h ON h.digest = "
                                          "l.digest WHERE ") +
                              where + " ORDER BY l.entry_id, l.position")
                                 .c_str());
    query.Bind(1, id);
    while (query.Next()) {
        TRecordSheet sheet;
        sheet.entryId = query.Int(0);
        sheet.position = static_cast<int>(query.Int(1));
        sheet.file = query.Text(2);
        sheet.digest = query.Text(3);
        sheet.png = query.Blob(4);
        sheets.push_back(std::move(sheet));
    }
    return query.Ok() || Fail("cannot read the sheets");
}

bool TSqliteRecord::Sheets(int64_t sessionId, std::vector<TRecordSheet>& sheets) {
    return ReadSheets("e.session_id = ?1", sessionId, sheets);
}

bool TSqliteRecord::EntrySheets(int64_t entryId, std::vector<TRecordSheet>& sheets) {
    return ReadSheets("l.entry_id = ?1", entryId, sheets);
}

// Reading removes nothing: an item stays until Unqueue is called with its seq. SQLite takes a
// negative limit as no limit.
bool TSqliteRecord::Queued(std::vector<TQueued>& items, int limit) {
    items.clear();
    if (!Open()) {
        return false;
    }
    TSqlStatement query(db_, "SELECT seq, kind, row_id FROM outbox ORDER BY seq LIMIT ?1");
    query.Bind(1, int64_t{limit});
    while (query.Next()) {
        items.push_back({query.Int(0), query.Text(1), query.Int(2)});
    }
    return query.Ok() || Fail("cannot read the queue");
}

// A seq that is no longer there also counts as success, since a DELETE that matches nothing is no
// error.
bool TSqliteRecord::Unqueue(int64_t seq) {
    TSqlStatement remove(db_, "DELETE FROM outbox WHERE seq = ?1");
    return (Open() && remove.Bind(1, seq).Run()) || Fail("cannot update the queue");
}

// Counts outbox rows of every kind, so session starts, ends and sheets are included.
int64_t TSqliteRecord::QueuedEntries() {
    if (!Open()) {
        return -1;
    }
    TSqlStatement count(db_, "SELECT count(*) FROM outbox");
    return count.Next() ? count.Int(0) : -1;
}

// The sort keys are the session, then 0, 1 or 2 for start, entry and end, then the entry id.
// Session 3 with entries 7 and 9 gives (3,0,0), (3,1,7), (3,1,9), (3,2,0).
bool TSqliteRecord::Everything(std::vector<TQueued>& items) {
    items.clear();
    if (!Open()) {
        return false;
    }
    // Each session, then its entries, then its end: the order the bench made them in.
    TSqlStatement query(db_,
                        "SELECT kind, row_id FROM ("
                        "SELECT 'session' AS kind, id AS row_id, id AS s, 0 AS o, 0 AS e "
                        "FROM sessions UNION ALL "
                        "SELECT 'entry', id, session_id, 1, id FROM entries UNION ALL "
                        "SELECT 'end', session_id, session_id, 2, 0 FROM session_ends) "
                        "ORDER BY s, o, e");
    int64_t n = 0;
    while (query.Next()) {
        // These numbers only count the list from 1. They are not outbox numbers and must not go to
        // Unqueue.
        items.push_back({++n, query.Text(0), query.Int(1)});
    }
    return query.Ok() || Fail("cannot read the record");
}

bool TSqliteRecord::SessionById(int64_t id, TRecordSession& session) {
    if (!Open()) {
        return false;
    }
    TSqlStatement query(db_, (std::string(SessionColumns) + "WHERE s.id = ?1").c_str());
    query.Bind(1, id);
    if (!query.Next()) {
        // A missing row is no SQLite error, so the message is set here without the database's
        // text, which Fail would append.
        return query.Ok() ? (error_ = "no session " + std::to_string(id), false)
                          : Fail("cannot read the session");
    }
    session = SessionOf(query);
    return true;
}

// The caller's entry is written only when a row was found; on false it keeps its old content.
bool TSqliteRecord::EntryById(int64_t id, TRecordedEntry& entry) {
    if (!Open()) {
        return false;
    }
    TSqlStatement query(db_, (std::string(EntryColumns) + "WHERE e.id = ?1").c_str());
    query.Bind(1, id);
    if (!query.Next()) {
        return query.Ok() ? (error_ = "no entry " + std::to_string(id), false)
                          : Fail("cannot read the entry");
    }
    entry = EntryOf(query);
    return true;
}
