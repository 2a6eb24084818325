/*
 * Interprets the bytes of a printer's EEPROM, from a full dump or a smaller backup file, and
 * writes them as text or JSON. FromFile places the bytes in image_ and marks in held_ which
 * addresses the file supplied, then Describe turns them into named fields through Add. Both must
 * be filled before Describe runs, since Add uses held_ to decide whether a field can be shown.
 * Text and Json only format the finished fields, and use OtherAddresses for the bytes that no
 * field covers.
 */
#include "tools/eepdump/TEepromReport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "catalogue/TModelCatalogue.h"
#include "eepcopy/EepCopyAddressTable.h"
#include "workflows/eeprom/THeadIdCode.h"
#include "workflows/eeprom/TUsbIdCode.h"

namespace {

// The mask keeps the result at two digits whatever the caller passes.
std::string Hex2(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

std::string Address(uint8_t address) {
    return "0x" + Hex2(address);
}

// 0x42-0x44 0x49-0x50: runs of consecutive addresses shortened.
std::string AddressList(const std::vector<uint8_t>& addresses) {
    // Needs ascending addresses to find the runs: 0x2B, 0x3E, 0x3F gives "0x2B 0x3E-0x3F". The sum
    // is computed as int, so 0xFF is never taken to be followed by 0x00.
    std::string text;
    for (std::size_t i = 0; i < addresses.size();) {
        std::size_t j = i;
        while (j + 1 < addresses.size() && addresses[j + 1] == addresses[j] + 1) {
            ++j;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += Address(addresses[i]);
        if (j > i) {
            text += "-" + Address(addresses[j]);
        }
        i = j + 1;
    }
    return text;
}

// Both ends are included. The counter is an int because a uint8_t would wrap at 255 and the loop
// would not end for a last address of 0xFF.
std::vector<uint8_t> Run(uint8_t first, uint8_t last) {
    std::vector<uint8_t> run;
    for (int a = first; a <= last; ++a) {
        run.push_back(static_cast<uint8_t>(a));
    }
    return run;
}

// Lower-case letters and other characters give -1, which the range checks in DecodeTimeCode
// reject.
int Base36Value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return -1;
}

// The date of a time code, read in the 1999..2034 cycle; empty when it is no date.
std::string DecodeTimeCode(const std::string& code) {
    // The position in this string is the number of years after 1999: '9' is 1999, '0' is 2000, 'A'
    // is 2009 and 'Z' is 2034. The code must have eight characters, as all of them are read
    // without a length check.
    static const std::string years = "9012345678ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::size_t year = years.find(code[0]);
    const int month = Base36Value(code[1]);
    const int day = Base36Value(code[2]);
    const int hour = Base36Value(code[3]);
    int minute = Base36Value(code[4]);
    int second = Base36Value(code[5]);
    const int flags = code[6] - '0';
    if (year == std::string::npos || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 29 || second < 0 || second > 29 || flags < 0 ||
        flags > 3 || code[7] != '0') {
        return {};
    }
    // Minute and second are stored as 0 to 29, and the flags add the missing half: 2 for the
    // minute, 1 for the second. "A3E9C530" has flags 3, so minute C is 12 + 30 and second 5 is 5 +
    // 30, giving 2009-03-14 09:42:35.
    minute += (flags & 2) != 0 ? 30 : 0;
    second += (flags & 1) != 0 ? 30 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", 1999 + static_cast<int>(year),
                  month, day, hour, minute, second);
    return text;
}

// The model whose market code the dump holds, else the first: its waste ink limit formula.
const TModelRow& ModelOfMarket(uint8_t marketCode) {
    for (const TModelRow& model : TModelCatalogue::Rows()) {
        if (model.marketCode == marketCode) {
            return model;
        }
    }
    // front() needs a catalogue with at least one row.
    return TModelCatalogue::Rows().front();
}

std::string MarketName(uint8_t code) {
    for (const TModelRow& model : TModelCatalogue::Rows()) {
        if (model.marketCode == code) {
            return model.marketName;
        }
    }
    return "unknown market";
}

// Looks the code up in the destination column but returns the market name of that row; the first
// match wins.
std::string DestinationName(uint8_t code) {
    for (const TModelRow& model : TModelCatalogue::Rows()) {
        if (model.destination == code) {
            return model.marketName;
        }
    }
    return "unknown destination";
}

}  // namespace

