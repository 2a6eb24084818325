/*
 * Saves a fixed list of EEPROM bytes to a backup file and writes them back later. BackUpData reads
 * the printer first, then writes the data, its digest and its source in that order. LoadData
 * checks the data against the digest, writes it to the EEPROM and then deletes the three files.
 * FindBackup looks only at the files and tells whether a backup exists and whose it is. File
 * failures leave their text in lastFileError_; problems that do not stop the work go to notice_.
 */
#include "eepcopy/TPEEPROMCopy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "catalogue/TModelCatalogue.h"
#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "eepcopy/EepCopyAddressTable.h"
#include "eepcopy/TAtomicFileWriter.h"
#include "eepcopy/TSha256.h"
#include "platform/paths/TPaths.h"
#include "platform/paths/TRegularFile.h"

namespace {

// A digest line is 80 bytes and a source a few lines; anything much longer is neither.
constexpr std::size_t SideFileMaxBytes = 4096;

// A view and not a copy: the text must live until the call that uses the span returns.
std::span<const uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

TPEEPROMCopy::TPEEPROMCopy(TAtomicFileWriter& writer) : writer_(writer) {}

TPEEPROMCopy::TPEEPROMCopy() : writer_(TAtomicFileWriter::Default()) {}

std::string TPEEPROMCopy::WorkDirectory() {
    return TPaths::UserDataDir() + "/Adjustment Program/CORVEL_PHOTO_T500_T510";
}

std::string TPEEPROMCopy::BackupFilePath() {
    return WorkDirectory() + "/" + FileName;
}

std::string TPEEPROMCopy::DigestFilePath() {
    return WorkDirectory() + "/" + DigestFileName;
}

std::string TPEEPROMCopy::SourceFilePath() {
    return WorkDirectory() + "/" + SourceFileName;
}

// The layout of sha256sum output: digest, two blanks, file name.
std::string TPEEPROMCopy::DigestLine(std::span<const uint8_t> bytes) {
    return TSha256::Hex(bytes) + "  " + FileName + "\n";
}

// Missing and Unreadable are kept apart because LoadData goes on without a digest but stops at one
// it cannot read.
TPEEPROMCopy::TDigestRead TPEEPROMCopy::ReadDigest(std::string& text, std::string& why) const {
    switch (TRegularFile::ReadText(DigestFilePath(), SideFileMaxBytes, text, why)) {
        case TFileReadResult::Ok:
            return TDigestRead::Found;
        case TFileReadResult::Missing:
            return TDigestRead::Missing;
        case TFileReadResult::Refused:
            break;
    }
    return TDigestRead::Unreadable;
}

// The source is filled in only for Known; in the other states the caller gets an empty one.
TPEEPROMCopy::TBackupState TPEEPROMCopy::FindBackup(TBackupSource& source) const {
    source = {};
    std::vector<uint8_t> bytes;
    std::string why;
    switch (TRegularFile::Read(BackupFilePath(), BackupFileBytes, bytes, why)) {
        case TFileReadResult::Missing:
            return TBackupState::None;
        case TFileReadResult::Refused:
            return TBackupState::Unreadable;
        case TFileReadResult::Ok:
            break;
    }
    // The limit given to Read bounds the size from above only; a file that is too short is caught
    // here.
    if (bytes.size() != BackupFileBytes) {
        return TBackupState::Unreadable;
    }
    std::string text;
    TBackupSource found;
    // A source left from an earlier backup does not describe this one.
    if (TRegularFile::ReadText(SourceFilePath(), SideFileMaxBytes, text, why) !=
            TFileReadResult::Ok ||
        !TBackupSource::Parse(text, found) || found.digest != TSha256::Hex(bytes)) {
        // The backup itself has the right size; only its origin cannot be told.
        return TBackupState::Unknown;
    }
    source = found;
    return TBackupState::Known;
}

// The result code is the same for each failure reported here; ErrorKind tells them apart.
ResultCode TPEEPROMCopy::Fail(int16_t kind, const std::string& why) {
    lastFileError_ = why;
    ErrorKind = kind;
    return ResultEepromCopy;
}

ResultCode TPEEPROMCopy::BackUpData(const TSourceOf& sourceOf) {
    lastFileError_.clear();
    notice_.clear();
    std::array<uint8_t, BackupFileBytes> buffer{};
    // Read in full before any file is touched, so a printer that fails to answer leaves the
    // earlier backup alone. The buffer follows the table: buffer[0] holds address 13, buffer[1]
    // address 12.
    const ResultCode r = Eeprom::ReadBytes(EepCopyAddressTable, buffer);
    if (r != ResultOk) {
        return r;
    }
    // Both levels on demand; a failure shows up when the file cannot be created. The folder
    // holds customers' identities: only its owner may look in, also when an older version
    // made it open to all.
    const std::string folder = WorkDirectory();
    if (TPaths::EnsureDirectory(folder, 0700)) {
        ::chmod(folder.c_str(), 0700);
    }
    // The old digest steps aside first: an interruption between the two files then leaves a
    // backup that restores unchecked, never a good backup refused for a stale digest. A rename
    // needs no room on the disk, so a failed backup can always put it back.
    const std::string digestPath = DigestFilePath();
    const std::string asidePath = digestPath + ".old";
    // False on a first backup, when there is no digest to move; nothing is then put back or
    // removed below.
    const bool hadDigest = ::rename(digestPath.c_str(), asidePath.c_str()) == 0;
    TFileWriteOptions privateFile;
    privateFile.privateFile = true;
    const TFileWriteResult written = writer_.Write(BackupFilePath(), buffer, privateFile);
    if (written != TFileWriteResult::Ok) {
        // The failed write left the earlier backup in place, so its digest goes back beside it.
        if (hadDigest) {
            ::rename(asidePath.c_str(), digestPath.c_str());
        }
        // A file that could not be created has its own result code; a failure after that point is
        // reported through Fail.
        if (written == TFileWriteResult::CannotOpen) {
            lastFileError_ = writer_.LastError();
            return ResultFileOpenError;
        }
        return Fail(KindCannotCreate, writer_.LastError());
    }
    if (hadDigest) {
        ::unlink(asidePath.c_str());
    }
    // The data is stored by now, so a failure from here on only adds a notice and the result stays
    // ResultOk.
    if (writer_.Write(digestPath, BytesOf(DigestLine(buffer)), privateFile) !=
        TFileWriteResult::Ok) {
        notice_ = std::string("The digest ") + DigestFileName + " could not be written (" +
                  writer_.LastError() + "); the backup will be restored without a check.";
    }
    // Without a callback an earlier source file stays; FindBackup ignores it unless its digest
    // fits the new bytes.
    if (sourceOf) {
        TBackupSource source = sourceOf(buffer);
        // Set here, over whatever the callback filled in, because FindBackup accepts a source only
        // if this digest matches the data file.
        source.digest = TSha256::Hex(buffer);
        if (writer_.Write(SourceFilePath(), BytesOf(source.Format()), privateFile) !=
            TFileWriteResult::Ok) {
            notice_ += std::string(notice_.empty() ? "" : " ") + "The source " + SourceFileName +
                       " could not be written (" + writer_.LastError() +
                       "); the restore will not know which printer the backup is of.";
        }
    }
    return ResultOk;
}

ResultCode TPEEPROMCopy::LoadData(uint8_t modelIndex) {
    lastFileError_.clear();
    notice_.clear();
    writtenBytes_ = 0;
    const std::string path = BackupFilePath();
    std::vector<uint8_t> bytes;
    std::string why;
    if (TRegularFile::Read(path, BackupFileBytes, bytes, why) != TFileReadResult::Ok) {
        return Fail(KindCannotRead, why);
    }
    if (bytes.size() != BackupFileBytes) {
        return Fail(KindCannotRead, path + ": a backup file has exactly " +
                                        std::to_string(BackupFileBytes) + " bytes");
    }
    std::array<uint8_t, BackupFileBytes> buffer{};
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    std::string digest;
    switch (ReadDigest(digest, why)) {
        case TDigestRead::Found:
            // Only the 64 hex digits are compared; the file name after them is ignored.
            if (digest.size() < 64 || digest.compare(0, 64, TSha256::Hex(buffer)) != 0) {
                return Fail(KindCannotRead,
                            path + ": does not match its digest " + DigestFileName +
                                "; this is not the backup that was saved. Nothing was written.");
            }
            break;
        case TDigestRead::Missing:
            notice_ = std::string("The backup has no digest ") + DigestFileName +
                      " beside it (made by an older version); it could not be checked.";
            break;
        case TDigestRead::Unreadable:
            return Fail(KindCannotRead, why);
    }

    // One byte at a time, counted, so that an interrupted restore can say how far it got.
    auto writeBytes = [this](std::span<const uint8_t> addresses, std::span<const uint8_t> values) {
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            // Stops at the first failure without undoing earlier bytes. If the third address
            // fails, 13 and 12 are already written and writtenBytes_ is 2.
            if (const ResultCode r = Eeprom::WriteByte(addresses[i], values[i]); r != ResultOk) {
                return r;
            }
            ++writtenBytes_;
        }
        return ResultOk;
    };
    // All checks of the files come before this line, so a refused backup leaves the EEPROM
    // unchanged.
    ResultCode r = writeBytes(EepCopyAddressTable, buffer);
    if (r != ResultOk) {
        return r;
    }
    using namespace Eeprom;
    // These values are fixed and do not come from the backup. They bring the count from 60 to 63.
    const std::array<uint8_t, 3> commonAddresses = {MarketCommonA, MarketCommonB, MarketCommonC};
    const std::array<uint8_t, 3> commonValues = {MarketCommonAValue, MarketCommonBValue,
                                                 MarketCommonCValue};
    r = writeBytes(commonAddresses, commonValues);
    if (r != ResultOk) {
        return r;
    }
    // A known model adds two more bytes, 65 in all. An index the catalogue does not hold skips
    // them, and the restore still succeeds.
    if (const TModelRow* model = TModelCatalogue::Find(modelIndex)) {
        const std::array<uint8_t, 2> addresses = {Destination, MarketCode};
        const std::array<uint8_t, 2> values = {model->destination, model->marketCode};
        r = writeBytes(addresses, values);
        if (r != ResultOk) {
            return r;
        }
    }
    // A leftover file would only let the same bytes be restored twice.
    ::unlink(path.c_str());
    ::unlink(DigestFilePath().c_str());
    ::unlink(SourceFilePath().c_str());
    // Reached only when all the writes succeeded; the early returns above keep the three files, so
    // an interrupted restore can be run again.
    return ResultOk;
}
