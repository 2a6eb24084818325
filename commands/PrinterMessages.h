#pragma once

#include <cstdint>

#include "catalogue/TranslatableText.h"

// The message and, for errors the technician can clear, the hint line for a printer error code.
// Both are null for a code that has no message.
struct TPrinterErrorText {
    const char* message = nullptr;
    const char* hint = nullptr;
};

TPrinterErrorText PrinterErrorText(uint8_t errorCode);

// What a workflow says when the technician answered a question before anything was done with
// Cancel (or nobody was there to answer it).
inline constexpr const char* CancelledText =
    SVC_TRANSLATE_NOOP("Status", "Cancelled: nothing was written.");
