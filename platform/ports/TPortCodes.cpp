#include "platform/ports/TPortCodes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> PortPrefixes{"USB", "QXUSB", "LPT"};

// Alphabetical as a sorted combo box shows it: letter case only breaks ties.
bool ListOrder(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool lessFolded = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    const bool greaterFolded = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(),
        [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    if (lessFolded || greaterFolded) {
        return lessFolded;
    }
    return a < b;
}

}  // namespace

bool TPortCodes::IsListedPortName(const std::string& name) {
    return std::any_of(PortPrefixes.begin(), PortPrefixes.end(),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

std::vector<std::string> TPortCodes::ListedPortNames(const std::vector<std::string>& names) {
    std::vector<std::string> listed;
    std::copy_if(names.begin(), names.end(), std::back_inserter(listed), IsListedPortName);
    std::stable_sort(listed.begin(), listed.end(), ListOrder);
    return listed;
}

uint16_t TPortCodes::PortCode(const std::vector<std::string>& names, int index) {
    if (names.empty()) {
        return 0;
    }
    // Every entry is converted, not only the chosen one: one unreadable name anywhere gives
    // 0, which PortOpen then refuses.
    std::vector<uint16_t> codes(names.size(), 0);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!CodeOf(names[i], codes[i])) {
            return 0;
        }
    }
    if (index < 0 || static_cast<size_t>(index) >= codes.size()) {
        return 0;
    }
    return codes[static_cast<size_t>(index)];
}

bool TPortCodes::CodeOf(const std::string& name, uint16_t& code) {
    uint32_t offset = 1024;
    size_t found = name.find("USB");
    if (found == std::string::npos) {
        offset = 1151;
        found = name.find("LPT");
    }
    if (found == std::string::npos) {
        return false;
    }
    std::string rest = name.substr(found + 3);
    if (const size_t colon = rest.find(':'); colon != std::string::npos) {
        rest.erase(colon, 1);
    }
    // Summed modulo 2^16: the result keeps only the low 16 bits, and a long run of digits
    // cannot overflow on the way.
    uint32_t value = 0;
    for (const char c : rest) {
        if (c < '0' || c > '9') {
            break;
        }
        value = (value * 10 + static_cast<uint32_t>(c - '0')) & 0xFFFFU;
    }
    code = static_cast<uint16_t>((value + offset) & 0xFFFFU);
    return true;
}
