#include "record/TRecordOpener.h"

#include "record/TSqliteRecord.h"

std::unique_ptr<TServiceRecord> TRecordOpener::Open(TClock& clock) {
    return std::make_unique<TSqliteRecord>(TSqliteRecord::DefaultPath(), clock);
}
