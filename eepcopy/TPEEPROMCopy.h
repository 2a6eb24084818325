#pragma once

#include <cstdint>
#include <string>

#include "link/ResultCode.h"

class TAtomicFileWriter;

// Carries the printer-specific EEPROM bytes (EepCopyAddressTable) from an old main board to a
// new one through the backup file "bkupdata.eep" in the work folder. One instance for the run.
class TPEEPROMCopy {
public:
    static constexpr int16_t KindCannotCreate = 2;
    static constexpr int16_t KindCannotRead = 3;
    static constexpr const char* FileName = "bkupdata.eep";

    explicit TPEEPROMCopy(TAtomicFileWriter& writer);
    TPEEPROMCopy();

    // Reads the 60 bytes, then replaces the backup file with them as a whole. A failed read
    // passes the link's code on and touches no file or folder; a file that cannot be created
    // gives ResultFileOpenError, a failed write ResultEepromCopy with KindCannotCreate. In every
    // failure the previous backup file stays exactly as it was.
    ResultCode BackUpData();
    // Checks the file (exactly 60 bytes, else ResultEepromCopy with KindCannotRead and nothing
    // written), writes the 60 bytes and the market bytes of modelIndex, and deletes the file.
    // A failed write passes the link's code on and keeps the file for another try.
    ResultCode LoadData(uint8_t modelIndex);

    int16_t GetErrorKind() const { return ErrorKind; }
    // What the file system said about the last file failure, for the technician.
    const std::string& LastFileError() const { return lastFileError_; }

    // $XDG_DATA_HOME/Adjustment Program/CORVEL_PHOTO_T500_T510 and the file in it.
    static std::string WorkDirectory();
    static std::string BackupFilePath();

private:
    ResultCode Fail(int16_t kind, const std::string& why);

    TAtomicFileWriter& writer_;
    int16_t ErrorKind = 0;
    std::string lastFileError_;
};
