#pragma once

#include <cstdint>
#include <string>

#include "vprinter/TLinkEvent.h"

// Receives every link operation and every refused frame, in order.
class TLinkObserver {
public:
    virtual ~TLinkObserver() = default;
    virtual void OnLinkEvent(const TLinkEvent& event) = 0;
    virtual void OnFault(int64_t timeMs, const std::string& what) {
        (void)timeMs;
        (void)what;
    }
    // What happened to the printer outside the link: switches, buttons, errors, the work it
    // does with its data (cleaning started, page printed, ...).
    virtual void OnNote(int64_t timeMs, const std::string& what) {
        (void)timeMs;
        (void)what;
    }
};
