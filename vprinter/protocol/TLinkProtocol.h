#pragma once

#include <cstdint>
#include <vector>

#include "vprinter/protocol/TLinkAnswer.h"

class TVirtualPrinter;

// The link as a real printer speaks it: device ID, negotiate, terminate, data, EEPROM read
// and write, status, reset (docs/link-protocol.md). Nothing else is answered here; the
// virtual printer's switches and knobs are TControlProtocol's, on a socket of their own.
class TLinkProtocol {
public:
    explicit TLinkProtocol(TVirtualPrinter& printer) : printer_(printer) {}

    // One request, already unframed, handled under the printer's lock; every one is shown
    // to the printer's observer.
    TLinkAnswer Handle(uint8_t type, const std::vector<uint8_t>& payload);

private:
    TLinkAnswer Operation(uint8_t type, const std::vector<uint8_t>& payload);

    TVirtualPrinter& printer_;
};
