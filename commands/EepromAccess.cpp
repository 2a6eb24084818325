/*
 * Breaks signed, word, list and run accesses down into single bytes, all of which pass through
 * ReadByte and WriteByte. Only these two call the link and check for a counting pass, so a
 * workflow can run during such a pass without any EEPROM access.
 */
#include "commands/EepromAccess.h"

#include "commands/EepromMap.h"
#include "commands/TCountingPass.h"
#include "platform/pktlink/pktlink.h"

namespace Eeprom {

ResultCode ReadByte(uint8_t address, uint8_t& value) {
    uint8_t flag = 0;
    uint8_t fresh = 0;
    if (TCountingPass::Active()) {
        // During a counting pass a read yields 0, so callers must cope with zeros that did not
        // come from the printer.
        value = 0;
        return ResultOk;
    }
    const ResultCode r = FromLink(LinkReadEeprom(address, &fresh, &flag));
    if (r == ResultOk) {
        value = fresh;
    }
    return r;
}

ResultCode WriteByte(uint8_t address, uint8_t value) {
    if (TCountingPass::Active()) {
        return ResultOk;
    }
    uint8_t flag = 0;
    return FromLink(LinkWriteEeprom(address, value, &flag));
}

ResultCode ReadSigned(uint8_t address, int8_t& value) {
    uint8_t byte = 0;
    const ResultCode r = ReadByte(address, byte);
    if (r == ResultOk) {
        value = ToSigned(byte);
    }
    return r;
}

ResultCode WriteSigned(uint8_t address, int8_t value) {
    return WriteByte(address, FromSigned(value));
}

ResultCode ReadWord(uint8_t highAddress, uint8_t lowAddress, uint16_t& value) {
    uint8_t high = 0;
    uint8_t low = 0;
    ResultCode r = ReadByte(highAddress, high);
    if (r == ResultOk) {
        r = ReadByte(lowAddress, low);
    }
    if (r == ResultOk) {
        // Set only once both halves have arrived: 0x12 and 0x34 give 0x1234.
        value = ToWord(high, low);
    }
    return r;
}

ResultCode WriteWord(uint8_t highAddress, uint8_t lowAddress, uint16_t value) {
    // If the second write fails, the new high byte stays beside the old low byte: going from
    // 0x01FF to 0x0200 would leave 0x02FF.
    const ResultCode r = WriteByte(highAddress, WordHigh(value));
    if (r != ResultOk) {
        return r;
    }
    return WriteByte(lowAddress, WordLow(value));
}

ResultCode ReadBytes(std::span<const uint8_t> addresses, std::span<uint8_t> values) {
    if (addresses.size() != values.size()) {
        return ResultBadRequest;
    }
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const ResultCode r = ReadByte(addresses[i], values[i]);
        if (r != ResultOk) {
            return r;
        }
    }
    return ResultOk;
}

ResultCode WriteBytes(std::span<const uint8_t> addresses, std::span<const uint8_t> values) {
    // Refused before the first write, so a mismatch changes nothing.
    if (addresses.size() != values.size()) {
        return ResultBadRequest;
    }
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const ResultCode r = WriteByte(addresses[i], values[i]);
        if (r != ResultOk) {
            return r;
        }
    }
    return ResultOk;
}

ResultCode ReadRun(uint8_t first, std::span<uint8_t> values) {
    // The sum is not cut to 8 bits. From 0xF0, 16 values just fit (240 + 16 = 256); a 17th would
    // wrap to address 0 in the cast below.
    if (first + values.size() > 256) {
        return ResultBadRequest;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ResultCode r = ReadByte(static_cast<uint8_t>(first + i), values[i]);
        if (r != ResultOk) {
            return r;
        }
    }
    return ResultOk;
}

ResultCode WriteRun(uint8_t first, std::span<const uint8_t> values) {
    if (first + values.size() > 256) {
        return ResultBadRequest;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ResultCode r = WriteByte(static_cast<uint8_t>(first + i), values[i]);
        if (r != ResultOk) {
            return r;
        }
    }
    return ResultOk;
}

}  // namespace Eeprom
