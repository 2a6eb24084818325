#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workflows/TServiceRecorder.h"

struct sqlite3;
struct TLocalTime;
class TClock;

// A repair session as the record keeps it.
struct TRecordSession {
    int64_t id = 0;
    std::string model;  // "Corvel Photo T500", "Corvel Photo T510", "" for none
    int portCode = 0;
    std::string portName;  // "" when the port list had no name for the code
    std::string usbId;     // "" for an unidentified printer
    std::string headId;
    std::string started;   // "2026-12-20 15:04:05", local time
    std::string ended;     // "" while open (or when the program never closed it)
    std::string pagesDir;  // the virtual printer's pages folder, "" for any other printer
};

struct TRecordedEntry {
    int64_t id = 0;
    int64_t sessionId = 0;
    std::string at;
    TRecordKind kind = TRecordKind::Read;
    std::string item;
    std::string value;
    std::string before;
    bool hasBefore = false;
    int code = 0;  // failures only
    std::string message;
    std::string path;
    std::string digest;
};

// Which sessions to list: all by default.
struct TSessionFilter {
    std::string usbId;  // a USB ID or its beginning (the ten serial characters)
    std::string since;  // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS": sessions started then or later
    int64_t sessionId = 0;
};

// The service record in its SQLite file: repair sessions and their entries. The file and its
// folder are made on first use; write-ahead logging; every entry, session start and end in a
// transaction of its own. A file that is not a database, or a damaged one, is kept aside as
// "<file>.bad" (an older one moves to "<file>.bad.1", ...) and a new record started; TakeNotice
// then says so once. Every statement takes what comes from outside as bound parameters.
class TServiceRecord : public TServiceRecorder {
public:
    TServiceRecord(std::string path, TClock& clock);
    ~TServiceRecord() override;
    TServiceRecord(const TServiceRecord&) = delete;
    TServiceRecord& operator=(const TServiceRecord&) = delete;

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

    // The session open now, 0 when none.
    int64_t CurrentSession() const { return session_; }

    // Newest first.
    bool Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions);
    // In the order they were made.
    bool Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries);

    // "read", "write", "failure", "print", "maintenance", "backup", "restore", "dump".
    static const char* KindName(TRecordKind kind);
    static bool KindFromName(const std::string& name, TRecordKind& kind);
    // "2026-12-20 15:04:05": how the record writes a time; Now is the clock's.
    static std::string Stamp(const TLocalTime& time);
    std::string Now() const;
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" with a real month, day and time.
    static bool IsDate(const std::string& text);

private:
    enum class TOpen { Ok, Damaged, Failed };
    TOpen TryOpen(std::string& why);
    void Close();
    bool KeepAside(std::string& kept);
    bool Fail(const std::string& what);
    bool Exec(const char* sql);

    std::string path_;
    TClock& clock_;
    sqlite3* db_ = nullptr;
    int64_t session_ = 0;
    std::string error_;
    std::string notice_;
};
