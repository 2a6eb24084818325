#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "commands/ResultCode.h"

class TAtomicFileWriter;

// Carries the printer-specific EEPROM bytes (EepCopyAddressTable) from an old main board to a
// new one through the backup file "bkupdata.eep" in the work folder. One instance for the run.
class TPEEPROMCopy {
public:
    static constexpr int16_t KindCannotCreate = 2;
    static constexpr int16_t KindCannotRead = 3;
    static constexpr const char* FileName = "bkupdata.eep";
    // Beside the backup: its SHA-256 in sha256sum's format, so a file that is not the saved
    // backup (another file copied over it, a damaged disk) is never written onto a board.
    static constexpr const char* DigestFileName = "bkupdata.eep.sha256";

    explicit TPEEPROMCopy(TAtomicFileWriter& writer);
    TPEEPROMCopy();

    // Reads the 60 bytes, then replaces the backup file with them as a whole, and its digest
    // after it. A failed read passes the link's code on and touches no file or folder; a file
    // that cannot be created gives ResultFileOpenError, a failed write ResultEepromCopy with
    // KindCannotCreate. In every failure the previous backup file and its digest stay as they
    // were. A digest that cannot be written after the backup was is a Notice, not a failure.
    ResultCode BackUpData();
    // Checks the file (exactly 60 bytes and matching its digest, else ResultEepromCopy with
    // KindCannotRead and nothing written), writes the 60 bytes and the market bytes of
    // modelIndex, and deletes the file and its digest. A backup without a digest is written
    // all the same, with a Notice. A failed write passes the link's code on and keeps both
    // files for another try.
    ResultCode LoadData(uint8_t modelIndex);

    int16_t GetErrorKind() const { return ErrorKind; }
    // What the file system said about the last file failure, for the technician.
    const std::string& LastFileError() const { return lastFileError_; }
    // A line for the technician about the last operation that did not stop it (empty if none).
    const std::string& Notice() const { return notice_; }

    // $XDG_DATA_HOME/Adjustment Program/CORVEL_PHOTO_T500_T510 and the file in it.
    static std::string WorkDirectory();
    static std::string BackupFilePath();
    static std::string DigestFilePath();

private:
    ResultCode Fail(int16_t kind, const std::string& why);
    // The digest file's line for these bytes.
    static std::string DigestLine(std::span<const uint8_t> bytes);
    enum class TDigestRead { Found, Missing, Unreadable };
    // Reads the digest beside the backup; why says what failed when it is Unreadable.
    TDigestRead ReadDigest(std::string& text, std::string& why) const;

    TAtomicFileWriter& writer_;
    int16_t ErrorKind = 0;
    std::string lastFileError_;
    std::string notice_;
};
