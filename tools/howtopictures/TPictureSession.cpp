/*
 * Connects the program's own link code to the virtual printer and drives single print jobs through
 * it. Open comes first and sets open_, which tells the destructor that there is a link to end.
 * SetStoredAndTrue then prepares the printer, and Print presses a button, moves the manual clock
 * on until the printer has no work left and hands over the last page.
 */
#include "tools/howtopictures/TPictureSession.h"

#include "commands/CommandCodePair.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "vprinter/TMechanism.h"
#include "vprinter/TPrinterExecution.h"

namespace {

constexpr uint16_t PortCode = 1025;

}  // namespace

TPictureSession::TPictureSession() = default;

TPictureSession::~TPictureSession() {
    if (open_) {
        uint8_t flag = 0;
        LinkTerminate(&flag);
        PortClose();
    }
}

bool TPictureSession::Open(std::string& error) {
    printer_.AttachAsPort(PortCode);
    PortClose();
    uint8_t flag = 0;
    if (PortOpen(PortCode) != 1 || PortCheckDeviceId() != 1) {
        error = "the virtual printer's port does not open";
        return false;
    }
    LinkSetCommandCode(CommandCodeFirst, CommandCodeSecond);
    if (LinkNegotiate(&flag) != 1) {
        error = "the virtual printer does not negotiate its packet channel";
        PortClose();
        return false;
    }
    open_ = true;
    return true;
}

bool TPictureSession::SetStoredAndTrue(uint8_t address, int stored, int trueValue,
                                       std::string& error) {
    // The byte holds two's complement, so a stored -3 goes in as 253.
    Printer().SetEeprom(address, static_cast<uint8_t>(static_cast<int8_t>(stored)));
    if (!TMechanism::Models(address)) {
        return true;
    }
    TMechanism mechanism = Printer().Mechanism();
    if (!mechanism.SetTrueValue(address, trueValue, error)) {
        return false;
    }
    // Reached only with an accepted value: the change is made on a copy, so a refused one leaves
    // the printer's mechanism as it was.
    Printer().SetMechanism(mechanism);
    return true;
}

bool TPictureSession::Print(const std::function<ResultCode(TPrintWorkflows&)>& press,
                            TPageModel& page, std::string& error) {
    // Counted before the job, since Pages() may still end with the sheet of an earlier one.
    const uint64_t before = Printer().Execution().PagesPrinted();
    frontEnd_.handled.clear();
    const ResultCode result = press(prints_);
    // The printer prints what it holds while the clock moves on.
    for (int i = 0; i < 600 && Printer().Execution().PrintWorkLeftMs() > 0; ++i) {
        clock_.Advance(1000);
    }
    if (result != ResultOk || !frontEnd_.handled.empty()) {
        error = "the print failed (" + frontEnd_.lastStatus + ")";
        return false;
    }
    if (Printer().Execution().PagesPrinted() == before) {
        error = "the print ejected no sheet";
        return false;
    }
    page = Printer().Execution().Pages().back().page;
    return true;
}
