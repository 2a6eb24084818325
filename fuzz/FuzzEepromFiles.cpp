// The EEPROM files read back: eepdump's reader (dump and backup) and the restore's checks of
// the backup file and its digest. The restore runs with no port open, so whatever passes the
// checks ends at the first EEPROM write.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "eepcopy/TPEEPROMCopy.h"
#include "fuzz/TFuzzInput.h"
#include "platform/paths/TPaths.h"
#include "tools/eepdump/TEepromReport.h"

namespace {

void WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The restore's work folder, away from the user's own.
    static char folder[] = "/tmp/svcadjust-fuzz-XXXXXX";
    if (mkdtemp(folder) != nullptr) {
        setenv("XDG_DATA_HOME", folder, 1);
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        TEepromReport report;
        std::string why;
        if (TEepromReport::FromFile({data, size}, report, why)) {
            report.Text();
            report.Json();
            report.OtherAddresses();
        }
        TEepromBytes eeprom{};
        TEepromDumpFile::Read({data, size}, eeprom, why);
    }

    // First byte: how long the digest is (255: none); then the digest, then the backup.
    TFuzzInput in(data, size);
    const uint8_t digestLength = in.Byte();
    const auto digest = in.Take(digestLength == 255 ? 0 : digestLength);
    const auto backup = in.Rest();
    TPaths::EnsureDirectory(TPEEPROMCopy::WorkDirectory());
    WriteFile(TPEEPROMCopy::BackupFilePath(), backup);
    ::unlink(TPEEPROMCopy::DigestFilePath().c_str());
    if (digestLength != 255) {
        WriteFile(TPEEPROMCopy::DigestFilePath(), digest);
    }
    TPEEPROMCopy copy;
    copy.LoadData(1);
    return 0;
}
