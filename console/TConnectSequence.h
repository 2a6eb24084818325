#pragma once

#include <cstdint>
#include <string>

#include "commands/ResultCode.h"

// The boot window's connection to the printer, without the window: the terminal front end
// runs the same steps.
class TConnectSequence {
public:
    static constexpr uint8_t NoModel = 255;
    static constexpr const char* NoPrinterText =
        "Communication error occurred.\nPlease confirm the power for printer and I/F cable "
        "connection.";
    static constexpr const char* NoChannelText = "Communication error occurred.";
    // The line added to either when the printer's link is held by another program.
    static constexpr const char* InUseText = "The printer is in use by another program.";

    struct TOutcome {
        ResultCode result = ResultOk;  // ResultOk when the packet channel is open
        uint8_t modelIndex = NoModel;  // 1 T500, 2 T510, 255 otherwise
        std::string errorText;         // the message for a failure, empty on success
    };

    // modelChoice: the model list's index (0 "Corvel Photo T500", 1 "Corvel Photo T510").
    // Sets the command code pair for a known model, re-opens the port, checks who answers (our
    // printer, or another one that answered: either will do) and negotiates the channel. On a
    // failure the port is left as it is; the next attempt closes it first.
    static TOutcome Run(int modelChoice, uint16_t portCode);
};
