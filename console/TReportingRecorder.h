#pragma once

#include <functional>
#include <string>

#include "workflows/TServiceRecorder.h"

// The recorder the main window's frame hands to its workflows. It passes everything on to the
// service record of the run (none until one is set) while a session is open, and turns the
// record's trouble into one line in the status area per session: the workflow goes on. Entries
// outside a session (Get Status before the window has opened one) are dropped.
class TReportingRecorder : public TServiceRecorder {
public:
    using TReport = std::function<void(const std::string& line)>;

    explicit TReportingRecorder(TReport report);

    void SetTarget(TServiceRecorder* target) { target_ = target; }
    bool HasTarget() const { return target_ != nullptr; }
    bool SessionOpen() const { return open_; }

    bool StartSession(const TSessionStart& start) override;
    bool EndSession() override;
    bool Record(const TRecordEntry& entry) override;
    std::string LastError() const override;
    std::string TakeNotice() override;

private:
    bool Check(bool ok);

    TReport report_;
    TServiceRecorder* target_ = nullptr;
    bool open_ = false;
    bool reported_ = false;
};
