/*
 * Forwards calls to the target and passes each result through Check, which does the reporting.
 * Without a target, or for entries and ends outside an open session, the answer is true, so the
 * caller sees no failure.
 */
#include "console/TReportingRecorder.h"

TReportingRecorder::TReportingRecorder(TReport report) : report_(std::move(report)) {}

// Needs a target; the callers test for one first. Notices are reported on success too, and do not
// use up the session's one failure line.
bool TReportingRecorder::Check(bool ok) {
    if (const std::string notice = target_->TakeNotice(); !notice.empty()) {
        report_(notice);
    }
    if (!ok && !reported_) {
        reported_ = true;
        report_("The service record cannot be kept (" + target_->LastError() +
                "); the work goes on without it.");
    }
    return ok;
}

bool TReportingRecorder::StartSession(const TSessionStart& start) {
    if (target_ == nullptr) {
        return true;
    }
    // Reset before the call, so that a failed start can itself be reported.
    reported_ = false;
    open_ = Check(target_->StartSession(start));
    return open_;
}

bool TReportingRecorder::EndSession() {
    if (target_ == nullptr || !open_) {
        return true;
    }
    // Cleared first: the session counts as closed even when ending it fails.
    open_ = false;
    return Check(target_->EndSession());
}

bool TReportingRecorder::Record(const TRecordEntry& entry) {
    if (target_ == nullptr || !open_) {
        return true;
    }
    return Check(target_->Record(entry));
}

std::string TReportingRecorder::LastError() const {
    return target_ != nullptr ? target_->LastError() : std::string();
}

std::string TReportingRecorder::TakeNotice() {
    // Check has already handed the notices to the report.
    return {};
}
