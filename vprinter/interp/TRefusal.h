#pragma once

#include <cstdint>
#include <string>

enum class TRefusalKind : uint8_t {
    FactoryPacket,     // framing, code pair, check bytes or arguments of a factory packet
    RemoteMode,        // remote-mode entry, command or exit sequence
    RasterBlock,       // a raster header or its data
    UnknownCommand,    // an escape sequence the printer does not know
    BadParameter,      // a known command with a length or value it cannot take
    TruncatedCommand,  // the data ended inside a command
    StrayBytes,        // bytes outside any command that are not printable text
    SkippedBytes,      // bytes thrown away after a refusal to find the next command
    PageLimit,         // the page already holds all the data it may
};

// A record of input the printer did not carry out, and why.
struct TRefusal {
    TRefusalKind kind = TRefusalKind::UnknownCommand;
    uint64_t streamOffset = 0;  // first byte concerned, counted from the start of the data
    uint64_t length = 0;        // bytes concerned, as far as known when refused
    std::string reason;         // for the technician
};

const char* RefusalKindName(TRefusalKind kind);
