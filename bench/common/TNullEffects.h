#pragma once

#include <cstdint>

#include "vprinter/interp/TPrinterEffects.h"

// A printer whose parsed job goes nowhere, so a benchmark times the interpreter; a benchmark
// that keeps something overrides just that.
class TNullEffects : public TPrinterEffects {
public:
    uint8_t ReadEeprom(uint8_t) override { return 0; }
    void WriteEeprom(uint8_t, uint8_t) override {}
    void StartMaintenance(uint8_t) override {}
    void SetPlatenGap(uint8_t) override {}
    void FactoryCommandAccepted(const TFactoryCommand&) override {}
    void RemoteCommandAccepted(const TRemoteCommand&) override {}
    void PageEjected(TPageModel) override {}
    void Refused(const TRefusal&) override {}
};
