#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "record/TServiceRecord.h"

// Which sessions a report covers: one session, every session of one printer (by its USB ID or
// serial), or, with neither, the newest session.
struct TReportSelection {
    int64_t sessionId = 0;
    std::string usbId;
};

// A sheet the session's virtual printer drew, as the record keeps it.
struct TReportPage {
    std::string file;  // its name in the pages folder
    std::string png;
    std::string caption;  // what it is: the print that made it ("Bi-D pattern print (Typ)")
};

struct TReportContent {
    std::vector<TRecordSession> sessions;              // oldest first
    std::vector<std::vector<TRecordedEntry>> entries;  // one list per session
    std::vector<TReportPage> pages;
    std::string generated;  // when the report was made
};

// The service report the technician hands over: the printer, the dates, every adjustment value
// against the value found, the pages printed, the maintenance done, the EEPROM files, the
// failures, and the sheets of a virtual printer. Built as HTML from the report template; every
// value that goes into the page is escaped.
class TServiceReport {
public:
    // src of the index-th page image in the HTML.
    using TImageSource = std::function<std::string(size_t index, const TReportPage& page)>;

    // False with the reason when the record cannot be read or no session matches.
    static bool Gather(TServiceRecord& record, const TReportSelection& selection,
                       const std::string& now, TReportContent& content, std::string& error);

    static std::string Html(const TReportContent& content, const TImageSource& imageSource);
    // The page images inside the page itself, so the file can be handed on alone.
    static std::string Html(const TReportContent& content);

    static std::string Escape(const std::string& text);
    // "data:image/png;base64,..." of PNG bytes.
    static std::string DataUri(const std::string& png);
    // "0x4000", "-0x8000".
    static std::string CodeText(int code);
};
