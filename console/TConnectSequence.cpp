#include "console/TConnectSequence.h"

#include "link/CommandCodePair.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"

TConnectSequence::TOutcome TConnectSequence::Run(int modelChoice, uint16_t portCode) {
    TOutcome outcome;
    if (modelChoice == 0 || modelChoice == 1) {
        outcome.modelIndex = static_cast<uint8_t>(modelChoice + 1);
        LinkSetCommandCode(CommandCodeFirst, CommandCodeSecond);
    }
    PortClose();
    outcome.result = FromLink(PortOpen(portCode));
    if (outcome.result != ResultOk) {
        outcome.errorText = NoPrinterText;
        return outcome;
    }
    const ResultCode deviceCheck = FromLink(PortCheckDeviceId());
    if (deviceCheck != ResultOk && deviceCheck != ResultDeviceError) {
        outcome.result = deviceCheck;
        outcome.errorText = NoPrinterText;
        return outcome;
    }
    uint8_t flag = 0;
    outcome.result = FromLink(LinkNegotiate(&flag));
    if (outcome.result != ResultOk) {
        outcome.errorText = NoChannelText;
    }
    return outcome;
}
