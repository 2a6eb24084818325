#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/TPgConnection.h"
#include "record/TServiceRecord.h"
#include "record/TSqliteRecord.h"

// The shop's service record on a PostgreSQL server: reads the whole shop's history, and takes
// what a bench sends, each session, entry and end once by the id the bench made (sending it
// again adds nothing). A bench only adds and reads; the server's privileges see to that.
class TPgRecord {
public:
    explicit TPgRecord(std::string conninfo);

    // Connects when not connected and checks the server's schema version.
    bool Connect();
    bool Connected() const { return db_.Connected() && checked_; }
    // Away, not refusing.
    bool Unreachable() const { return db_.Unreachable(); }
    const std::string& Error() const { return error_; }
    std::string Shown() const;
    void Close() { db_.Close(); }

    // Makes the schema (or brings an older one up) and sets the bench role's privileges.
    bool Init(std::string& done);

    // One item of a bench's record; added is false when the server had it already.
    bool Send(TSqliteRecord& local, const TSqliteRecord::TQueued& item, bool& added);

    bool Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions);
    bool Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries);
    bool Sheets(int64_t sessionId, std::vector<TRecordSheet>& sheets);

private:
    bool Fail(const std::string& what);
    bool Begin();
    bool Commit();
    int ServerVersion();

    std::string conninfo_;
    TPgConnection db_;
    bool checked_ = false;
    std::string error_;
};
