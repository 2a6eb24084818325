/*
 * Stands in for the printer's hardware: it answers EEPROM reads from an array and records the
 * other effects in public members. Tests may preset the EEPROM before a run and read the lists
 * afterwards.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vprinter/interp/TPrinterEffects.h"

// Keeps an EEPROM and writes every effect into one log line, so two runs can be compared.
class TRecordingEffects : public TPrinterEffects {
public:
    TRecordingEffects() { eeprom.fill(0); }

    // Reads leave no log line. A uint8_t address cannot exceed the 256 entries, so no range check
    // is needed.
    uint8_t ReadEeprom(uint8_t address) override { return eeprom[address]; }
    void WriteEeprom(uint8_t address, uint8_t value) override;
    void StartMaintenance(uint8_t sequence) override;
    void SetPlatenGap(uint8_t position) override;
    void FactoryCommandAccepted(const TFactoryCommand& command) override;
    void RemoteModeEntered() override { log.push_back("remote on"); }
    void RemoteCommandAccepted(const TRemoteCommand& command) override;
    void RemoteModeLeft() override { log.push_back("remote off"); }
    void BlockPrinted(const TPageBlock& block) override;
    void PaperMoved(int64_t distance) override;
    void PageEjected(TPageModel page) override;
    void Refused(const TRefusal& refusal) override;

    // Refusals of one kind.
    std::vector<TRefusal> RefusalsOf(TRefusalKind kind) const;

    std::array<uint8_t, 256> eeprom{};
    // The one place that shows the order between effects of different kinds.
    std::vector<std::string> log;
    std::vector<TFactoryCommand> factory;
    std::vector<TRemoteCommand> remote;
    std::vector<TRefusal> refusals;
    // Ejected sheets are kept here, so they stay readable after the interpreter has begun a new
    // page.
    std::vector<TPageModel> pages;
    std::vector<uint8_t> maintenance;
    std::vector<uint8_t> platenGaps;
};
