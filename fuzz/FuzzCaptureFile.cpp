// vprinter-capture's reader: capture file lines and the report made of them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/capture/TCaptureParser.h"
#include "tools/capture/TCaptureReport.h"

// One report collects the records of all lines, so a line can meet whatever state earlier ones
// left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TCaptureReport report(true);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // A last line without a newline still counts; start then becomes size + 1, which ends
            // the loop.
            end = text.size();
        }
        TCaptureRecord record;
        std::string error;
        if (TCaptureParser::ParseLine(text.substr(start, end - start), record, error)) {
            report.Add(record);
        }
        // Steps over the newline: "a\n\nb" yields "a", "" and "b".
        start = end + 1;
    }
    report.End();
    return 0;
}
