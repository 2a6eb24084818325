// The link libraries against an in-process virtual printer: what the host calls, the printer
// sees, and what it answers comes back intact.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/pktlink/pktlink.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

// The pair the printer expects. With another pair the negotiation still succeeds, but an EEPROM
// write is refused with 0x34.
constexpr uint8_t CodeFirst = 0x7C;
constexpr uint8_t CodeSecond = 0x9A;

// Also checks that the query itself succeeds, which it must do even when no port is open.
int16_t IoError() {
    int16_t code = 0;
    EXPECT_EQ(PortGetIoErrorCode(&code), 1);
    return code;
}

// The printer lives in the test process, attached to port code 1025, and takes its time from a
// manual clock. Its busy periods therefore pass only when a test advances clock_, and Printer()
// lets a test look behind the link at what really arrived.
class LinkRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        printer_.AttachAsPort(1025);
        PortSetTimeouts(0, 0);
    }
    void TearDown() override {
        PortClose();
        PortSetTimeouts(0, 0);
    }
    // The boot window's connect sequence.
    void Connect() {
        // Closing first lets a test run the sequence again to recover from a failure.
        PortClose();
        ASSERT_EQ(PortOpen(1025), 1);
        LinkSetCommandCode(CodeFirst, CodeSecond);
        uint8_t flag = 0;
        ASSERT_EQ(LinkNegotiate(&flag), 1);
    }
    std::array<uint8_t, LinkStatusReplySize> Status() {
        // Zeroed, so the caller gets a defined reply even if the call fails and writes nothing.
        std::array<uint8_t, LinkStatusReplySize> reply{};
        uint8_t flag = 0;
        EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 1);
        return reply;
    }
    TVirtualPrinter& Printer() { return printer_.Printer(); }

    // Has to stay above printer_, which takes the clock in its constructor: members are built in
    // the order they are declared.
    TManualClock clock_;
    TInProcessPrinter printer_{TPrinterModel::T500, clock_};
};

// The whole name must match: "Corvel Photo T500 Pro" begins with a supported name and is still
// refused with 0x1001. A refused printer can nevertheless be asked for its name.
TEST_F(LinkRoundTrip, DeviceCheckAcceptsOnlyTheSupportedModels) {
    struct TCase {
        std::string modelName;
        uint16_t expected;
    } cases[] = {{"Corvel Photo T500", 1},
                 {"Corvel Photo T510", 1},
                 {"Corvel Photo T300", 0x1001},
                 {"Corvel Photo T500 Pro", 0x1001}};
    for (const TCase& c : cases) {
        Printer().SetModelName(c.modelName);
        PortClose();
        ASSERT_EQ(PortOpen(1025), 1);
        EXPECT_EQ(PortCheckDeviceId(), c.expected) << c.modelName;
        char name[30];
        // Filled with a letter, so the terminating zero has to come from the library.
        std::memset(name, 'x', sizeof(name));
        EXPECT_EQ(PortGetModelName(name), 1);
        EXPECT_EQ(std::string(name), c.modelName);
    }
}

TEST_F(LinkRoundTrip, ModelNameIsCutToFitTheBuffer) {
    Printer().SetModelName(std::string(40, 'M'));
    ASSERT_EQ(PortOpen(1025), 1);
    // One byte more than the 30 that PortGetModelName may fill. A 40-letter name is cut to 29
    // letters plus the terminator, and the mark at index 30 has to survive.
    char name[31];
    name[30] = '!';
    ASSERT_EQ(PortGetModelName(name), 1);
    EXPECT_EQ(std::string(name), std::string(29, 'M'));
    EXPECT_EQ(name[30], '!');  // not one byte past the 30 the caller promised
}

