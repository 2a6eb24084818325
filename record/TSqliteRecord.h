#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/TServiceRecord.h"

struct sqlite3;
class TClock;

// The service record in its SQLite file: repair sessions and their entries. The file and its
// folder are made on first use; write-ahead logging; every entry, session start and end in a
// transaction of its own. A file that is not a database, or a damaged one, is kept aside as
// "<file>.bad" (an older one moves to "<file>.bad.1", ...) and a new record started; TakeNotice
// then says so once. Every statement takes what comes from outside as bound parameters.
class TSqliteRecord : public TServiceRecord {
public:
    TSqliteRecord(std::string path, TClock& clock);
    ~TSqliteRecord() override;
    TSqliteRecord(const TSqliteRecord&) = delete;
    TSqliteRecord& operator=(const TSqliteRecord&) = delete;

    // $XDG_DATA_HOME/svcadjust/service-record.db (~/.local/share/... without the variable).
    static std::string DefaultPath();
    const std::string& Path() const { return path_; }

    // Opens (or makes) the file once; every other call opens it when needed.
    bool Open();
    // Who the sessions started from now on are kept for.
    void SetBench(std::string bench, std::string technician);
    // Every session, entry and end made from now on also goes to the queue toward the shop's
    // server, in the order made.
    void SetQueue(bool on) { queue_ = on; }
    // Something TakeNotice says once.
    void AddNotice(const std::string& notice) { notice_ += (notice_.empty() ? "" : "\n") + notice; }

    // What waits to be sent, oldest first: "session" (row: its id), "entry" (its id), "end"
    // (the session's id).
    struct TQueued {
        int64_t seq = 0;
        std::string kind;
        int64_t rowId = 0;
    };
    bool Queued(std::vector<TQueued>& items, int limit);
    bool Unqueue(int64_t seq);
    // -1 when the record cannot be read.
    int64_t QueuedEntries();
    // Every session, entry and end there is, in the order made (for a copy of the record).
    bool Everything(std::vector<TQueued>& items);
    bool SessionById(int64_t id, TRecordSession& session);
    bool EntryById(int64_t id, TRecordedEntry& entry);
    bool EntrySheets(int64_t entryId, std::vector<TRecordSheet>& sheets);

    // TServiceRecorder
    bool StartSession(const TSessionStart& start) override;
    bool EndSession() override;
    bool Record(const TRecordEntry& entry) override;
    std::string LastError() const override { return error_; }
    std::string TakeNotice() override;

    // TServiceRecord
    int64_t CurrentSession() const override { return session_; }
    bool Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions) override;
    bool Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries) override;
    bool Sheets(int64_t sessionId, std::vector<TRecordSheet>& sheets) override;
    std::string Where() const override;

private:
    enum class TOpen { Ok, Damaged, Failed };
    TOpen TryOpen(std::string& why);
    void Close();
    bool KeepAside(std::string& kept);
    bool Fail(const std::string& what);
    // Fail, then ends the open transaction.
    bool FailRollingBack(const std::string& what);
    bool Exec(const char* sql);
    bool Queue(const char* kind, int64_t rowId);
    // Gives the sheets above the mark in the session's pages folder to the prints they came
    // from; at the end of a session, waits a moment for those still owed.
    bool AssignSheets();
    bool AwaitOwedSheets();
    bool ReadSheets(const char* where, int64_t id, std::vector<TRecordSheet>& sheets);

    std::string path_;
    TClock& clock_;
    sqlite3* db_ = nullptr;
    int64_t session_ = 0;
    std::string error_;
    std::string notice_;
    std::string bench_;
    std::string technician_;
    bool queue_ = false;
    std::string pagesDir_;
    uint64_t sheetMark_ = 0;
    std::vector<int64_t> owed_;  // print entries of the session without their sheet yet
};
