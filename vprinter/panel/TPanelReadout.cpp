/*
 * Turns the replies to the printer's control messages into the fields of the readout. Binary
 * replies are read at fixed offsets after a length check, the report by its keys and the mechanism
 * text by two patterns. The readers don't depend on each other, so they can run in any order.
 */
#include "vprinter/panel/TPanelReadout.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "vprinter/TMechanism.h"

namespace {

// Low byte first: E8 03 00 00 gives 1000. The caller makes sure that four bytes are there. The
// cast keeps a top byte of 0x80 or more out of the sign bit of int.
uint32_t Word(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

}  // namespace

bool TPanelReadout::ReadInfo(const std::vector<uint8_t>& d) {
    // A reply of exactly 16 bytes passes and gives an empty model name.
    if (d.size() < 16) {
        return false;
    }
    power = d[0] != 0;
    paper = d[1] != 0;
    state = d[2];
    errorCode = d[3];
    channelOpen = d[4] != 0;
    for (size_t i = 0; i < inks.size(); ++i) {
        inks[i] = d[6 + i];
    }
    bytesReceived = Word(d, 12);
    modelName.assign(d.begin() + 16, d.end());
    return true;
}

std::string TPanelReadout::ReportValue(const std::string& report, const std::string& key) {
    std::istringstream lines(report);
    std::string line;
    const std::string prefix = key + ": ";
    while (std::getline(lines, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return line.substr(prefix.size());
        }
    }
    return {};
}

bool TPanelReadout::ReadReport(const std::string& report) {
    const std::string waste = ReportValue(report, "waste ink pad counter");
    // "12 of 100" sets the counter to 12 and the limit to 100; both numbers must be read.
    if (waste.empty() || std::sscanf(waste.c_str(), "%d of %d", &wasteCounter, &wasteLimit) != 2) {
        return false;
    }
    beforeCharge = ReportValue(report, "before initial ink charge") == "yes";
    cartridgesOut = ReportValue(report, "ink cartridges") == "out";
    pagesFolder = ReportValue(report, "pages folder");
    if (pagesFolder == "none") {
        pagesFolder.clear();
    }
    return true;
}

bool TPanelReadout::ReadSpeed(const std::vector<uint8_t>& data) {
    if (data.size() != 4) {
        return false;
    }
    speed = Word(data, 0);
    return true;
}

void TPanelReadout::ReadMechanism(const std::string& text) {
    static const std::regex value(R"(^\s*(.*?):?\s+stored[ =](-?\d+),?\s+true[ =](-?\d+))");
    static const std::regex load(R"(^\s*(cr-first|cr-second)\s+true=(\d+)(?:\s+measured=(\S+))?)");
    mechanism.clear();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        TMechanismValue v;
        if (std::regex_search(line, m, load)) {
            v.name = m[1];
            v.trueValue = std::atoi(m[2].str().c_str());
            v.crDrive = v.name == "cr-first" ? 1 : 2;
            // An optional group that did not match gives an empty string.
            v.measured = m[3];
            mechanism.push_back(v);
            continue;
        }
        if (!std::regex_search(line, m, value)) {
            continue;
        }
        v.name = m[1];
        v.stored = std::atoi(m[2].str().c_str());
        v.trueValue = std::atoi(m[3].str().c_str());
        unsigned address = 0;
        // %2X takes at most two hex digits, so "0x34 VSD1 Typ black" gives 0x34. A name without an
        // address is looked up instead, and the address stays 0 when the lookup finds nothing.
        if (std::sscanf(v.name.c_str(), "0x%2X", &address) == 1) {
            v.address = static_cast<uint8_t>(address);
        } else {
            for (uint8_t a : TMechanism::Addresses()) {
                if (TMechanism::AddressName(a) == v.name) {
                    v.address = a;
                }
            }
        }
        mechanism.push_back(v);
    }
}
