/*
 * Reads, limits and clears the waste ink counter, and puts the EEPROM back to its delivery
 * setting, one byte at a time through Eeprom. The reading methods fill their output only after the
 * last read has succeeded, so a caller's value survives a failure. The delivery writes come from a
 * table built once and shared by later calls.
 */
#include "workflows/maintenance/TPMaintenance.h"

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"

namespace {

std::array<std::pair<uint8_t, uint8_t>, TPMaintenance::DeliveryWrites> BuildDeliveryTable() {
    std::array<std::pair<uint8_t, uint8_t>, TPMaintenance::DeliveryWrites> table{};
    std::size_t n = 0;
    auto add = [&](unsigned first, unsigned last, uint8_t value) {
        // The ranges include both ends and must add up to exactly DeliveryWrites: 1 + 9 + 28 + 2 +
        // 2 + 2 + 6 + 1 + 1 + 1 = 53. There is no bounds check, so more would write past the
        // array, and fewer would leave {0, 0} entries that DeliveryReset sends as writes to
        // address 0.
        for (unsigned a = first; a <= last; ++a) {
            table[n++] = {static_cast<uint8_t>(a), value};
        }
    };
    add(0x02, 0x02, 0x10);
    add(0x03, 0x0B, 0x00);
    add(0x0E, 0x29, 0x00);
    add(0x3C, 0x3D, 0x00);
    add(0x40, 0x41, 0x00);
    add(0x52, 0x53, 0x00);
    add(0x78, 0x7D, 0x00);
    add(0x2A, 0x2A, 0x03);
    add(0x30, 0x30, 0x04);
    add(0x6F, 0x6F, 0x00);
    return table;
}

}  // namespace

const std::array<std::pair<uint8_t, uint8_t>, TPMaintenance::DeliveryWrites>&
TPMaintenance::DeliveryTable() {
    static const auto table = BuildDeliveryTable();
    return table;
}

int32_t TPMaintenance::UsageRate(int32_t counter, int32_t limit) {
    // Widened to 64 bits before multiplying. Adding limit - 1 rounds up: 1 of 20000 shows 1, and
    // 20001 of 20000 shows 101, as nothing caps the rate at 100.
    const int64_t scaled = static_cast<int64_t>(counter) * 100;
    return static_cast<int32_t>((scaled + limit - 1) / limit);
}

ResultCode TPMaintenance::CounterRead(std::string& text) {
    uint8_t low = 0;
    uint8_t high = 0;
    ResultCode r = Eeprom::ReadByte(Eeprom::WasteCounterLow, low);
    if (r == ResultOk) {
        r = Eeprom::ReadByte(Eeprom::WasteCounterHigh, high);
    }
    if (r != ResultOk) {
        return r;
    }
    text = std::to_string(high * 256 + low);
    return ResultOk;
}

ResultCode TPMaintenance::CounterLimit(const TWasteLimit& formula, int32_t& limit) {
    uint8_t a = 0;
    uint8_t b = 0;
    uint8_t c = 0;
    ResultCode r = Eeprom::ReadByte(Eeprom::WasteLimitA, a);
    if (r == ResultOk) {
        r = Eeprom::ReadByte(Eeprom::WasteLimitB, b);
    }
    if (r == ResultOk) {
        r = Eeprom::ReadByte(Eeprom::WasteLimitC, c);
    }
    if (r != ResultOk) {
        return r;
    }
    limit = formula.Compute(a, b, c);
    return ResultOk;
}

ResultCode TPMaintenance::CounterClear() {
    for (const uint8_t address : {Eeprom::WasteCounterLow, Eeprom::WasteCounterHigh,
                                  Eeprom::WasteLimitB, Eeprom::WasteLimitC, Eeprom::WasteLimitA}) {
        if (const ResultCode r = Eeprom::WriteByte(address, 0); r != ResultOk) {
            return r;
        }
    }
    return ResultOk;
}

ResultCode TPMaintenance::DeliveryReset() {
    for (const auto& [address, value] : DeliveryTable()) {
        if (const ResultCode r = Eeprom::WriteByte(address, value); r != ResultOk) {
            return r;
        }
    }
    return ResultOk;
}
