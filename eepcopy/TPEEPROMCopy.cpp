#include "eepcopy/TPEEPROMCopy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "eepcopy/EepCopyAddressTable.h"
#include "eepcopy/TAtomicFileWriter.h"
#include "link/EepromAccess.h"
#include "link/EepromMap.h"
#include "platform/paths/TPaths.h"

TPEEPROMCopy::TPEEPROMCopy(TAtomicFileWriter& writer) : writer_(writer) {}

TPEEPROMCopy::TPEEPROMCopy() : writer_(TAtomicFileWriter::Default()) {}

std::string TPEEPROMCopy::WorkDirectory() {
    return TPaths::UserDataDir() + "/Adjustment Program/CORVEL_PHOTO_T500_T510";
}

std::string TPEEPROMCopy::BackupFilePath() {
    return WorkDirectory() + "/" + FileName;
}

ResultCode TPEEPROMCopy::Fail(int16_t kind, const std::string& why) {
    lastFileError_ = why;
    ErrorKind = kind;
    return ResultEepromCopy;
}

ResultCode TPEEPROMCopy::BackUpData() {
    lastFileError_.clear();
    std::array<uint8_t, BackupFileBytes> buffer{};
    const ResultCode r = Eeprom::ReadBytes(EepCopyAddressTable, buffer);
    if (r != ResultOk) {
        return r;
    }
    // Both levels on demand; a failure shows up when the file cannot be created.
    TPaths::EnsureDirectory(WorkDirectory());
    switch (writer_.Write(BackupFilePath(), buffer)) {
        case TFileWriteResult::Ok:
            return ResultOk;
        case TFileWriteResult::CannotOpen:
            lastFileError_ = writer_.LastError();
            return ResultFileOpenError;
        case TFileWriteResult::WriteFailed:
            break;
    }
    return Fail(KindCannotCreate, writer_.LastError());
}

ResultCode TPEEPROMCopy::LoadData(uint8_t modelIndex) {
    lastFileError_.clear();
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
    if (modelIndex == 1 || modelIndex == 2) {
        const std::array<uint8_t, 2> addresses = {Destination, MarketCode};
        const std::array<uint8_t, 2> values =
            modelIndex == 1 ? std::array<uint8_t, 2>{DestinationNorthAmericaWestEuro,
                                                     MarketCodeNorthAmericaWestEuro}
                            : std::array<uint8_t, 2>{DestinationSouthAmericaEastEuroAsia,
                                                     MarketCodeSouthAmericaEastEuroAsia};
        r = WriteBytes(addresses, values);
        if (r != ResultOk) {
            return r;
        }
    }
    // A leftover file would only let the same bytes be restored twice.
    ::unlink(path.c_str());
    return ResultOk;
}
