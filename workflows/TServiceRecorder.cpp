/*
 * Turns the one-call hooks of the workflows into record entries. Each hook fills the fields its
 * kind needs, leaves the others at their defaults and passes the entry to the virtual Record, so a
 * recorder receives them all through one override. The hooks drop Record's result, which is how a
 * workflow goes on when an entry could not be kept.
 */
#include "workflows/TServiceRecorder.h"

namespace {

// Answers true throughout, so a caller that checks the results sees no failure although nothing is
// kept.
class TNoRecorder : public TServiceRecorder {
public:
    bool StartSession(const TSessionStart&) override { return true; }
    bool EndSession() override { return true; }
    bool Record(const TRecordEntry&) override { return true; }
    std::string LastError() const override { return {}; }
};

TRecordEntry Entry(TRecordKind kind, const std::string& item) {
    TRecordEntry entry;
    entry.kind = kind;
    entry.item = item;
    return entry;
}

}  // namespace

void TServiceRecorder::Read(const std::string& item, const std::string& value) {
    TRecordEntry entry = Entry(TRecordKind::Read, item);
    entry.value = value;
    Record(entry);
}

void TServiceRecorder::Written(const std::string& item, const std::string& value,
                               const std::string& before) {
    TRecordEntry entry = Entry(TRecordKind::Write, item);
    entry.value = value;
    entry.before = before;
    Record(entry);
}

void TServiceRecorder::Printed(const std::string& page) {
    Record(Entry(TRecordKind::Print, page));
}

void TServiceRecorder::Maintenance(const std::string& sequence, const std::string& outcome,
                                   const std::string& details) {
    TRecordEntry entry = Entry(TRecordKind::Maintenance, sequence);
    entry.value = outcome;
    entry.message = details;
    Record(entry);
}

void TServiceRecorder::File(TRecordKind kind, const std::string& item, const std::string& path,
                            const std::string& digest) {
    TRecordEntry entry = Entry(kind, item);
    entry.path = path;
    entry.digest = digest;
    Record(entry);
}

void TServiceRecorder::Failed(const std::string& workflow, ResultCode code,
                              const std::string& message) {
    TRecordEntry entry = Entry(TRecordKind::Failure, workflow);
    entry.code = code;
    entry.message = message;
    Record(entry);
}

// Built on the first call and shared by all callers. It keeps no entries, but a name given to
// SetWorkflow is still stored in it.
TServiceRecorder& TServiceRecorder::None() {
    static TNoRecorder none;
    return none;
}
