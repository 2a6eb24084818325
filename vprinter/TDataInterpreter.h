#pragma once

#include <cstddef>
#include <cstdint>

class TVirtualPrinter;

// What the printer does with the bytes of the data channel: factory packets, remote mode,
// raster jobs. Called with the printer's lock held (it is recursive), so an interpreter may use
// every public method of the printer it is given.
class TDataInterpreter {
public:
    virtual ~TDataInterpreter() = default;
    // Asked before a block is taken; false answers "not now" (0x2000, link error 0x33) and
    // the block is neither kept nor interpreted, so the host sends it again later.
    virtual bool CanAccept(TVirtualPrinter& printer, size_t count) {
        (void)printer;
        (void)count;
        return true;
    }
    virtual void OnData(TVirtualPrinter& printer, const uint8_t* data, size_t count) = 0;
    // The printer was reset or switched off: half-received commands are gone.
    virtual void OnReset(TVirtualPrinter& printer) { (void)printer; }
};
