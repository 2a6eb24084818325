#pragma once

#include <cstddef>
#include <cstdint>

class TPrinterBody;

// What the printer does with the bytes of the data channel: factory packets, remote mode,
// raster jobs. Called by the printer (TVirtualPrinter) with its lock held; the interpreter acts
// on the body it is given and never on the printer that called it.
class TDataInterpreter {
public:
    virtual ~TDataInterpreter() = default;
    // Asked before a block is taken; false answers "not now" (0x2000, link error 0x33) and
    // the block is neither kept nor interpreted, so the host sends it again later.
    virtual bool CanAccept(TPrinterBody& printer, size_t count) {
        (void)printer;
        (void)count;
        return true;
    }
    virtual void OnData(TPrinterBody& printer, const uint8_t* data, size_t count) = 0;
    // The printer was reset or switched off: half-received commands are gone.
    virtual void OnReset(TPrinterBody& printer) { (void)printer; }
    // The host closed the channel (terminate, or its connection ended): the data has ended.
    virtual void OnChannelClosed(TPrinterBody& printer) { (void)printer; }
    // Paper was loaded or taken out (the Paper button, a control call).
    virtual void OnPaperChanged(TPrinterBody& printer, bool loaded) {
        (void)printer;
        (void)loaded;
    }
    // EEPROM bytes changed from outside the data channel (link write, control poke, a test).
    virtual void OnEepromChanged(TPrinterBody& printer) { (void)printer; }
    // Asked only when no error is raised and no timed activity runs: true while data taken
    // earlier is still being printed, which the printer reports as state 3 (printing).
    virtual bool Printing(int64_t nowMs) {
        (void)nowMs;
        return false;
    }
    // How long the work taken so far still needs if nothing stops it (asked like Printing):
    // a printer at instant speed moves its clock on by that much before the next request.
    virtual int64_t WorkLeftMs(int64_t nowMs) {
        (void)nowMs;
        return 0;
    }
};
