#pragma once

#include <string>
#include <utility>
#include <vector>

#include "record/TServiceRecord.h"

// The service record as JSON for `history --json` (schema in docs/json-output.md): one library
// writes it, so the text is valid UTF-8 and JSON whatever bytes a file name holds.
class TRecordJson {
public:
    using TSessionEntries = std::pair<TRecordSession, std::vector<TRecordedEntry>>;

    // Newline-terminated, one object.
    static std::string History(const std::vector<TSessionEntries>& sessions);
    // "2026-12-20 15:04:05" (local time, as the record keeps it) as ISO 8601 with its offset,
    // "2026-12-20T15:04:05+01:00": the distance to utc ("2026-12-20 14:04:05+00") when the
    // record has it, else the machine's offset at that time; "" for "" or a text that is no time.
    static std::string IsoTime(const std::string& local, const std::string& utc = {});
};
