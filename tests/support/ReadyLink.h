#pragma once

#include <cstdint>

// ReadyLink.cpp defines the packet-channel functions as a ready printer that takes every byte
// at once: each call succeeds, EEPROM reads give zero, and the status reply says ready. Link it
// in place of libpktlink.

// Gets every sent block; none is kept when no sink is set.
using TReadyLinkSink = void (*)(const uint8_t* data, uint16_t count);
void SetReadyLinkSink(TReadyLinkSink sink);

// The ink level the status reply gives for all six colours; zero until set.
void SetReadyLinkInk(uint8_t percent);
