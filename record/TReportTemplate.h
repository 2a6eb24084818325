#pragma once

// The service report's HTML page (record/ServiceReport.html, built in). Its {{name}}
// placeholders are filled by TServiceReport.
class TReportTemplate {
public:
    static const char* Html();
};
