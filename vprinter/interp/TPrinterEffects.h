#pragma once

#include <array>
#include <cstdint>

#include "vprinter/interp/TPrinterLayout.h"

#include "vprinter/interp/TFactoryCommand.h"
#include "vprinter/interp/TPageBlock.h"
#include "vprinter/interp/TPageModel.h"
#include "vprinter/interp/TRefusal.h"
#include "vprinter/interp/TRemoteCommand.h"

// What carrying out the received data does to the printer. The printer model implements it;
// the interpreter calls it in stream order, never for input it refused, and a call must not
// feed, reset or finish the interpreter that made it.
class TPrinterEffects {
public:
    virtual ~TPrinterEffects() = default;

    // The pair the printer expects in bytes 5 and 6 of a factory packet.
    virtual std::array<uint8_t, 2> CommandCodePair() const {
        return {PrinterLayout::CommandCodeFirst, PrinterLayout::CommandCodeSecond};
    }
    virtual uint8_t ReadEeprom(uint8_t address) = 0;
    virtual void WriteEeprom(uint8_t address, uint8_t value) = 0;
    // Sequence 2 head cleaning, 7 ink charge; the model keeps the time.
    virtual void StartMaintenance(uint8_t sequence) = 0;
    // Position 1 to 4.
    virtual void SetPlatenGap(uint8_t position) = 0;
    // Every accepted factory packet, after its effect above (if it has one).
    virtual void FactoryCommandAccepted(const TFactoryCommand& command) = 0;

    virtual void RemoteModeEntered() {}
    virtual void RemoteCommandAccepted(const TRemoteCommand& command) = 0;
    virtual void RemoteModeLeft() {}

    // A raster block is on the paper (it is also in the current page).
    virtual void BlockPrinted(const TPageBlock& /*block*/) {}
    // Paper moved forward by a line feed or a vertical move, page units.
    virtual void PaperMoved(int64_t /*distance*/) {}
    // Form feed: the sheet leaves the printer with what is on it (also when that is nothing).
    virtual void PageEjected(TPageModel page) = 0;

    virtual void Refused(const TRefusal& refusal) = 0;
};