// The size alone decides which kind of file this is. Everything is built in a fresh report, so on
// failure the caller's report stays as it was and why holds the reason.
bool TEepromReport::FromFile(std::span<const uint8_t> bytes, TEepromReport& report,
                             std::string& why) {
    TEepromReport fresh;
    if (bytes.size() == TEepromDumpFile::Size) {
        if (!TEepromDumpFile::Read(bytes, fresh.image_, why)) {
            return false;
        }
        fresh.kind_ = TEepromFileKind::Dump;
        fresh.held_.fill(true);
    } else if (bytes.size() == BackupFileBytes) {
        fresh.kind_ = TEepromFileKind::Backup;
        for (std::size_t i = 0; i < BackupFileBytes; ++i) {
            // A backup file holds no addresses: byte i belongs to the address in entry i of the
            // table. The addresses not listed stay unmarked in held_.
            fresh.image_[EepCopyAddressTable[i]] = bytes[i];
            fresh.held_[EepCopyAddressTable[i]] = true;
        }
    } else {
        why = "the file has " + std::to_string(bytes.size()) + " bytes; an EEPROM dump has " +
              std::to_string(TEepromDumpFile::Size) + " and a backup file " +
              std::to_string(BackupFileBytes);
        return false;
    }
    fresh.Describe();
    report = std::move(fresh);
    return true;
}

// Callers work out the value from image_ without asking whether the bytes were in the file. If
// even one address is not held, the value and data are dropped here, but the field is still listed
// as not present.
void TEepromReport::Add(const std::string& name, std::vector<uint8_t> addresses, std::string value,
                        nlohmann::ordered_json data) {
    TEepromField field{name, std::move(addresses), true, {}, nullptr};
    field.present = std::all_of(field.addresses.begin(), field.addresses.end(),
                                [this](uint8_t a) { return held_[a]; });
    if (field.present) {
        field.value = std::move(value);
        field.data = std::move(data);
    }
    fields_.push_back(std::move(field));
}

