#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workflows/TServiceRecorder.h"

struct TLocalTime;

// A repair session as the record keeps it.
struct TRecordSession {
    int64_t id = 0;
    std::string model;  // "Corvel Photo T500", "Corvel Photo T510", "" for none
    int portCode = 0;
    std::string portName;  // "" when the port list had no name for the code
    std::string usbId;     // "" for an unidentified printer
    std::string headId;
    std::string started;     // "2026-12-20 15:04:05", local time
    std::string ended;       // "" while open (or when the program never closed it)
    std::string pagesDir;    // the virtual printer's pages folder, "" for any other printer
    std::string uid;         // made on the bench where the session ran
    std::string bench;       // that bench's name
    std::string technician;  // the login name that ran it
    std::string startedUtc;  // "2026-12-20 14:04:05+00"
    std::string endedUtc;

    // A sheet read at the terminal is kept in a session of its own, with no printer at all.
    static constexpr const char* NoPrinter = "read at the terminal, no printer";
    bool WithoutPrinter() const {
        return model.empty() && portName.empty() && portCode == 0 && usbId.empty();
    }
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
    std::string uid;  // made on the bench
    std::string atUtc;
};

// A sheet a printed page's job produced, kept in the record.
struct TRecordSheet {
    int64_t entryId = 0;  // the print entry
    int position = 0;     // its place among that job's sheets
    std::string file;     // its name in the printer's pages folder
    std::string digest;   // SHA-256 of the PNG bytes
    std::string png;
};

// Which sessions to list: all by default.
struct TSessionFilter {
    std::string usbId;  // a USB ID or its beginning (the ten serial characters)
    std::string since;  // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS": sessions started then or later
    int64_t sessionId = 0;
    std::string bench;  // one bench's sessions, "" for all
};

// The service record as the window, the terminal and the report see it: repair sessions and
// their entries written through the recorder's calls, and read back by the history's queries.
// Where it lives is the implementation's business. Every implementation takes what comes from
// outside as bound parameters, never as SQL text.
class TServiceRecord : public TServiceRecorder {
public:
    // The session open now, 0 when none.
    virtual int64_t CurrentSession() const = 0;

    // Newest first; false (LastError says why) when the record cannot be read.
    virtual bool Sessions(const TSessionFilter& filter, std::vector<TRecordSession>& sessions) = 0;
    // In the order they were made.
    virtual bool Entries(int64_t sessionId, std::vector<TRecordedEntry>& entries) = 0;
    // The sheets the session's print jobs produced, in the order they were printed.
    virtual bool Sheets(int64_t sessionId, std::vector<TRecordSheet>& sheets) = 0;
    // Which record this is, for the window and the terminal: "the service record in FILE",
    // "the shop's service record on SERVER".
    virtual std::string Where() const = 0;

    // "read", "write", "failure", "print", "maintenance", "backup", "restore", "dump", "reading".
    static const char* KindName(TRecordKind kind);
    static bool KindFromName(const std::string& name, TRecordKind& kind);
    // "2026-12-20 15:04:05": how the record shows a time.
    static std::string Stamp(const TLocalTime& time);
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" with a real month, day and time.
    static bool IsDate(const std::string& text);
    // How the record keeps a time: UTC with its zone, "2026-12-20 14:04:05+00".
    static std::string UtcStamp(const TLocalTime& local);
    // A kept time as this computer shows it ("2026-12-20 15:04:05"), "" for "".
    static std::string LocalFromUtc(const std::string& utc);
    // A date or time as the technician typed it (IsDate), in UTC as the record keeps it.
    static std::string UtcFromLocal(const std::string& local);
    // A new id made on this bench: 32 hexadecimal digits from the system's random source.
    static std::string NewUid();
};
