#pragma once

#include <memory>

#include "record/TServiceRecord.h"

class TClock;

// The service record this bench uses, as its configuration says.
class TRecordOpener {
public:
    static std::unique_ptr<TServiceRecord> Open(TClock& clock);
};