// XOR with a constant gives each address a different value (address 0 holds 0x5A, address 0x5A
// holds 0), so a mixed-up address shows. All writes come before the first read, so one that lands
// on a neighbour is noticed too.
TEST_F(LinkRoundTrip, AllEepromBytesWriteAndReadBack) {
    Connect();
    for (int a = 0; a < 256; ++a) {
        uint8_t flag = 0;
        ASSERT_EQ(LinkWriteEeprom(static_cast<uint8_t>(a), static_cast<uint8_t>(a ^ 0x5A), &flag),
                  1);
    }
    for (int a = 0; a < 256; ++a) {
        uint8_t flag = 0;
        uint8_t value = 0;
        ASSERT_EQ(LinkReadEeprom(static_cast<uint8_t>(a), &value, &flag), 1);
        EXPECT_EQ(value, a ^ 0x5A) << "address " << a;
        // Looks at the printer's memory directly; a write and a read that went wrong in the same
        // way would cancel out over the link.
        EXPECT_EQ(Printer().Eeprom(static_cast<uint8_t>(a)), a ^ 0x5A);
    }
}

TEST_F(LinkRoundTrip, StatusReplyCarriesStateErrorAndInks) {
    Connect();
    Printer().SetInkLevels({100, 0, 7, 55, 99, 1});
    auto reply = Status();
    EXPECT_EQ(reply[0], 4);
    const int16_t expected[6] = {100, 0, 7, 55, 99, 1};
    for (int i = 0; i < 6; ++i) {
        // Ink levels are 16-bit values, low byte first, from offset 14 on. Ink 3 is in bytes 20
        // and 21 and has to read 55.
        const auto v = static_cast<int16_t>(reply[14 + 2 * i] | (reply[15 + 2 * i] << 8));
        EXPECT_EQ(v, expected[i]) << "ink " << i;
    }
    // Error 6 is paper out: the state byte drops to 0 and the next byte carries the error number.
    Printer().RaiseError(6);
    reply = Status();
    EXPECT_EQ(reply[0], 0);
    EXPECT_EQ(reply[1], 6);
    Printer().SetPaperLoaded(true);  // reloading paper clears paper out
    EXPECT_EQ(Status()[0], 4);
}

TEST_F(LinkRoundTrip, ResetIsBusyForItsTimeOnThePrintersClock) {
    Connect();
    uint8_t flag = 0;
    ASSERT_EQ(LinkReset(&flag), 1);
    EXPECT_EQ(Status()[0], 2);
    // Data waits until the printer has started up again.
    const uint8_t byte = 0x1B;
    EXPECT_EQ(LinkSendData(&byte, 1, &flag), 0x2000);
    EXPECT_EQ(GetLinkErrorCode(), 0x33);
    // The limit is exact: one millisecond before ResetBusyMs the printer still reports state 2,
    // and at ResetBusyMs it reports 4.
    clock_.Advance(TVirtualPrinter::ResetBusyMs - 1);
    EXPECT_EQ(Status()[0], 2);
    clock_.Advance(1);
    EXPECT_EQ(Status()[0], 4);
    EXPECT_EQ(LinkSendData(&byte, 1, &flag), 1);
    // The channel survives a reset.
    EXPECT_TRUE(Printer().Negotiated());
}

TEST_F(LinkRoundTrip, DataIsKeptInOrderAndCappedPerCall) {
    Connect();
    std::vector<uint8_t> block(1000);
    for (size_t i = 0; i < block.size(); ++i) {
        // The values run through all 256 bytes before they repeat (byte 37 is 259 cut to 3), so
        // lost or swapped bytes show up in the comparison.
        block[i] = static_cast<uint8_t>(i * 7);
    }
    uint8_t flag = 0;
    ASSERT_EQ(LinkSendData(block.data(), 1000, &flag), 1);
    ASSERT_EQ(LinkSendData(block.data(), 3, &flag), 1);
    std::vector<uint8_t> big(1001, 0xAA);
    // One byte over the limit of 1000 refuses the whole block. The received data below holds 1003
    // bytes, none of them 0xAA.
    EXPECT_EQ(LinkSendData(big.data(), 1001, &flag), 0x2000);
    EXPECT_EQ(GetLinkErrorCode(), 0x32);
    std::vector<uint8_t> expected = block;
    expected.insert(expected.end(), block.begin(), block.begin() + 3);
    EXPECT_EQ(Printer().ReceivedData(), expected);
}

