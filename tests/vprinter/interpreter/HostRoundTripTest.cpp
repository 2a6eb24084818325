/*
 * Runs the host's own command classes against the interpreter, so that both sides are tested for
 * agreeing on the bytes. Factory and raster sends go through the ready link's sink, remote-mode
 * sends through TDirectSink, and both paths end in the interpreter that gPrinter points to. The
 * effects it records are then compared with what the host calls asked for, and an empty refusal
 * list shows that the printer understood every command.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/StatusReply.h"
#include "commands/TJobSink.h"
#include "commands/TPFactory.h"
#include "commands/TPRemoteComm.h"
#include "commands/TPRaster.h"
#include "platform/frontend/TMessageBoxes.h"
#include "platform/time/TManualClock.h"
#include "tests/support/ReadyLink.h"
#include "tests/vprinter/interpreter/TRecordingEffects.h"
#include "vprinter/interp/TJobInterpreter.h"

namespace {

// The printer the sends go to while a test runs.
TJobInterpreter* gPrinter = nullptr;

// Answers each box at once, so a raster send cannot stop to wait for a user.
class TNoBoxes : public TMessageBoxes {
public:
    TMsgAnswer MessageBox(const std::string&, const std::string&, TMsgIcon, TMsgButtons) override {
        return TMsgAnswer::Ok;
    }
};

// The using line keeps the base class's other DataSend overloads visible, which the override would
// otherwise hide.
class TDirectSink : public TJobSink {
public:
    using TJobSink::DataSend;
    ResultCode DataSend(const uint8_t* bytes, std::size_t n) override {
        gPrinter->Feed(bytes, n);
        return ResultOk;
    }
    ResultCode FlushSend() override { return ResultOk; }
};

class HostRoundTripTest : public ::testing::Test {
protected:
    // The link as the host modules see it: every send goes straight into the interpreter.
    void SetUp() override {
        // The sink reaches the interpreter through this pointer, so it is set before the sink is
        // installed. TearDown goes the other way round, so no send can meet a null pointer.
        gPrinter = &printer;
        SetReadyLinkSink([](const uint8_t* data, uint16_t count) { gPrinter->Feed(data, count); });
    }
    void TearDown() override {
        SetReadyLinkSink(nullptr);
        gPrinter = nullptr;
    }

    // The effects must stay declared before the printer, which takes a reference to them when it
    // is constructed.
    TRecordingEffects effects;
    TJobInterpreter printer{effects};
};

}  // namespace

TEST_F(HostRoundTripTest, FactoryPacketsOfTheHostAreCarriedOut) {
    TPFactory factory;
    // Put in place beforehand because Command40 prints this cell first, as "-003";
    // SetHeadAngular(-3) writes the same byte only later.
    effects.eeprom[0x75] = 0xFD;
    ASSERT_EQ(factory.Command40(0x75, 2), ResultOk);
    ASSERT_EQ(factory.SetEepromByte(0x57, 0x04), ResultOk);
    ASSERT_EQ(factory.SetBidValue(1, 16, -1, 1), ResultOk);
    ASSERT_EQ(factory.SetBidValue(0, 17, 5, 0), ResultOk);
    ASSERT_EQ(factory.SetBidValue(0, 19, -35, 1), ResultOk);
    ASSERT_EQ(factory.SetHeadAngular(-3), ResultOk);
    ASSERT_EQ(factory.SetLandMargin(2), ResultOk);
    ASSERT_EQ(factory.RunMaintenanceSequence(7), ResultOk);
    ASSERT_EQ(factory.SetPlatenGap(3), ResultOk);
    ASSERT_EQ(factory.ExchangeDrive(0x22, 60000, 5), ResultOk);
    ASSERT_EQ(factory.ExchangeFollowUp(100, 200), ResultOk);
    ASSERT_EQ(factory.CommandF1(1, 0xB40, 0x32, 1), ResultOk);
    ASSERT_EQ(factory.CommandF2(1, 0), ResultOk);
    ASSERT_EQ(factory.CommandC4(1, 2, 3), ResultOk);
    ASSERT_EQ(factory.Command4C(0x2A, 3), ResultOk);
    ASSERT_EQ(factory.MoveCarriageHome(), ResultOk);
    ASSERT_EQ(factory.FinishAdjustmentWrite(), ResultOk);

    // The drives and the other commands without a checked effect are covered by this line alone.
    EXPECT_TRUE(effects.refusals.empty()) << effects.log.back();
    EXPECT_EQ(effects.eeprom[0x57], 0x04);
    EXPECT_EQ(effects.eeprom[0x34], 0xFF);
    EXPECT_EQ(effects.eeprom[0xD7], 0x05);
    EXPECT_EQ(effects.eeprom[0x33], 0xDD);
    EXPECT_EQ(effects.eeprom[0x75], 0xFD);
    EXPECT_EQ(effects.eeprom[0x59], 0x02);
    EXPECT_EQ(effects.eeprom[0x2A], 0x03);
    EXPECT_EQ(effects.maintenance, std::vector<uint8_t>{7});
    EXPECT_EQ(effects.platenGaps, std::vector<uint8_t>{3});
    ASSERT_EQ(printer.CurrentPage().Labels().size(), 1u);
    EXPECT_EQ(printer.CurrentPage().Labels()[0].text, "-003");
}

TEST_F(HostRoundTripTest, CorruptedHostPacketIsRefused) {
    TPFactory factory;
    ASSERT_EQ(factory.SetEepromByte(0x57, 0x04), ResultOk);
    // The host object still holds the packet it sent last. The copy gets the new value 9 and a
    // flipped bit in a check byte, so a cell that still reads 4 proves the refusal came before the
    // write.
    std::array<uint8_t, TPFactory::PacketCapacity> packet = factory.Packet();
    packet[11] = 0x09;
    packet[9] ^= 0x10;
    // The array is larger than the packet; only the first 12 bytes belong to it.
    printer.Feed(packet.data(), 12);
    EXPECT_EQ(effects.eeprom[0x57], 0x04);
    ASSERT_EQ(effects.refusals.size(), 1u);
    EXPECT_EQ(effects.refusals[0].kind, TRefusalKind::FactoryPacket);
}

TEST_F(HostRoundTripTest, EveryRemoteModeBlockOfTheHostIsAccepted) {
    TDirectSink sink;
    TPRemoteComm remote(sink);
    for (int block = 0; block <= 13; ++block) {
        ASSERT_EQ(remote.RemoteModeBlock(block), ResultOk);
    }
    ASSERT_EQ(remote.PrinterResetBlock(), ResultOk);
    ASSERT_EQ(remote.NozzleCheckPrint(), ResultOk);
    ASSERT_EQ(remote.FirmwareVersionPrint(), ResultOk);

    EXPECT_TRUE(effects.refusals.empty()) << effects.log.back();
    std::string names;
    for (const TRemoteCommand& command : effects.remote) {
        names += command.name + " ";
    }
    // Each of the 14 blocks must arrive as one SN command, in order, followed by the commands of
    // the three calls after the loop.
    std::string expected;
    for (int block = 0; block <= 13; ++block) {
        expected += "SN ";
    }
    EXPECT_EQ(names, expected + "LD JE NC VI ");
    EXPECT_FALSE(printer.InRemoteMode());
    EXPECT_NE(printer.CurrentPage().FindLabel("Nozzle check pattern"), nullptr);
    EXPECT_NE(printer.CurrentPage().FindLabel("Firmware virsion"), nullptr);
}

// The host's raster buffer: the page's long blank runs, then a label after the final reset.
TEST_F(HostRoundTripTest, RasterJobOfTheHostLandsOnThePage) {
    StatusReply status;
    TNoBoxes boxes;
    TManualClock clock;
    TPRaster raster(status, boxes, clock);
    ASSERT_EQ(raster.JobHeaderSend(10, 1, 0x10, 1), ResultOk);
    ASSERT_EQ(raster.AdvanceSend(24), ResultOk);
    ASSERT_EQ(raster.Unit2880Send(), ResultOk);
    ASSERT_EQ(raster.PositionSend(6), ResultOk);
    ASSERT_EQ(raster.RasterResolutionSend(0x68, 0x01, 3, 1), ResultOk);
    for (int pass = 0; pass < 3; ++pass) {
        // Each block needs 720 * 31 = 22320 bytes: one byte with a single inked dot and a blank
        // run of 22319.
        ASSERT_EQ(raster.RasterSend(0, 1, 2, 720, 31), ResultOk);
        ASSERT_EQ(raster.RepeatSend(1, 0x40), ResultOk);
        ASSERT_EQ(raster.LongRepeatSend(22319, 0), ResultOk);
    }
    ASSERT_EQ(raster.UnitSend(10), ResultOk);
    ASSERT_EQ(raster.AdvanceSend(0), ResultOk);
    ASSERT_EQ(raster.ResetSend(), ResultOk);
    // The text has 15 characters, so a length of 16 also sends its terminating zero, which must
    // not show up in the label.
    ASSERT_EQ(raster.LabelSend("Bi-D adjustment", 16), ResultOk);
    ASSERT_EQ(raster.LineFeedSend(1), ResultOk);
    ASSERT_EQ(raster.PaperFeedSend(100), ResultOk);
    ASSERT_EQ(raster.EjectSend(), ResultOk);

    EXPECT_TRUE(effects.refusals.empty()) << effects.log.back();
    ASSERT_EQ(effects.pages.size(), 1u);
    const TPageModel& page = effects.pages[0];
    ASSERT_EQ(page.Blocks().size(), 3u);
    EXPECT_EQ(page.Blocks()[0].x, 60);
    // An advance unit of 10/3600 inch is 80 page units, and a position step of 1/2880 inch is 10,
    // which gives the 60 above.
    EXPECT_EQ(page.Blocks()[0].y, 24 * 80);
    // No position is sent between the passes, so each block starts where the one before it ended:
    // 720 bytes are 2880 dots of 80 units each.
    EXPECT_EQ(page.Blocks()[1].x, 60 + 2880 * 80);
    EXPECT_EQ(page.Blocks()[2].InkedDots(), 1u);
    ASSERT_EQ(page.Labels().size(), 1u);
    EXPECT_EQ(page.Labels()[0].text, "Bi-D adjustment");
    // Sums the three moves that feed paper: the 24 units at the top, one text line and the final
    // feed of 100 steps. The advance of 0 after the raster blocks adds nothing.
    EXPECT_EQ(page.PaperTravel(), 24 * 80 + TextLineSpacing + 100 * 5);
}
