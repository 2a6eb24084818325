#include "eepcopy/TPEEPROMCopy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "catalogue/TModelCatalogue.h"
#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "eepcopy/EepCopyAddressTable.h"
#include "eepcopy/TAtomicFileWriter.h"
#include "eepcopy/TSha256.h"
#include "platform/paths/TPaths.h"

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

std::string TPEEPROMCopy::DigestLine(std::span<const uint8_t> bytes) {
    return TSha256::Hex(bytes) + "  " + FileName + "\n";
}

TPEEPROMCopy::TDigestRead TPEEPROMCopy::ReadDigest(std::string& text, std::string& why) const {
    text.clear();
    const std::string path = DigestFilePath();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (errno == ENOENT) {
            return TDigestRead::Missing;
        }
        why = path + ": " + std::strerror(errno);
        return TDigestRead::Unreadable;
    }
    // A digest line is 80 bytes; anything much longer is not one.
    char chunk[256];
    const std::size_t got = std::fread(chunk, 1, sizeof(chunk), file);
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError) {
        why = path + ": read error";
        return TDigestRead::Unreadable;
    }
    text.assign(chunk, got);
    return TDigestRead::Found;
}

ResultCode TPEEPROMCopy::Fail(int16_t kind, const std::string& why) {
    lastFileError_ = why;
    ErrorKind = kind;
    return ResultEepromCopy;
}

ResultCode TPEEPROMCopy::BackUpData() {
    lastFileError_.clear();
    notice_.clear();
    std::array<uint8_t, BackupFileBytes> buffer{};
    const ResultCode r = Eeprom::ReadBytes(EepCopyAddressTable, buffer);
    if (r != ResultOk) {
        return r;
    }
    // Both levels on demand; a failure shows up when the file cannot be created.
    TPaths::EnsureDirectory(WorkDirectory());
    // The old digest steps aside first: an interruption between the two files then leaves a
    // backup that restores unchecked, never a good backup refused for a stale digest. A rename
    // needs no room on the disk, so a failed backup can always put it back.
    const std::string digestPath = DigestFilePath();
    const std::string asidePath = digestPath + ".old";
    const bool hadDigest = ::rename(digestPath.c_str(), asidePath.c_str()) == 0;
    const TFileWriteResult written = writer_.Write(BackupFilePath(), buffer);
    if (written != TFileWriteResult::Ok) {
        if (hadDigest) {
            ::rename(asidePath.c_str(), digestPath.c_str());
        }
        if (written == TFileWriteResult::CannotOpen) {
            lastFileError_ = writer_.LastError();
            return ResultFileOpenError;
        }
        return Fail(KindCannotCreate, writer_.LastError());
    }
    if (hadDigest) {
        ::unlink(asidePath.c_str());
    }
    const std::string line = DigestLine(buffer);
    const std::span<const uint8_t> lineBytes(reinterpret_cast<const uint8_t*>(line.data()),
                                             line.size());
    if (writer_.Write(digestPath, lineBytes) != TFileWriteResult::Ok) {
        notice_ = std::string("The digest ") + DigestFileName + " could not be written (" +
                  writer_.LastError() + "); the backup will be restored without a check.";
    }
    return ResultOk;
}

ResultCode TPEEPROMCopy::LoadData(uint8_t modelIndex) {
    lastFileError_.clear();
    notice_.clear();
    const std::string path = BackupFilePath();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return Fail(KindCannotRead, path + ": " + std::strerror(errno));
    }
    std::array<uint8_t, BackupFileBytes> buffer{};
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    const bool readError = std::ferror(file) != 0;
    const bool longer = got == buffer.size() && std::fgetc(file) != EOF;
    std::fclose(file);
    if (readError) {
        return Fail(KindCannotRead, path + ": read error");
    }
    if (got != buffer.size() || longer) {
        return Fail(KindCannotRead, path + ": a backup file has exactly " +
                                        std::to_string(BackupFileBytes) + " bytes");
    }
    std::string digest;
    std::string why;
    switch (ReadDigest(digest, why)) {
        case TDigestRead::Found:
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

    ResultCode r = Eeprom::WriteBytes(EepCopyAddressTable, buffer);
    if (r != ResultOk) {
        return r;
    }
    using namespace Eeprom;
    const std::array<uint8_t, 3> commonAddresses = {MarketCommonA, MarketCommonB, MarketCommonC};
    const std::array<uint8_t, 3> commonValues = {MarketCommonAValue, MarketCommonBValue,
                                                 MarketCommonCValue};
    r = WriteBytes(commonAddresses, commonValues);
    if (r != ResultOk) {
        return r;
    }
    if (const TModelRow* model = TModelCatalogue::Find(modelIndex)) {
        const std::array<uint8_t, 2> addresses = {Destination, MarketCode};
        const std::array<uint8_t, 2> values = {model->destination, model->marketCode};
        r = WriteBytes(addresses, values);
        if (r != ResultOk) {
            return r;
        }
    }
    // A leftover file would only let the same bytes be restored twice.
    ::unlink(path.c_str());
    ::unlink(DigestFilePath().c_str());
    return ResultOk;
}
