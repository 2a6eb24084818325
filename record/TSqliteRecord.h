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

private:
    enum class TOpen { Ok, Damaged, Failed };
    TOpen TryOpen(std::string& why);
    void Close();
    bool KeepAside(std::string& kept);
    bool Fail(const std::string& what);
    // Fail, then ends the open transaction.
    bool FailRollingBack(const std::string& what);
    bool Exec(const char* sql);
    std::string Now() const;

    std::string path_;
    TClock& clock_;
    sqlite3* db_ = nullptr;
    int64_t session_ = 0;
    std::string error_;
    std::string notice_;
};
