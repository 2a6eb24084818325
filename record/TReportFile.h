#pragma once

#include <string>

#include "record/TServiceReport.h"

// Writes a service report to the file the technician named, as HTML (".html", ".htm") or PDF
// (".pdf", laid out by Qt's text document on a PDF writer), whole or not at all. The path is
// taken as given, except that a symbolic link there is refused, never written through.
class TReportFile {
public:
    enum class TFormat { Html, Pdf, Unknown };
    static TFormat FormatOf(const std::string& path);

    static bool Save(const TReportContent& content, const std::string& path, std::string& error);
    // The PDF bytes of the report.
    static bool Pdf(const TReportContent& content, std::string& pdf, std::string& error);
};
