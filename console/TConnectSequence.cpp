/*
 * Connects to the printer in a fixed order: port, device ID check, packet channel. Every link
 * result passes through FromLink, and the first failure that counts ends the run with its code and
 * message in the outcome.
 */
#include "console/TConnectSequence.h"

#include "commands/CommandCodePair.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "platform/wire/TWireProtocol.h"

namespace {

// The message, and the reason below it when another program holds the printer's link.
std::string WithReason(const char* text, ResultCode result) {
    std::string message = text;
    if (result == ResultLinkError && GetLinkErrorCode() == LinkErrPortBusy) {
        message += std::string("\n") + TConnectSequence::InUseText;
    }
    return message;
}

}  // namespace

TConnectSequence::TOutcome TConnectSequence::Run(int modelChoice, uint16_t portCode) {
    TOutcome outcome;
    const auto& models = TModelCatalogue::Rows();
    // A choice outside the list, such as -1, leaves modelIndex at NoModel and the command codes
    // untouched, but the connection is still tried.
    if (modelChoice >= 0 && static_cast<std::size_t>(modelChoice) < models.size()) {
        outcome.modelIndex = models[static_cast<std::size_t>(modelChoice)].index;
        LinkSetCommandCode(CommandCodeFirst, CommandCodeSecond);
    }
    PortClose();
    outcome.result = FromLink(PortOpen(portCode));
    if (outcome.result != ResultOk) {
        outcome.errorText = NoPrinterText;
        return outcome;
    }
    const ResultCode deviceCheck = FromLink(PortCheckDeviceId());
    // ResultDeviceError goes on to the negotiation, whose result then replaces the ResultOk left
    // from PortOpen.
    if (deviceCheck != ResultOk && deviceCheck != ResultDeviceError) {
        outcome.result = deviceCheck;
        outcome.errorText = WithReason(NoPrinterText, deviceCheck);
        return outcome;
    }
    uint8_t flag = 0;
    outcome.result = FromLink(LinkNegotiate(&flag));
    if (outcome.result != ResultOk) {
        outcome.errorText = WithReason(NoChannelText, outcome.result);
    }
    return outcome;
}