// Two stages are told apart: with no port open a call gives 0x1000 and I/O code -82, and with a
// port but no negotiated channel it gives 0x2000 and link code 0x31.
TEST_F(LinkRoundTrip, CallsOutOfOrderFailWithACode) {
    uint8_t flag = 0;
    uint8_t value = 0;
    std::array<uint8_t, LinkStatusReplySize> reply{};
    const uint8_t byte = 0;
    // Nothing open yet.
    EXPECT_EQ(PortCheckDeviceId(), 0x1000);
    EXPECT_EQ(IoError(), -82);
    char name[30];
    EXPECT_EQ(PortGetModelName(name), 0x1000);
    EXPECT_EQ(LinkNegotiate(&flag), 0x1000);
    EXPECT_EQ(LinkSendData(&byte, 1, &flag), 0x1000);
    EXPECT_EQ(LinkReadEeprom(0, &value, &flag), 0x1000);
    EXPECT_EQ(IoError(), -82);
    // Open, but no channel.
    ASSERT_EQ(PortOpen(1025), 1);
    LinkSetCommandCode(CodeFirst, CodeSecond);
    // The call passed as rc has already run when the body starts, so GetLinkErrorCode still
    // belongs to it.
    auto expectNoChannel = [&](uint16_t rc, const char* what) {
        EXPECT_EQ(rc, 0x2000) << what;
        EXPECT_EQ(GetLinkErrorCode(), 0x31) << what;
    };
    expectNoChannel(LinkSendData(&byte, 1, &flag), "data");
    expectNoChannel(LinkReadEeprom(0, &value, &flag), "read");
    expectNoChannel(LinkWriteEeprom(0, 1, &flag), "write");
    expectNoChannel(LinkInquireStatus(reply.data(), &flag), "status");
    expectNoChannel(LinkReset(&flag), "reset");
    ASSERT_EQ(LinkNegotiate(&flag), 1);
    // Ends the channel but not the connection: the next LinkNegotiate works without opening the
    // port again.
    EXPECT_EQ(LinkTerminate(&flag), 1);
    expectNoChannel(LinkInquireStatus(reply.data(), &flag), "status after terminate");
    // A new connection starts without a channel, even if the last one had one.
    ASSERT_EQ(LinkNegotiate(&flag), 1);
    PortClose();
    ASSERT_EQ(PortOpen(1025), 1);
    expectNoChannel(LinkInquireStatus(reply.data(), &flag), "status after re-open");
    // Address 0 still has its factory byte, so the write refused above did not reach the printer.
    EXPECT_EQ(Printer().EepromImage()[0], TFactoryImage::Eeprom(TPrinterModel::T500)[0]);
}

// Port calls answer a null pointer with 0x1000, link calls with 0x2000. The channel is open here,
// so the pointer alone is the cause, and the reset count of 0 shows that the refused reset was not
// carried out.
TEST_F(LinkRoundTrip, NullPointersAreRefused) {
    Connect();
    uint8_t flag = 0;
    uint8_t value = 0;
    EXPECT_EQ(PortGetIoErrorCode(nullptr), 0x1000);
    EXPECT_EQ(PortGetModelName(nullptr), 0x1000);
    EXPECT_EQ(LinkNegotiate(nullptr), 0x2000);
    EXPECT_EQ(LinkSendData(nullptr, 5, &flag), 0x2000);
    EXPECT_EQ(LinkReadEeprom(1, nullptr, &flag), 0x2000);
    EXPECT_EQ(LinkReadEeprom(1, &value, nullptr), 0x2000);
    EXPECT_EQ(LinkWriteEeprom(1, 1, nullptr), 0x2000);
    EXPECT_EQ(LinkInquireStatus(nullptr, &flag), 0x2000);
    EXPECT_EQ(LinkReset(nullptr), 0x2000);
    EXPECT_EQ(GetLinkErrorCode(), 0x32);
    EXPECT_EQ(Printer().ResetCount(), 0u);
}