// The order of the Add calls is the order of the fields in both the text and the JSON.
void TEepromReport::Describe() {
    fields_.clear();
    auto signedText = [this](uint8_t a) { return std::to_string(Signed(a)); };

    std::vector<uint8_t> headAddresses(THeadIdCode::Addresses.begin(),
                                       THeadIdCode::Addresses.end());
    // Only this copy is sorted, so that AddressList can shorten the runs. The stored array below
    // keeps the order of THeadIdCode::Addresses, which the check and Rebuild work on.
    std::sort(headAddresses.begin(), headAddresses.end());
    THeadIdCode::TStored stored{};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i] = image_[THeadIdCode::Addresses[i]];
    }
    const bool headValid = THeadIdCode::IsValidStored(stored);
    const std::string headId = headValid ? THeadIdCode::Rebuild(stored) : std::string();
    Add("Head ID", headAddresses, headValid ? headId : "invalid (the stored bytes make no head ID)",
        headValid ? nlohmann::ordered_json(headId) : nlohmann::ordered_json(nullptr));

    // The 18 bytes from 0x5C to 0x6D are ten characters of serial followed by eight of time code.
    // One character that is not allowed makes the whole ID invalid.
    std::string usb;
    bool usbText = true;
    for (int a = 0x5C; a <= 0x6D; ++a) {
        const char c = static_cast<char>(image_[a]);
        usbText = usbText && TUsbIdCode::IsIdCharacter(c);
        usb += c;
    }
    std::string usbValue;
    if (usbText) {
        // A time code that is no date changes only the text; the ID is still reported as valid.
        const std::string date = DecodeTimeCode(usb.substr(10));
        usbValue =
            usb + " (serial " + usb.substr(0, 10) + ", " +
            (date.empty() ? "time code " + usb.substr(10) + " is no date" : "written " + date) +
            ")";
    } else {
        usbValue = "invalid (not only digits and upper-case letters):";
        // The bytes may not be printable, so they are shown in hex.
        for (int a = 0x5C; a <= 0x6D; ++a) {
            usbValue += " " + Hex2(image_[a]);
        }
    }
    Add("USB ID", Run(0x5C, 0x6D), usbValue,
        usbText ? nlohmann::ordered_json(usb) : nlohmann::ordered_json(nullptr));

    // High byte first: 0x12 and 0x34 make 18 * 256 + 52 = 4660.
    const int counter = image_[0x0C] * 256 + image_[0x0D];
    Add("Waste ink pad counter", {0x0C, 0x0D}, std::to_string(counter), counter);
    // A, B and C do not follow the order of their addresses, while the list given to Add is
    // ascending for the display. The formula for the limit is that of the model picked by the
    // market code at 0x5B.
    const int a = image_[0x3F];
    const int b = image_[0x2B];
    const int c = image_[0x3E];
    const int limit = ModelOfMarket(image_[0x5B])
                          .wasteLimit.Compute(static_cast<uint8_t>(a), static_cast<uint8_t>(b),
                                              static_cast<uint8_t>(c));
    Add("Waste ink pad limit inputs", {0x2B, 0x3E, 0x3F},
        "A " + std::to_string(a) + ", B " + std::to_string(b) + ", C " + std::to_string(c) +
            "; upper limit " + std::to_string(limit),
        {{"a", a}, {"b", b}, {"c", c}, {"upperLimit", limit}});

    Add("Market code", {0x5B}, std::to_string(image_[0x5B]) + " (" + MarketName(image_[0x5B]) + ")",
        image_[0x5B]);
    Add("Destination", {0x6E},
        std::to_string(image_[0x6E]) + " (" + DestinationName(image_[0x6E]) + ")", image_[0x6E]);
    // The comparison changes only the remark in the text; the JSON gets the three bytes as they
    // are.
    const bool common = image_[0x2A] == 3 && image_[0x30] == 4 && image_[0x6F] == 0;
    Add("Market common bytes", {0x2A, 0x30, 0x6F},
        std::to_string(image_[0x2A]) + ", " + std::to_string(image_[0x30]) + ", " +
            std::to_string(image_[0x6F]) + (common ? " (as they must be)" : " (should be 3, 4, 0)"),
        nlohmann::ordered_json::array({image_[0x2A], image_[0x30], image_[0x6F]}));

    struct TNamed {
        const char* name;
        uint8_t address;
    };
    // Each entry is a single signed byte, so a further value of this sort needs only another row.
    static constexpr TNamed bid[] = {
        {"Bi-D Typ ECO Black", 0x32},  {"Bi-D Typ ECO Color", 0x33},  {"Bi-D Typ VSD1 Black", 0x34},
        {"Bi-D Typ VSD1 Color", 0x35}, {"Bi-D Typ VSD2 Black", 0x36}, {"Bi-D Typ VSD2 Color", 0x37},
        {"Bi-D Typ VSD3 Black", 0x38}, {"Bi-D Typ VSD3 Color", 0x39}, {"Bi-D PG- VSD1 Black", 0xD4},
        {"Bi-D PG- VSD1 Color", 0xD5}, {"Bi-D PG- VSD2 Black", 0xD6}, {"Bi-D PG- VSD2 Color", 0xD7},
        {"Bi-D PG- VSD3 Black", 0xD8}, {"Bi-D PG- VSD3 Color", 0xD9},
    };
    for (const TNamed& value : bid) {
        Add(value.name, {value.address}, signedText(value.address), Signed(value.address));
    }
    Add("Head angular", {0x75}, signedText(0x75), Signed(0x75));

    // Right and left are stored times 4, top and bottom times 6.
    struct TPw {
        const char* edge;
        uint8_t address;
        int scale;
    };
    static constexpr TPw pw[] = {
        {"Right", 0x70, 4}, {"Top", 0x71, 6}, {"Left", 0x72, 4}, {"Bottom", 0x73, 6}};
    for (const bool copy : {false, true}) {
        for (const TPw& edge : pw) {
            // The copy of each value lies 0x5E higher: Right is at 0x70 and again at 0xCE, Bottom
            // at 0x73 and again at 0xD1.
            const uint8_t address = static_cast<uint8_t>(edge.address + (copy ? 0x5E : 0));
            // The division drops any remainder, so a stored 10 with scale 4 shows as 2. The stored
            // number is given beside it to keep the exact value visible.
            Add(std::string("PW sensor ") + edge.edge + (copy ? " (copy)" : ""), {address},
                std::to_string(Signed(address) / edge.scale) + " (stored " + signedText(address) +
                    ")",
                {{"value", Signed(address) / edge.scale}, {"stored", Signed(address)}});
        }
    }
    Add("First dot", {0x59}, signedText(0x59), Signed(0x59));
    Add("Top margin", {0x57}, signedText(0x57), Signed(0x57));
    Add("Heat protection offset", {0x56}, signedText(0x56), Signed(0x56));
}

