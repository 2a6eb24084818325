#pragma once

#include <cstdint>
#include <string>

#include "commands/ResultCode.h"

// What an entry of a repair session tells.
enum class TRecordKind {
    Read,         // a value found on the printer (a Read button, an input page, the session start)
    Write,        // a value written with success
    Failure,      // a workflow that ended in a failure: its result code and the messages shown
    Print,        // a page that left the printer
    Maintenance,  // a maintenance sequence or counter operation and what came of it
    Backup,       // EEPROM data backup: the backup file and its digest
    Restore,      // EEPROM data restore: the backup file written back and its digest
    Dump,         // save all EEPROM data: the dump file and its digest
    Reading,      // a scanned sheet read: what was proposed, then whether it was written
};

struct TRecordEntry {
    TRecordKind kind = TRecordKind::Read;
    // What the entry is about: "USB ID", "Market", "Bi-D VSD1 Black Typ", "Head cleaning",
    // "A4 normal paper print", or for a failure the workflow's name.
    std::string item;
    // The value read or written; a maintenance sequence's outcome.
    std::string value;
    // For a write, the value the printer held before. Left empty, the record takes the last
    // value of the item it knows from this session (read or written).
    std::string before;
    ResultCode code = ResultOk;  // a failure's result code
    // A failure's messages; a maintenance sequence's details (samples, rates, how far it got).
    std::string message;
    std::string path;    // a file written or read
    std::string digest;  // its SHA-256
};

// Where a repair session starts: the boot window's choice and who the printer says it is.
struct TSessionStart {
    uint8_t modelIndex = 255;
    uint16_t portCode = 0;
    std::string usbId;   // empty: the printer holds no valid USB ID (recorded as unidentified)
    std::string headId;  // empty: no valid head ID read
    // Given by whoever opens the session, so the record needs to look nothing up.
    std::string modelName;  // "Corvel Photo T500", "" for none
    std::string portName;   // "" when the port list has no name for the code
    std::string pagesDir;   // a virtual printer's pages folder, "" for any other printer
};

// The service record as the workflows see it: every workflow that changes or checks a printer
// tells it what happened, in one call (Written, Printed, ...). No widget and no database here:
// the window's frame hands out one that reports its failures in the status area, tests record
// what they are told, and None() forgets everything. A recorder never stops a workflow: a
// failure to keep an entry is the recorder's to report, and the workflow goes on.
class TServiceRecorder {
public:
    virtual ~TServiceRecorder() = default;

    // False when the record could not keep it; LastError says why.
    virtual bool StartSession(const TSessionStart& start) = 0;
    virtual bool EndSession() = 0;
    virtual bool Record(const TRecordEntry& entry) = 0;
    virtual std::string LastError() const = 0;
    // Something to tell the technician once that is no failure (a damaged record was kept
    // aside and a new one started); empty when there is nothing, and cleared by the call.
    virtual std::string TakeNotice() { return {}; }

    // The one-call hooks of the workflows.
    void Read(const std::string& item, const std::string& value);
    void Written(const std::string& item, const std::string& value, const std::string& before = {});
    void Printed(const std::string& page);
    void Maintenance(const std::string& sequence, const std::string& outcome,
                     const std::string& details = {});
    void File(TRecordKind kind, const std::string& item, const std::string& path,
              const std::string& digest);
    void Failed(const std::string& workflow, ResultCode code, const std::string& message);

    // The workflow running now, under whose name a failure is recorded (see TRecordScope).
    const std::string& Workflow() const { return workflow_; }
    void SetWorkflow(const std::string& name) { workflow_ = name; }

    // A recorder that keeps nothing and never fails.
    static TServiceRecorder& None();

private:
    std::string workflow_;
};

// Names the workflow for its lifetime, so that a failure reported meanwhile (HandleResultCode)
// is recorded under that name: the first line of a workflow,
//   TRecordScope scope(frontEnd_.Recorder(), "USB ID write");
class TRecordScope {
public:
    TRecordScope(TServiceRecorder& recorder, const std::string& workflow)
        : recorder_(recorder), previous_(recorder.Workflow()) {
        recorder_.SetWorkflow(workflow);
    }
    ~TRecordScope() { recorder_.SetWorkflow(previous_); }
    // The workflow's name, for a failure the workflow reports itself (not through
    // HandleResultCode).
    const std::string& Name() const { return recorder_.Workflow(); }
    TRecordScope(const TRecordScope&) = delete;
    TRecordScope& operator=(const TRecordScope&) = delete;

private:
    TServiceRecorder& recorder_;
    std::string previous_;
};
