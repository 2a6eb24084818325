#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "commands/ResultCode.h"
#include "eepcopy/TBackupSource.h"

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
    // Also beside it: whose the backup is (TBackupSource), so replacing or restoring it can
    // name the printer. The backup itself stays the bare 60 bytes, and old ones restore.
    static constexpr const char* SourceFileName = "bkupdata.eep.source";
    // The backup bytes and, when all goes well, the market bytes (three, and two of the model).
    static constexpr int RestoreBytes = 65;

    // What is in the work folder now.
    enum class TBackupState {
        None,        // no backup file
        Known,       // a backup and the source that belongs to it
        Unknown,     // a backup without a source of its own (an older version made it)
        Unreadable,  // something by that name that backup and restore will refuse
    };
    // Who the bytes came from, once they are read: the workflow decodes the identities.
    using TSourceOf = std::function<TBackupSource(std::span<const uint8_t>)>;

    explicit TPEEPROMCopy(TAtomicFileWriter& writer);
    TPEEPROMCopy();

    // Reads the 60 bytes, then replaces the backup file with them as a whole, and its digest
    // after it. A failed read passes the link's code on and touches no file or folder; a file
    // that cannot be created gives ResultFileOpenError, a failed write ResultEepromCopy with
    // KindCannotCreate. In every failure the previous backup file and its digest stay as they
    // were. A digest that cannot be written after the backup was is a Notice, not a failure.
    // The source, when sourceOf is given, is written last; a backup left without one (an
    // interruption, a full disk) restores after the question for an unknown source.
    ResultCode BackUpData(const TSourceOf& sourceOf = {});
    // Checks the file (exactly 60 bytes and matching its digest, else ResultEepromCopy with
    // KindCannotRead and nothing written), writes the 60 bytes and the market bytes of
    // modelIndex, and deletes the file and its digest. A backup without a digest is written
    // all the same, with a Notice. A failed write passes the link's code on and keeps both
    // files for another try.
    ResultCode LoadData(uint8_t modelIndex);

    // The backup in the work folder and, for Known, whose it is.
    TBackupState FindBackup(TBackupSource& source) const;
    // How many bytes the last LoadData wrote to the printer (RestoreBytes when it succeeded).
    int WrittenBytes() const { return writtenBytes_; }

    int16_t GetErrorKind() const { return ErrorKind; }
    // What the file system said about the last file failure, for the technician.
    const std::string& LastFileError() const { return lastFileError_; }
    // A line for the technician about the last operation that did not stop it (empty if none).
    const std::string& Notice() const { return notice_; }

    // $XDG_DATA_HOME/Adjustment Program/CORVEL_PHOTO_T500_T510 and the file in it.
    static std::string WorkDirectory();
    static std::string BackupFilePath();
    static std::string DigestFilePath();
    static std::string SourceFilePath();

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
    int writtenBytes_ = 0;
};
