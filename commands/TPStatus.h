#pragma once

#include <cstdint>

#include "commands/ResultCode.h"
#include "commands/StatusReply.h"

class TClock;
class TJobSink;
class TStatusFrontEnd;

// The status wait that every workflow passes before it reports success, and the status report
// of the Get Status button. Works on the program's one status record.
class TPStatus {
public:
    static constexpr int PollIntervalMs = 1000;

    TPStatus(StatusReply& reply, TJobSink& jobs, TStatusFrontEnd& frontEnd, TClock& clock);

    // Blocks until the printer is ready (1). A printer error that waiting does not cure, or a
    // printer before its initial ink charge, gives ResultPrinterError; a link or send failure its
    // own code. showWaiting names the busy states in the status area; promptPaperOut asks the
    // technician to reload paper and keeps waiting instead of failing on a paper problem.
    ResultCode WaitUntilReady(StatusReply& reply, bool showWaiting, bool promptPaperOut);
    ResultCode WaitUntilReady(bool showWaiting, bool promptPaperOut) {
        return WaitUntilReady(reply_, showWaiting, promptPaperOut);
    }

    // The printer's state message and, when it is ready, the ink levels. Returns the query's
    // failure, already reported, or ResultOk once the printer answered (whatever its state).
    ResultCode ReportStatus();
    // The message for the error code of the last reply; leaves only the error-safe items usable.
    void ReportPrinterError();

    StatusReply& Reply() { return reply_; }

    // While one lives, each round of the waits that finds the printer not yet ready reports the
    // time gone since startMs of expectedMs (ProgressTotalUnknown when nobody knows how long it
    // takes) beside the status text.
    class TTimedWait {
    public:
        TTimedWait(TPStatus& status, int64_t startMs, int64_t expectedMs);
        ~TTimedWait();
        TTimedWait(const TTimedWait&) = delete;
        TTimedWait& operator=(const TTimedWait&) = delete;

    private:
        TPStatus& status_;
    };

private:
    void ReportInk();

    StatusReply& reply_;
    TJobSink& jobs_;
    TStatusFrontEnd& frontEnd_;
    TClock& clock_;
    int64_t timedStartMs_ = -1;
    int64_t timedExpectedMs_ = 0;
};
