#pragma once

#include <array>
#include <cstdint>

#include "catalogue/TBidCatalogue.h"

// Where the printer keeps each value the program reads or writes, and how it is encoded.
// Every workflow takes its addresses from here.

// An inclusive run of addresses.
struct TEepromRange {
    uint8_t first;
    uint8_t last;
    constexpr int Size() const { return last - first + 1; }
    constexpr bool Contains(uint8_t address) const { return address >= first && address <= last; }
};

namespace Eeprom {

// Delivery setting (the shipping-liquid exchange resets the EEPROM to it).
inline constexpr uint8_t DeliveryByte = 0x02;
inline constexpr uint8_t DeliveryValue = 0x10;
inline constexpr TEepromRange DeliveryCleared1{0x03, 0x0B};
inline constexpr TEepromRange DeliveryClearedBackedUp{0x0E, 0x11};
inline constexpr TEepromRange DeliveryCleared2{0x12, 0x29};
inline constexpr std::array<uint8_t, 4> DeliveryCleared3 = {0x3C, 0x3D, 0x40, 0x41};
inline constexpr TEepromRange DeliveryCleared4{0x78, 0x7D};

// Waste ink pad counter, 16-bit, high byte first.
inline constexpr uint8_t WasteCounterHigh = 0x0C;
inline constexpr uint8_t WasteCounterLow = 0x0D;
// Waste ink pad limit inputs.
inline constexpr uint8_t WasteLimitA = 0x3F;
inline constexpr uint8_t WasteLimitB = 0x2B;
inline constexpr uint8_t WasteLimitC = 0x3E;

// Market setting: three common bytes with fixed values, the market code and the destination.
inline constexpr uint8_t MarketCommonA = 0x2A;
inline constexpr uint8_t MarketCommonAValue = 3;
inline constexpr uint8_t MarketCommonB = 0x30;
inline constexpr uint8_t MarketCommonBValue = 4;
inline constexpr uint8_t MarketCommonC = 0x6F;
inline constexpr uint8_t MarketCommonCValue = 0;
// The values of each model stand in its catalogue row (TModelCatalogue).
inline constexpr uint8_t MarketCode = 0x5B;
inline constexpr uint8_t Destination = 0x6E;

// Bi-D values, signed: normal platen gap ("Typ") and narrow platen gap ("PG-").
inline constexpr TEepromRange BidTyp{0x32, 0x39};
inline constexpr TEepromRange BidPg{0xD4, 0xD9};

// Head ID in its coded form.
inline constexpr TEepromRange HeadIdPairs{0x42, 0x44};  // digits 1-6 as three hex pairs, <= 0x83
inline constexpr uint8_t HeadIdPairMax = 0x83;
inline constexpr uint8_t HeadIdDigit14 = 0x49;  // 0..20
inline constexpr uint8_t HeadIdDigit14Max = 20;
inline constexpr TEepromRange HeadIdDigits7To12{0x4A, 0x4F};  // 0x20..0x47
inline constexpr uint8_t HeadIdDigit13 = 0x50;
inline constexpr uint8_t HeadIdDigit13Value = 0x32;

// CR motor drive measurement left by the printer, 16-bit, high byte first.
inline constexpr uint8_t CrMeasureHigh = 0x52;
inline constexpr uint8_t CrMeasureLow = 0x53;

// Adjustment values, signed.
inline constexpr uint8_t CrHeatProtectOffset = 0x56;
inline constexpr uint8_t TopMargin = 0x57;
inline constexpr uint8_t FirstDot = 0x59;  // land margin
inline constexpr TEepromRange PwSensor{0x70, 0x73};
inline constexpr TEepromRange PwSensorCopy{0xCE, 0xD1};  // written together with PwSensor
inline constexpr uint8_t HeadAngular = 0x75;

// USB ID: ten serial characters, then eight characters coding the time of the write.
inline constexpr TEepromRange UsbIdSerial{0x5C, 0x65};
inline constexpr TEepromRange UsbIdTime{0x66, 0x6D};

// Backed up and restored, never interpreted.
inline constexpr uint8_t BackupOnly = 0x74;

// The address of one Bi-D value, or 0 for a combination that does not exist (ECO has no PG-
// value). black: the black head, else colour; typ: the normal platen gap, else PG-. The
// addresses stand in the Bi-D items' rows.
inline uint8_t BidAddress(uint8_t dotKind, bool black, bool typ) {
    const TBidItemRow* item = TBidCatalogue::Find(dotKind, black);
    return item != nullptr ? item->Address(typ) : 0;
}

// Encodings.
constexpr int8_t ToSigned(uint8_t byte) {
    return static_cast<int8_t>(byte);
}
constexpr uint8_t FromSigned(int8_t value) {
    return static_cast<uint8_t>(value);
}
constexpr uint16_t ToWord(uint8_t high, uint8_t low) {
    return static_cast<uint16_t>(high * 256 + low);
}
constexpr uint8_t WordHigh(uint16_t value) {
    return static_cast<uint8_t>(value >> 8);
}
constexpr uint8_t WordLow(uint16_t value) {
    return static_cast<uint8_t>(value & 0xFF);
}

}  // namespace Eeprom
