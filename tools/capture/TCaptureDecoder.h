#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vprinter/interp/TJobInterpreter.h"
#include "vprinter/interp/TPrinterEffects.h"

// Runs the printer's own interpreter over the data of a capture and says, one short line
// each, what the printer made of it. EEPROM values it needs (the EEPROM value print) come from
// what the capture showed of the EEPROM so far.
class TCaptureDecoder : public TPrinterEffects {
public:
    TCaptureDecoder() = default;
    TCaptureDecoder(const TCaptureDecoder&) = delete;
    TCaptureDecoder& operator=(const TCaptureDecoder&) = delete;

    // The lines for these bytes (commands completed by them), in order.
    std::vector<std::string> Feed(const std::vector<uint8_t>& bytes);
    // The data ended (the channel closed): a command cut short is reported.
    std::vector<std::string> Finish();
    void Reset() { interpreter_.Reset(); }
    void SawEeprom(uint8_t address, uint8_t value) { eeprom_[address] = value; }
    uint64_t Offset() const { return interpreter_.Offset(); }

    uint8_t ReadEeprom(uint8_t address) override { return eeprom_[address]; }
    void WriteEeprom(uint8_t address, uint8_t value) override { eeprom_[address] = value; }
    void StartMaintenance(uint8_t sequence) override;
    void SetPlatenGap(uint8_t position) override;
    void FactoryCommandAccepted(const TFactoryCommand& command) override;
    void RemoteModeEntered() override;
    void RemoteCommandAccepted(const TRemoteCommand& command) override;
    void RemoteModeLeft() override;
    void BlockPrinted(const TPageBlock& block) override;
    void PageEjected(TPageModel page) override;
    void Refused(const TRefusal& refusal) override;

private:
    std::array<uint8_t, 256> eeprom_{};
    std::vector<std::string> lines_;
    std::string effect_;
    TJobInterpreter interpreter_{*this};
};