// Lists, in ascending order, the bytes the file supplied that belong to no field. Addresses absent
// from a backup file are left out, so the callers can read image_ at each one returned.
std::vector<uint8_t> TEepromReport::OtherAddresses() const {
    std::array<bool, 256> covered{};
    for (const TEepromField& field : fields_) {
        for (uint8_t a : field.addresses) {
            covered[a] = true;
        }
    }
    std::vector<uint8_t> other;
    for (int a = 0; a < 256; ++a) {
        if (held_[a] && !covered[a]) {
            other.push_back(static_cast<uint8_t>(a));
        }
    }
    return other;
}

std::string TEepromReport::Text() const {
    std::ostringstream out;
    out << (kind_ == TEepromFileKind::Dump ? "EEPROM dump: all 256 bytes\n"
                                           : "EEPROM backup file: 60 bytes of the copied set\n");
    // Values start two columns after the longest name. That is "Waste ink pad limit inputs" with
    // 26 characters, so "Head ID" with 7 is followed by 21 blanks.
    std::size_t width = 0;
    for (const TEepromField& field : fields_) {
        width = std::max(width, field.name.size());
    }
    for (const TEepromField& field : fields_) {
        std::string value = field.present ? field.value : "(not in a backup file)";
        std::string bytes;
        if (field.present) {
            // Follows the order of field.addresses, so the bytes match the address list printed
            // before them.
            for (uint8_t a : field.addresses) {
                bytes += (bytes.empty() ? "" : " ") + Hex2(image_[a]);
            }
        }
        out << field.name << std::string(width + 2 - field.name.size(), ' ') << value << "\n"
            << std::string(width + 2, ' ') << "[" << AddressList(field.addresses)
            << (bytes.empty() ? "" : ": " + bytes) << "]\n";
    }
    const std::vector<uint8_t> other = OtherAddresses();
    if (!other.empty()) {
        std::array<bool, 256> shown{};
        for (uint8_t a : other) {
            shown[a] = true;
        }
        out << "\nOther bytes (hex; \"..\" is shown above"
            << (kind_ == TEepromFileKind::Backup ? " or not in the file" : "") << ")\n";
        out << "      00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n";
        for (int row = 0; row < 256; row += 16) {
            bool any = false;
            for (int a = row; a < row + 16; ++a) {
                any = any || shown[a];
            }
            // Rows without a byte to show are left out, so the row label is needed to tell where
            // each one belongs.
            if (!any) {
                continue;
            }
            out << "0x" << Hex2(static_cast<unsigned>(row)) << ": ";
            for (int a = row; a < row + 16; ++a) {
                out << " " << (shown[a] ? Hex2(image_[a]) : std::string(".."));
            }
            out << "\n";
        }
    }
    return out.str();
}

// Entries have bytes, value and text only when present is true, so a reader must test that first.
// The value can still be null for a present field, as with an invalid head ID, and the raw bytes
// then show what was stored.
std::string TEepromReport::Json() const {
    nlohmann::ordered_json report;
    report["version"] = 1;
    report["kind"] = kind_ == TEepromFileKind::Dump ? "dump" : "backup";
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    for (const TEepromField& field : fields_) {
        nlohmann::ordered_json entry;
        entry["name"] = field.name;
        entry["addresses"] = field.addresses;
        entry["present"] = field.present;
        if (field.present) {
            nlohmann::ordered_json bytes = nlohmann::ordered_json::array();
            for (uint8_t a : field.addresses) {
                bytes.push_back(image_[a]);
            }
            entry["bytes"] = std::move(bytes);
            entry["value"] = field.data;
            entry["text"] = field.value;
        }
        fields.push_back(std::move(entry));
    }
    report["fields"] = std::move(fields);
    nlohmann::ordered_json other = nlohmann::ordered_json::object();
    for (uint8_t a : OtherAddresses()) {
        // JSON keys are strings, and the address is written in decimal: 0x2A becomes "42".
        other[std::to_string(a)] = image_[a];
    }
    report["other"] = std::move(other);
    nlohmann::ordered_json eeprom = nlohmann::ordered_json::array();
    for (int a = 0; a < 256; ++a) {
        // An address that was not in the file gets null rather than being skipped, so the array
        // has 256 entries and the index is the address.
        eeprom.push_back(held_[a] ? nlohmann::ordered_json(image_[a]) : nullptr);
    }
    report["eeprom"] = std::move(eeprom);
    // The names and texts are ASCII; replacing keeps the output UTF-8 should that ever change.
    return report.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
