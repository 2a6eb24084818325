/*
 * Turns a printer error code into fixed message and hint texts with one switch. The texts are
 * constants, so the caller may keep the pointers and has nothing to free.
 */
#include "commands/PrinterMessages.h"

#include "catalogue/TranslatableText.h"

TPrinterErrorText PrinterErrorText(uint8_t errorCode) {
    // Shared by codes 4, 5, 6 and 18. The other codes with a message carry a null hint, so a
    // caller has to test the hint separately from the message.
    static constexpr const char* clearHint =
        SVC_TRANSLATE_NOOP("Status", "Clear the error and click the [Get Status] button.");
    switch (errorCode) {
        // Zero is an error with its own text here, not a sign that all is well.
        case 0:
            return {SVC_TRANSLATE_NOOP("Status", "Fatal error."), nullptr};
        case 1:
            return {SVC_TRANSLATE_NOOP("Status", "Communication error."), nullptr};
        case 2:
            return {SVC_TRANSLATE_NOOP("Status", "The CD/DVD Guide is open."), nullptr};
        case 4:
            return {SVC_TRANSLATE_NOOP("Status", "Paper jam error."), clearHint};
        case 5:
            return {SVC_TRANSLATE_NOOP("Status", "Ink out error."), clearHint};
        case 6:
            return {SVC_TRANSLATE_NOOP("Status", "Paper out error."), clearHint};
        case 16:
            return {SVC_TRANSLATE_NOOP("Status", "Maintenance error."), nullptr};
        case 18:
            return {SVC_TRANSLATE_NOOP("Status", "Double feed error."), clearHint};
        case 41:
            return {SVC_TRANSLATE_NOOP("Status", "The CD/DVD tray is not set correctly."), nullptr};
        default:
            return {};
    }
}
