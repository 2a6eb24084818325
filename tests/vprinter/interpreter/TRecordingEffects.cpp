/*
 * Records what the interpreter reports. Most handlers keep the value itself in a typed list and
 * also append a line to the shared log, which preserves the order across different kinds of
 * effect. Printed blocks and paper moves go to the log alone. Tests compare these lines literally,
 * so a change of wording or spacing here breaks them.
 */
#include "tests/vprinter/interpreter/TRecordingEffects.h"

#include <cstdio>

namespace {

// Two upper-case digits per byte without separators; the buffer has room for both digits and the
// terminator. A count of 0 gives an empty string.
std::string Hex(const uint8_t* bytes, size_t count) {
    std::string text;
    char pair[4];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        text += pair;
    }
    return text;
}

}  // namespace

void TRecordingEffects::WriteEeprom(uint8_t address, uint8_t value) {
    eeprom[address] = value;
    // Address and value are both in hex, for example "eeprom 75=03".
    log.push_back("eeprom " + Hex(&address, 1) + "=" + Hex(&value, 1));
}

void TRecordingEffects::StartMaintenance(uint8_t sequence) {
    maintenance.push_back(sequence);
    log.push_back("maintenance " + std::to_string(sequence));
}

void TRecordingEffects::SetPlatenGap(uint8_t position) {
    platenGaps.push_back(position);
    log.push_back("platen gap " + std::to_string(position));
}

void TRecordingEffects::FactoryCommandAccepted(const TFactoryCommand& command) {
    factory.push_back(command);
    // The argument count comes from argCount, so entries beyond it are left out of the line.
    log.push_back(std::string("factory ") + FactoryCommandName(command.kind) + " " +
                  Hex(command.args.data(), command.argCount));
}

void TRecordingEffects::RemoteCommandAccepted(const TRemoteCommand& command) {
    remote.push_back(command);
    log.push_back("remote " + command.name + " " +
                  Hex(command.params.data(), command.params.size()));
}

void TRecordingEffects::BlockPrinted(const TPageBlock& block) {
    // The data enters as a hash, which keeps the line short yet lets differing rasters show up.
    // The standard promises equal hashes just within one program run, so these lines should not be
    // stored as expected text.
    log.push_back("block " + std::to_string(block.color) + " at " + std::to_string(block.x) + "," +
                  std::to_string(block.y) + " " + std::to_string(block.width) + "x" +
                  std::to_string(block.lines) + " data " +
                  std::to_string(
                      std::hash<std::string>{}(std::string(block.data.begin(), block.data.end()))));
}

void TRecordingEffects::PaperMoved(int64_t distance) {
    log.push_back("paper " + std::to_string(distance));
}

void TRecordingEffects::PageEjected(TPageModel page) {
    std::string line = "eject";
    for (const TPageLabel& label : page.Labels()) {
        line +=
            " [" + std::to_string(label.x) + "," + std::to_string(label.y) + " " + label.text + "]";
    }
    // The line is built from the labels before the page is moved into the list, after which it
    // must not be read.
    log.push_back(line);
    pages.push_back(std::move(page));
}

void TRecordingEffects::Refused(const TRefusal& refusal) {
    refusals.push_back(refusal);
    log.push_back(std::string("refused ") + RefusalKindName(refusal.kind) + " @" +
                  std::to_string(refusal.streamOffset) + "+" + std::to_string(refusal.length) +
                  ": " + refusal.reason);
}

// Returns copies in order of arrival, or an empty list if none match.
std::vector<TRefusal> TRecordingEffects::RefusalsOf(TRefusalKind kind) const {
    std::vector<TRefusal> found;
    for (const TRefusal& refusal : refusals) {
        if (refusal.kind == kind) {
            found.push_back(refusal);
        }
    }
    return found;
}
