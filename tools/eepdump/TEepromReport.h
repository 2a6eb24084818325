#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "eepcopy/TEepromDumpFile.h"

enum class TEepromFileKind { Dump, Backup };

// One value of the address map as the file holds it.
struct TEepromField {
    std::string name;
    std::vector<uint8_t> addresses;
    bool present = true;  // every byte of it is in the file (a backup file holds only 60)
    std::string value;    // in words; empty when not present
    // The same as JSON: a number, a string, an object of named numbers, or null (no valid value).
    nlohmann::ordered_json data;
};

// What a saved EEPROM dump (1024 bytes, masked) or a backup file (60 bytes) holds, field by
// field, and the bytes of the rest.
class TEepromReport {
public:
    // Refuses (false, why) a file of any other size and a dump that fails its label check.
    static bool FromFile(std::span<const uint8_t> bytes, TEepromReport& report, std::string& why);

    TEepromFileKind Kind() const { return kind_; }
    // The EEPROM as far as the file holds it; 0 at addresses it does not hold.
    const TEepromBytes& Image() const { return image_; }
    bool Holds(uint8_t address) const { return held_[address]; }
    const std::vector<TEepromField>& Fields() const { return fields_; }
    // Addresses the file holds that no field covers, ascending.
    std::vector<uint8_t> OtherAddresses() const;

    std::string Text() const;
    // Schema in docs/json-output.md.
    std::string Json() const;

private:
    void Describe();
    void Add(const std::string& name, std::vector<uint8_t> addresses, std::string value,
             nlohmann::ordered_json data);
    int8_t Signed(uint8_t address) const { return static_cast<int8_t>(image_[address]); }

    TEepromFileKind kind_ = TEepromFileKind::Dump;
    TEepromBytes image_{};
    std::array<bool, 256> held_{};
    std::vector<TEepromField> fields_;
};
