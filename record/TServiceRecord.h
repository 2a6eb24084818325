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

    // "read", "write", "failure", "print", "maintenance", "backup", "restore", "dump".
    static const char* KindName(TRecordKind kind);
    static bool KindFromName(const std::string& name, TRecordKind& kind);
    // "2026-12-20 15:04:05": how the record shows a time.
    static std::string Stamp(const TLocalTime& time);
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" with a real month, day and time.
    static bool IsDate(const std::string& text);
};
