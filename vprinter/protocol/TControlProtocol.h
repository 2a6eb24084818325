#pragma once

#include <cstdint>
#include <vector>

#include "vprinter/protocol/TLinkAnswer.h"

class TVirtualPrinter;

// The virtual printer's control messages, which no real printer has: its switches and buttons,
// EEPROM dump and poke, fault injection, speed, log, mechanism and service motion
// (docs/link-protocol.md). The program serves them on the port's control socket, for the
// terminal's control mode and the printer panel; they never travel on the link.
class TControlProtocol {
public:
    explicit TControlProtocol(TVirtualPrinter& printer) : printer_(printer) {}

    // One request, already unframed, handled under the printer's lock.
    TLinkAnswer Handle(uint8_t type, const std::vector<uint8_t>& payload);

private:
    TLinkAnswer Mechanism(const std::vector<uint8_t>& p);
    TLinkAnswer Motion(const std::vector<uint8_t>& p);
    TLinkAnswer Nozzles(const std::vector<uint8_t>& p);
    TLinkAnswer Speed(const std::vector<uint8_t>& p);
    TLinkAnswer Log(const std::vector<uint8_t>& p);
    TLinkAnswer Report(const std::vector<uint8_t>& p);

    TVirtualPrinter& printer_;
};
