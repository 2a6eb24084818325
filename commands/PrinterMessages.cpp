#include "commands/PrinterMessages.h"

TPrinterErrorText PrinterErrorText(uint8_t errorCode) {
    static constexpr const char* clearHint = "Clear the error and click the [Get Status] button.";
    switch (errorCode) {
        case 0:
            return {"Fatal error.", nullptr};
        case 1:
            return {"Communication error.", nullptr};
        case 2:
            return {"The CD/DVD Guide is open.", nullptr};
        case 4:
            return {"Paper jam error.", clearHint};
        case 5:
            return {"Ink out error.", clearHint};
        case 6:
            return {"Paper out error.", clearHint};
        case 16:
            return {"Maintenance error.", nullptr};
        case 18:
            return {"Double feed error.", clearHint};
        case 41:
            return {"The CD/DVD tray is not set correctly.", nullptr};
        default:
            return {};
    }
}
