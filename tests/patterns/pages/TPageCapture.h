#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "vprinter/interp/TJobInterpreter.h"
#include "vprinter/interp/TPrinterEffects.h"

// What the printer makes of a recorded stream: the pages it ejected, the page still in it, the
// factory and remote commands it took, everything it refused, and its EEPROM afterwards.
class TPageCapture : public TPrinterEffects {
public:
    explicit TPageCapture(const std::array<uint8_t, 256>& startEeprom) : eeprom(startEeprom) {}

    uint8_t ReadEeprom(uint8_t address) override { return eeprom[address]; }
    void WriteEeprom(uint8_t address, uint8_t value) override { eeprom[address] = value; }
    void StartMaintenance(uint8_t) override {}
    void SetPlatenGap(uint8_t) override {}
    void FactoryCommandAccepted(const TFactoryCommand& command) override {
        factory.push_back(command);
    }
    void RemoteCommandAccepted(const TRemoteCommand& command) override {
        remote.push_back(command);
    }
    void PageEjected(TPageModel page) override { pages.push_back(std::move(page)); }
    void Refused(const TRefusal& refusal) override { refusals.push_back(refusal); }

    // The factory commands of one kind, in stream order.
    std::vector<TFactoryCommand> Commands(TFactoryCommandKind kind) const {
        std::vector<TFactoryCommand> out;
        for (const auto& c : factory) {
            if (c.kind == kind) {
                out.push_back(c);
            }
        }
        return out;
    }

    std::array<uint8_t, 256> eeprom;
    std::vector<TFactoryCommand> factory;
    std::vector<TRemoteCommand> remote;
    std::vector<TPageModel> pages;
    std::vector<TRefusal> refusals;
    TPageModel unejected;
};
