/*
 * Checks the exact bytes that TPRemoteComm appends to a job buffer, using TRecordingSink to
 * collect them. Each test issues a command and compares what the sink holds with a sequence built
 * from Enter, the command's own bytes and Exit, or with parts of one. The block commands leave the
 * flush to their caller, while the self prints flush once themselves. The last test makes an
 * append fail and checks where the sequence stops and which code comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/TPRemoteComm.h"
#include "tests/commands/fake/TRecordingSink.h"

namespace {

using TBytes = std::vector<uint8_t>;

const TBytes Enter = {0x1B, 0x28, 0x52, 0x08, 0x00, 0x00, 'R', 'E', 'M', 'O', 'T', 'E', '1'};
const TBytes Exit = {0x1B, 0x00, 0x00, 0x00};

TBytes Concat(std::initializer_list<TBytes> parts) {
    TBytes out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Needs n to be no greater than b.size(), because the iterator steps back from the end without a
// check.
TBytes Tail(const TBytes& b, std::size_t n) {
    return TBytes(b.end() - static_cast<std::ptrdiff_t>(n), b.end());
}

class TPRemoteCommTest : public ::testing::Test {
protected:
    // Has to be declared before remote, whose initializer takes it. GoogleTest builds a new
    // fixture for each test, so the sink starts out empty.
    TRecordingSink sink;
    TPRemoteComm remote{sink};
};

TEST_F(TPRemoteCommTest, Block2IsTheWholeSequenceOf101Bytes) {
    // The 101 bytes are 13 of Enter, 6 of header, these 76, 2 of sum and 4 of Exit. The sum adds
    // up the table's bytes to 2009, or 0x07D9, and goes out low byte first as D9 07.
    const TBytes table2 = {0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
                           0x00, 0x58, 0x02, 0xA0, 0x04, 0x3D, 0x01, 0x3B, 0x02, 0x00, 0x00,
                           0x00, 0x00, 0x50, 0x08, 0x84, 0x10, 0x18, 0x15, 0xC8, 0x19, 0xE0,
                           0x3D, 0xA0, 0x0F, 0x8C, 0x0A, 0x30, 0x05, 0x8C, 0x00, 0x0A, 0x01,
                           0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F,
                           0x0F, 0x0F, 0x0F, 0x04, 0x0A, 0x04, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F,
                           0x06, 0x04, 0x0F, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02};
    EXPECT_EQ(remote.RemoteModeBlock(2), ResultOk);
    EXPECT_EQ(sink.data.size(), 101u);
    EXPECT_EQ(sink.data,
              Concat({Enter, {'S', 'N', 0x50, 0x00, 0x00, 0x0C}, table2, {0xD9, 0x07}, Exit}));
    EXPECT_TRUE(sink.flushedAt.empty());  // the caller flushes
}

TEST_F(TPRemoteCommTest, EachBlockCarriesItsTableAndSum) {
    struct TCase {
        int block;
        uint16_t sum;
        uint8_t at0, at58, at75;
        TBytes at14, at70;
    };
    // The rows probe the offsets where the tables differ. Block 3 has 1 instead of 2 at offset 75,
    // so its sum drops from 0x07D9 to 0x07D8; the three ones at offsets 71 to 73 then lift block 4
    // to 0x07DB.
    const TCase cases[] = {
        {2, 0x07D9, 0x0B, 0x04, 0x02, {0xA0, 0x04, 0x3D, 0x01, 0x3B, 0x02}, {0, 0, 0, 0}},
        {3, 0x07D8, 0x0B, 0x04, 0x01, {0xA0, 0x04, 0x3D, 0x01, 0x3B, 0x02}, {0, 0, 0, 0}},
        {4, 0x07DB, 0x0B, 0x04, 0x01, {0xA0, 0x04, 0x3D, 0x01, 0x3B, 0x02}, {0, 1, 1, 1}},
        {5, 0x07A7, 0x0D, 0x04, 0x02, {0x96, 0x04, 0x0B, 0x01, 0x40, 0x02}, {0, 1, 1, 1}},
        {6, 0x08A5, 0x17, 0x09, 0x01, {0x96, 0x04, 0xF3, 0x00, 0x49, 0x02}, {0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        sink.data.clear();
        ASSERT_EQ(remote.RemoteModeBlock(c.block), ResultOk);
        // Ends the test on a wrong length, so the pointer reads below stay inside the data.
        ASSERT_EQ(sink.data.size(), 101u);
        const uint8_t* table = sink.data.data() + 19;
        EXPECT_EQ(table[0], c.at0);
        EXPECT_EQ(TBytes(table + 14, table + 20), c.at14);
        EXPECT_EQ(table[58], c.at58);
        EXPECT_EQ(TBytes(table + 70, table + 74), c.at70);
        EXPECT_EQ(table[75], c.at75);
        const TBytes ending = {static_cast<uint8_t>(c.sum & 0xFF),
                               static_cast<uint8_t>(c.sum >> 8),
                               0x1B,
                               0x00,
                               0x00,
                               0x00};
        EXPECT_EQ(Tail(sink.data, 6), ending);
    }
}

TEST_F(TPRemoteCommTest, Block6EndsWithItsSum) {
    remote.RemoteModeBlock(6);
    EXPECT_EQ(Tail(sink.data, 6), (TBytes{0xA5, 0x08, 0x1B, 0x00, 0x00, 0x00}));
}

TEST_F(TPRemoteCommTest, UnusedBlockNumbersCarryTheStandardTable) {
    // Block 2 goes to a sink of its own, so its bytes survive the clearing in the loop.
    TRecordingSink standard;
    TPRemoteComm(standard).RemoteModeBlock(2);
    for (int block : {0, 1, 7, 12, 13, 255, -1}) {
        SCOPED_TRACE(block);
        sink.data.clear();
        EXPECT_EQ(remote.RemoteModeBlock(block), ResultOk);
        EXPECT_EQ(sink.data, standard.data);
    }
}

TEST_F(TPRemoteCommTest, PrinterResetBlockIsItsTwentySixBytes) {
    EXPECT_EQ(remote.PrinterResetBlock(), ResultOk);
    EXPECT_EQ(sink.data,
              Concat({Enter, {0x4C, 0x44, 0x00, 0x00, 0x4A, 0x45, 0x01, 0x00, 0x00}, Exit}));
    EXPECT_EQ(sink.data.size(), 26u);
}

TEST_F(TPRemoteCommTest, SelfPrintsSendLabelCommandAndTwoLineFeedsThenFlush) {
    const std::string nozzle("Nozzle check pattern\r\n", 23);  // with the terminating zero
    EXPECT_EQ(remote.NozzleCheckPrint(), ResultOk);
    EXPECT_EQ(sink.data, Concat({TBytes(nozzle.begin(), nozzle.end()),
                                 Enter,
                                 {0x4E, 0x43, 0x02, 0x00, 0x00, 0x00},
                                 Exit,
                                 {0x0D, 0x0A, 0x0D, 0x0A}}));
    // One flush, recorded at the full 50 bytes, shows that nothing is appended after it.
    EXPECT_EQ(sink.flushedAt, (std::vector<std::size_t>{sink.data.size()}));

    sink.data.clear();
    sink.flushedAt.clear();
    const std::string firmware("Firmware virsion\r\n", 19);
    EXPECT_EQ(remote.FirmwareVersionPrint(), ResultOk);
    EXPECT_EQ(sink.data, Concat({TBytes(firmware.begin(), firmware.end()),
                                 Enter,
                                 {0x56, 0x49, 0x02, 0x00, 0x00, 0x00},
                                 Exit,
                                 {0x0D, 0x0A, 0x0D, 0x0A}}));
    EXPECT_EQ(sink.flushedAt.size(), 1u);
}

TEST_F(TPRemoteCommTest, FailingAppendEndsTheSequenceAndKeepsWhatWentBefore) {
    // Enter is append 1 and the header append 2, so 13 + 6 = 19 bytes stay behind. The failing
    // append is counted too, and no Exit follows it.
    sink.failAt = 3;  // the mode table
    EXPECT_EQ(remote.RemoteModeBlock(4), ResultLinkError);
    EXPECT_EQ(sink.data.size(), 19u);
    EXPECT_EQ(sink.appends, 3);

    TRecordingSink other;
    // With the label itself failing, the flush is not reached and the sink's own code is passed
    // on.
    other.failAt = 1;
    other.failCode = ResultPrinterError;
    EXPECT_EQ(TPRemoteComm(other).NozzleCheckPrint(), ResultPrinterError);
    EXPECT_TRUE(other.flushedAt.empty());
}

}  // namespace
