// The virtual printer's state file: whatever is on disk when the printer starts.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vprinter/TPrinterStateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (TPrinterModel model : {TPrinterModel::T500, TPrinterModel::T510}) {
        TPrinterSnapshot snapshot;
        std::string error;
        if (!TPrinterStateFile::Parse(text, model, snapshot, error)) {
            continue;
        }
        // What was accepted is saved the same way again and read back unchanged.
        const std::string saved = TPrinterStateFile::Format(snapshot);
        TPrinterSnapshot again;
        if (!TPrinterStateFile::Parse(saved, model, again, error) ||
            TPrinterStateFile::Format(again) != saved) {
            __builtin_trap();
        }
    }
    return 0;
}