TEST_F(LinkRoundTrip, WrongCommandCodePairIsRefusedAndWritesNothing) {
    PortClose();
    ASSERT_EQ(PortOpen(1025), 1);
    LinkSetCommandCode(0x11, 0x22);
    uint8_t flag = 0;
    ASSERT_EQ(LinkNegotiate(&flag), 1);
    const uint8_t before = Printer().Eeprom(0x5B);
    // The pair is judged when the write comes, not at negotiation, and the byte in the printer
    // stays as it was.
    EXPECT_EQ(LinkWriteEeprom(0x5B, 0x00, &flag), 0x2000);
    EXPECT_EQ(GetLinkErrorCode(), 0x34);
    EXPECT_EQ(Printer().Eeprom(0x5B), before);
}

TEST_F(LinkRoundTrip, PrinterThatIsNotTakingDataSaysNotNow) {
    // An interpreter that never has room. The printer has to ask it before taking a block, so the
    // block is refused with 0x33 and not recorded.
    struct TFull : TDataInterpreter {
        bool CanAccept(TPrinterBody&, size_t) override { return false; }
        void OnData(TPrinterBody&, const uint8_t*, size_t) override {}
    };
    Connect();
    Printer().SetInterpreter(std::make_shared<TFull>());
    const uint8_t data[3] = {1, 2, 3};
    uint8_t flag = 0;
    EXPECT_EQ(LinkSendData(data, 3, &flag), 0x2000);
    EXPECT_EQ(GetLinkErrorCode(), 0x33);
    EXPECT_TRUE(Printer().ReceivedData().empty());
}

TEST_F(LinkRoundTrip, InjectedFailuresReachTheCallerAndReopenRecovers) {
    // Shortened because one case below waits out its full bound. Each FailNext has a count of 1,
    // so it spoils a single message and the next one is treated normally; a message type of 0 hits
    // whichever message comes next.
    PortSetTimeouts(200, 200);
    Connect();
    std::array<uint8_t, LinkStatusReplySize> reply{};
    uint8_t flag = 0;
    // A code of the printer's own is handed on as it came.
    Printer().FailNext(static_cast<uint8_t>(TMsgType::Status), 1, 0x2000, 0x33);
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 0x2000);
    EXPECT_EQ(GetLinkErrorCode(), 0x33);
    // Silence: the bound, then the next call works again.
    Printer().FailNext(static_cast<uint8_t>(TMsgType::Status), 1, 0x1100, 0);
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 0x1100);
    EXPECT_EQ(IoError(), -81);
    // No reopen is needed after a timeout, unlike after the dropped connection below.
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 1);
    // A dropped connection: every call fails until the port is opened again.
    Printer().FailNext(0, 1, 0x1000, 0);
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 0x1000);
    EXPECT_EQ(IoError(), -105);
    // No failure is waiting any more; this call fails only because the connection is gone.
    EXPECT_EQ(LinkReset(&flag), 0x1000);
    Connect();
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 1);
}

TEST_F(LinkRoundTrip, PrinterThatIsOffDoesNotAnswer) {
    Connect();
    Printer().SetPower(false);
    // Short bounds only for the call that must go unanswered; the printer's own replies get
    // the library's default, which a loaded machine needs.
    PortSetTimeouts(200, 200);
    EXPECT_EQ(PortCheckDeviceId(), 0x1100);
    EXPECT_EQ(IoError(), -81);
    PortSetTimeouts(0, 0);
    Printer().SetPower(true);
    // Switching off ended the channel; a new connect sequence works.
    Connect();
    EXPECT_EQ(PortCheckDeviceId(), 1);
    // Power-on begins a busy period, and as the manual clock stands still the printer stays in it.
    EXPECT_EQ(Status()[0], 2);  // starting up
}

TEST_F(LinkRoundTrip, PortWithoutAPrinterDoesNotOpen) {
    // Only 1025 has a printer attached. The failed open must not stand in the way of the next one.
    EXPECT_EQ(PortOpen(1026), 0x1000);
    EXPECT_EQ(IoError(), -1);
    EXPECT_EQ(PortOpen(1025), 1);
}

}  // namespace
