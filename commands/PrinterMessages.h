#pragma once

#include <cstdint>

// The message and, for errors the technician can clear, the hint line for a printer error code.
// Both are null for a code that has no message.
struct TPrinterErrorText {
    const char* message = nullptr;
    const char* hint = nullptr;
};

TPrinterErrorText PrinterErrorText(uint8_t errorCode);

// The prompt shown when the printer reports a paper problem during a print.
inline constexpr const char* PaperReloadCaption = "Error";
inline constexpr const char* PaperReloadText =
    "Paper not loaded correctly.\nReload the paper and press the Paper button on the "
    "printer.\nThen click the [OK] button on the screen.";
