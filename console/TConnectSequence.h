#pragma once

#include <cstdint>
#include <string>

#include "catalogue/TModelCatalogue.h"
#include "catalogue/TranslatableText.h"
#include "commands/ResultCode.h"

// The boot window's connection to the printer, without the window: the terminal front end
// runs the same steps.
class TConnectSequence {
public:
    static constexpr uint8_t NoModel = TModelCatalogue::NoModel;
    static constexpr const char* NoPrinterText = SVC_TRANSLATE_NOOP(
        "Dialogs",
        "Communication error occurred.\nPlease confirm the power for printer and I/F cable "
        "connection.");
    static constexpr const char* NoChannelText =
        SVC_TRANSLATE_NOOP("Dialogs", "Communication error occurred.");
    // The line added to either when the printer's link is held by another program.
    static constexpr const char* InUseText =
        SVC_TRANSLATE_NOOP("Dialogs", "The printer is in use by another program.");

    struct TOutcome {
        ResultCode result = ResultOk;  // ResultOk when the packet channel is open
        uint8_t modelIndex = NoModel;  // the model row's index, 255 for none
        std::string errorText;         // the message for a failure, empty on success
    };

    // modelChoice: the position in the boot window's model list, which lists the catalogue's
    // models in their order.
    // Sets the command code pair for a known model, re-opens the port, checks who answers (our
    // printer, or another one that answered: either will do) and negotiates the channel. On a
    // failure the port is left as it is; the next attempt closes it first.
    static TOutcome Run(int modelChoice, uint16_t portCode);
};
