/*
 * Covers the print job buffer: the bytes each command appends, the automatic send at 1000 bytes,
 * and the retry when the printer refuses data. Commands only add to the buffer; a full buffer, a
 * flush or an eject passes it to the fake link. After a refusal the code may ask for the printer's
 * status, prompt for paper, pause on the manual clock and offer the same bytes again. Bytes that
 * could not be sent stay buffered for the next attempt, and several tests rest on that. The last
 * test checks that the printer modules share one buffer and one status record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "commands/StatusReply.h"
#include "commands/TPRaster.h"
#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/commands/fake/TRecordingFrontEnd.h"

namespace {

using TBytes = std::vector<uint8_t>;

// The raster object is declared last because it is built from the status record, front end and
// clock above it.
class TPRasterTest : public ::testing::Test {
protected:
    // Clears the shared fake, then gives it the clock the raster sleeps on, so that recorded send
    // times and retry pauses can be compared.
    void SetUp() override {
        fake.Reset();
        fake.SetClock(&clock);
    }
    // Copies what is waiting in the buffer. Bytes already sent are not in it, so after an
    // automatic send it shows only the remainder.
    TBytes Buffered() const { return TBytes(raster.Data(), raster.Data() + raster.Count()); }
    // Appends n counting bytes in a single call, wrapping at 256. Each position is therefore
    // predictable: with first 0, byte 999 is 999 & 0xFF = 0xE7.
    ResultCode Append(std::size_t n, uint8_t first = 0) {
        TBytes bytes(n);
        for (std::size_t i = 0; i < n; ++i) {
            bytes[i] = static_cast<uint8_t>(first + i);
        }
        return raster.DataSend(bytes.data(), bytes.size());
    }

    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    StatusReply status;
    TRecordingFrontEnd frontEnd;
    TPRaster raster{status, frontEnd, clock};
};

// One row of the command table: a name for the trace, the call to make and the bytes it must
// append.
struct TCommandCase {
    std::string name;
    std::function<ResultCode(TPRaster&)> call;
    TBytes expected;
};

TEST_F(TPRasterTest, CommandOperationsAppendTheirExactBytes) {
    // Multi-byte numbers go low byte first: 360 is 0x0168 and appears as 68 01, 4125 is 0x101D and
    // appears as 1D 10. In the commands starting 1B 28, the two bytes after the letter hold the
    // number of parameter bytes. Colour modes 0 and 3 give the same bytes, the job header is five
    // of the other commands in a row, and a label is padded with zero bytes to its given width.
    const std::vector<TCommandCase> cases = {
        {"ResetSend", [](TPRaster& r) { return r.ResetSend(); }, {0x1B, 0x40}},
        {"GraphicsModeSend",
         [](TPRaster& r) { return r.GraphicsModeSend(); },
         {0x1B, 0x28, 0x47, 0x01, 0x00, 0x01}},
        {"UnitSend",
         [](TPRaster& r) { return r.UnitSend(30); },
         {0x1B, 0x28, 0x55, 0x01, 0x00, 30}},
        {"DirectionSend", [](TPRaster& r) { return r.DirectionSend(3); }, {0x1B, 0x55, 3}},
        {"DotSizeSend",
         [](TPRaster& r) { return r.DotSizeSend(0x12); },
         {0x1B, 0x28, 0x65, 0x02, 0x00, 0x00, 0x12}},
        {"ColorModeSend 1",
         [](TPRaster& r) { return r.ColorModeSend(1); },
         {0x1B, 0x28, 0x4B, 0x02, 0x00, 0x00, 0x01}},
        {"ColorModeSend 2",
         [](TPRaster& r) { return r.ColorModeSend(2); },
         {0x1B, 0x28, 0x4B, 0x02, 0x00, 0x00, 0x02}},
        {"ColorModeSend 3",
         [](TPRaster& r) { return r.ColorModeSend(3); },
         {0x1B, 0x28, 0x4B, 0x02, 0x00, 0x00, 0x00}},
        {"ColorModeSend 0",
         [](TPRaster& r) { return r.ColorModeSend(0); },
         {0x1B, 0x28, 0x4B, 0x02, 0x00, 0x00, 0x00}},
        {"JobHeaderSend",
         [](TPRaster& r) { return r.JobHeaderSend(10, 1, 0x10, 2); },
         {0x1B, 0x40, 0x1B, 0x28, 0x47, 0x01, 0x00, 0x01, 0x1B, 0x28, 0x55,
          0x01, 0x00, 10,   0x1B, 0x55, 1,    0x1B, 0x28, 0x65, 0x02, 0x00,
          0x00, 0x10, 0x1B, 0x28, 0x4B, 0x02, 0x00, 0x00, 0x02}},
        {"HomeSend", [](TPRaster& r) { return r.HomeSend(); }, {0x1B, 0x3C, 0x0D}},
        {"VerticalMoveSend",
         [](TPRaster& r) { return r.VerticalMoveSend(65535); },
         {0x1B, 0x28, 0x76, 0x02, 0x00, 0xFF, 0xFF}},
        {"AdvanceSend",
         [](TPRaster& r) { return r.AdvanceSend(360); },
         {0x1B, 0x28, 0x76, 0x02, 0x00, 0x68, 0x01, 0x0D}},
        {"LongAdvanceSend",
         [](TPRaster& r) { return r.LongAdvanceSend(252); },
         {0x1B, 0x28, 0x76, 0x04, 0x00, 0xFC, 0x00, 0x00, 0x00}},
        {"RasterResolutionSend",
         [](TPRaster& r) { return r.RasterResolutionSend(0x68, 1, 3, 1); },
         {0x1B, 0x28, 0x44, 0x04, 0x00, 0x68, 0x01, 3, 1}},
        {"PaperSizeSend",
         [](TPRaster& r) {
             return r.PaperSizeSend({0xA0, 0x0B, 0x00, 0x00, 0x71, 0x10, 0x00, 0x00});
         },
         {0x1B, 0x28, 0x53, 0x08, 0x00, 0xA0, 0x0B, 0x00, 0x00, 0x71, 0x10, 0x00, 0x00}},
        {"MarginSend",
         [](TPRaster& r) { return r.MarginSend(42, 4167); },
         {0x1B, 0x28, 0x63, 0x04, 0x00, 42, 0x00, 0x47, 0x10}},
        {"PageLengthSend 4125",
         [](TPRaster& r) { return r.PageLengthSend(4125); },
         {0x1B, 0x28, 0x43, 0x04, 0x00, 0x1D, 0x10, 0x00, 0x00}},
        {"RasterSend",
         [](TPRaster& r) { return r.RasterSend(0x12, 1, 2, 720, 90); },
         {0x1B, 0x69, 0x12, 1, 2, 0xD0, 0x02, 90, 0}},
        {"Unit1440Send",
         [](TPRaster& r) { return r.Unit1440Send(); },
         {0x1B, 0x28, 0x55, 0x05, 0x00, 0x04, 0x08, 0x04, 0xA0, 0x05}},
        {"Unit2880Send",
         [](TPRaster& r) { return r.Unit2880Send(); },
         {0x1B, 0x28, 0x55, 0x05, 0x00, 0x01, 0x01, 0x01, 0x40, 0x0B}},
        {"UnitsSend",
         [](TPRaster& r) { return r.UnitsSend(1, 1, 1, 5760); },
         {0x1B, 0x28, 0x55, 0x05, 0x00, 1, 1, 1, 0x80, 0x16}},
        {"PositionSend",
         [](TPRaster& r) { return r.PositionSend(9); },
         {0x1B, 0x28, 0x24, 0x04, 0x00, 9, 0x00, 0x00, 0x00}},
        {"TextModeSend",
         [](TPRaster& r) { return r.TextModeSend(); },
         {0x1B, 0x40, 0x1B, 0x78, 0x30}},
        {"LineFeedSend",
         [](TPRaster& r) { return r.LineFeedSend(3); },
         {0x0D, 0x0A, 0x0D, 0x0A, 0x0D, 0x0A}},
        {"LineFeedSend 0", [](TPRaster& r) { return r.LineFeedSend(0); }, {}},
        {"LabelSend", [](TPRaster& r) { return r.LabelSend("-3", 4); }, {'-', '3', 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the buffer of the previous row, so that what is found afterwards comes from one
        // command alone.
        ASSERT_EQ(raster.FlushSend(), ResultOk);
        // Taken after the flush, because even an empty flush counts as a send.
        const std::size_t sends = fake.Sends().size();
        EXPECT_EQ(c.call(raster), ResultOk);
        EXPECT_EQ(Buffered(), c.expected);
        EXPECT_EQ(fake.Sends().size(), sends) << "command operations only append";
    }
}

TEST_F(TPRasterTest, RunLengthPairs) {
    struct TCase {
        int count;
        uint8_t value;
        TBytes expected;
    };
    // The first byte is 257 minus the count, kept to eight bits: 33 gives 224 = 0xE0, 129 gives
    // 128 = 0x80, and a single byte gives 256, which wraps to 0.
    const TCase cases[] = {
        {1, 0x40, {0x00, 0x40}}, {2, 0, {0xFF, 0x00}},      {33, 0, {0xE0, 0x00}},
        {128, 7, {0x81, 7}},     {129, 0xAA, {0x80, 0xAA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        raster.FlushSend();
        EXPECT_EQ(raster.RepeatSend(c.count, c.value), ResultOk);
        EXPECT_EQ(Buffered(), c.expected);
    }
    EXPECT_TRUE(frontEnd.boxes.empty());
}

TEST_F(TPRasterTest, LongRunsSplitIntoPiecesOf120) {
    struct TCase {
        int32_t count;
        TBytes expected;
    };
    // A full piece of 120 has the header 257 - 120 = 0x89. 269 is 120 + 120 + 29, and the rest of
    // 29 gets 0xE4. An exact 120 adds no empty piece, and 121 leaves a run of one with header 0.
    const TCase cases[] = {
        {269, {0x89, 0x00, 0x89, 0x00, 0xE4, 0x00}},
        {120, {0x89, 0x00}},
        {121, {0x89, 0x00, 0x00, 0x00}},
        {1, {0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        raster.FlushSend();
        EXPECT_EQ(raster.LongRepeatSend(c.count, 0), ResultOk);
        EXPECT_EQ(Buffered(), c.expected);
    }
}

TEST_F(TPRasterTest, RunCountsOutOfRangeAreRefusedWithoutEndingTheProgram) {
    // Two known bytes in the buffer make any partial append by a refused call visible at the end.
    raster.ResetSend();
    // 130 is one past the largest run and 0 one below the smallest. Each refusal shows its own
    // box, which is why the boxes are cleared in every pass.
    for (int count : {130, 0, -1, 300}) {
        SCOPED_TRACE(count);
        frontEnd.boxes.clear();
        EXPECT_EQ(raster.RepeatSend(count, 0x55), ResultBadRequest);
        ASSERT_EQ(frontEnd.boxes.size(), 1u);
        EXPECT_EQ(frontEnd.boxes[0].text, "RepeatSend() error");
        EXPECT_EQ(frontEnd.boxes[0].icon, TMsgIcon::Error);
        EXPECT_EQ(frontEnd.boxes[0].buttons, TMsgButtons::Ok);
    }
    // With nothing to split, the long form must refuse as well instead of quietly succeeding.
    EXPECT_EQ(raster.LongRepeatSend(0, 0), ResultBadRequest);
    EXPECT_EQ(Buffered(), (TBytes{0x1B, 0x40}));  // nothing appended by any of them
}

TEST_F(TPRasterTest, OversizedAppendsAndArgumentsAreRefusedWhole) {
    raster.ResetSend();
    // One byte more than the buffer holds. The call is refused before copying, so the first 1000
    // do not go in either.
    TBytes big(1001, 0x11);
    EXPECT_EQ(raster.DataSend(big.data(), big.size()), ResultBadRequest);
    EXPECT_EQ(raster.VerticalMoveSend(-1), ResultBadRequest);
    // The distance is a 16-bit field, so 65535 is the largest value that fits.
    EXPECT_EQ(raster.VerticalMoveSend(65536), ResultBadRequest);
    EXPECT_EQ(raster.LineFeedSend(-2), ResultBadRequest);
    // Seven characters do not fit a width of 4, and the text is refused rather than cut off.
    EXPECT_EQ(raster.LabelSend("toolong", 4), ResultBadRequest);
    EXPECT_EQ(Buffered(), (TBytes{0x1B, 0x40}));
    EXPECT_TRUE(fake.Sends().empty());
    // 1000 at once is allowed and goes straight out.
    TBytes exact(1000 - 2, 0x22);
    EXPECT_EQ(raster.DataSend(exact.data(), exact.size()), ResultOk);
    EXPECT_EQ(fake.Sends().size(), 1u);
}

TEST_F(TPRasterTest, ThousandthByteSendsAndAFollowingFlushSendsNothing) {
    ASSERT_EQ(Append(999), ResultOk);
    // One byte short of capacity nothing has left yet; the send depends on the count, not on the
    // end of a command.
    EXPECT_TRUE(fake.Sends().empty());
    ASSERT_EQ(Append(1, 0xE7), ResultOk);
    auto sends = fake.Sends();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].size(), 1000u);
    EXPECT_EQ(sends[0][999], 0xE7);
    EXPECT_EQ(raster.Count(), 0);
    // Checks the whole capacity, not just Count() bytes, because old data beyond the count would
    // otherwise go unnoticed.
    EXPECT_EQ(std::count(raster.Data(), raster.Data() + JobBufferCapacity, 0),
              static_cast<long>(JobBufferCapacity));  // zero-filled after the send

    EXPECT_EQ(raster.FlushSend(), ResultOk);
    sends = fake.Sends();
    ASSERT_EQ(sends.size(), 2u);
    // A flush with nothing buffered still makes a link call, with zero bytes, so sends cannot be
    // counted as blocks of data.
    EXPECT_TRUE(sends[1].empty());
    EXPECT_TRUE(fake.AllFlagsClear());
}

TEST_F(TPRasterTest, TenBytesOnto995SendAfterTheFifthAndKeepFive) {
    // 995 + 10 passes the limit in the middle of a call: A0 to A4 complete the thousand and go
    // out, and A5 to A9 start the next block. A command can therefore be split over two sends.
    ASSERT_EQ(Append(995), ResultOk);
    ASSERT_EQ(Append(10, 0xA0), ResultOk);
    const auto sends = fake.Sends();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].size(), 1000u);
    EXPECT_EQ(TBytes(sends[0].end() - 5, sends[0].end()), (TBytes{0xA0, 0xA1, 0xA2, 0xA3, 0xA4}));
    EXPECT_EQ(Buffered(), (TBytes{0xA5, 0xA6, 0xA7, 0xA8, 0xA9}));
}

TEST_F(TPRasterTest, BusyPrinterIsRetriedSilentlyEvery500Ms) {
    fake.FailSends(3);  // 0x2000, link error 0x33
    // State 3 is printing: a busy printer, not a faulty one, so each refusal leads to another try
    // without a box.
    fake.SetStatus(TFakeLink::StatusBytes(3));
    ASSERT_EQ(Append(1000), ResultOk);
    const auto sends = fake.CallsOf(TFakeOp::SendData);
    ASSERT_EQ(sends.size(), 4u);
    for (std::size_t i = 0; i < sends.size(); ++i) {
        // Attempts at 0, 500, 1000 and 1500 ms, each with identical bytes.
        EXPECT_EQ(sends[i].atMs, static_cast<int64_t>(500 * i));
        EXPECT_EQ(sends[i].data, sends[0].data);
    }
    // One inquiry after each refused send and none after the one that succeeds.
    EXPECT_EQ(fake.CallsOf(TFakeOp::InquireStatus).size(), 3u);
    EXPECT_TRUE(frontEnd.boxes.empty());
    EXPECT_EQ(raster.Count(), 0);
}

TEST_F(TPRasterTest, PaperOutPromptsThenOffersTheSameThousandBytesAgain) {
    fake.FailSends(1);
    fake.QueueStatus(TFakeLink::StatusBytes(0, 6));
    // Filled in by the callback, since only at that moment can it be seen that the box opens after
    // the first attempt and before the second. The -1 marks a box that was never shown.
    std::size_t sendsWhenPrompted = 0;
    int64_t promptedAt = -1;
    frontEnd.onBox = [&] {
        sendsWhenPrompted = fake.Sends().size();
        promptedAt = clock.NowMs();
    };
    ASSERT_EQ(Append(1000, 3), ResultOk);
    ASSERT_EQ(frontEnd.boxes.size(), 1u);
    EXPECT_EQ(frontEnd.boxes[0].caption, "Error");
    EXPECT_EQ(frontEnd.boxes[0].text,
              "Paper not loaded correctly.\nReload the paper and press the Paper button on the "
              "printer.\nThen click the [OK] button on the screen.");
    EXPECT_EQ(frontEnd.boxes[0].icon, TMsgIcon::Error);
    EXPECT_EQ(frontEnd.boxes[0].buttons, TMsgButtons::Ok);
    EXPECT_EQ(sendsWhenPrompted, 1u);
    const auto sends = fake.CallsOf(TFakeOp::SendData);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(sends[1].data, sends[0].data);
    EXPECT_EQ(sends[1].data.size(), 1000u);
    // The pause starts when the box is closed, not when the send failed.
    EXPECT_EQ(sends[1].atMs - promptedAt, 500);
}

TEST_F(TPRasterTest, PaperProblemIsReportedAgainOnEveryRetry) {
    // Two refusals with the same paper error give two boxes: the retry does not remember having
    // asked. An empty flush goes through the same retry path as a full buffer.
    fake.FailSends(2);
    fake.QueueStatus(TFakeLink::StatusBytes(0, 6));
    fake.QueueStatus(TFakeLink::StatusBytes(0, 6));
    ASSERT_EQ(raster.FlushSend(), ResultOk);
    EXPECT_EQ(frontEnd.boxes.size(), 2u);
}

TEST_F(TPRasterTest, SendFailuresThatAreNotRetried) {
    struct TCase {
        std::string name;
        uint16_t sendResult;
        uint16_t linkError;
        uint8_t state, error;
        ResultCode expected;
        std::size_t queries;
    };
    // A retry needs the result 0x2000 together with link error 0x33. Anything else returns at once
    // without a status inquiry, hence the zero queries. In the first row the refusal qualifies,
    // but the status then shows a paper jam (error 4), which ends the attempt as a printer error.
    const TCase cases[] = {
        {"printer error", 0x2000, 0x33, 0, 4, ResultPrinterError, 1},
        {"other link error", 0x2000, 0x34, 4, 0, ResultLinkError, 0},
        {"other send result", 0x1100, 0, 4, 0, ResultNoConnection, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Reset();
        // A new buffer for each row, because the failed send of the previous one keeps its
        // thousand bytes.
        TPRaster fresh(status, frontEnd, clock);
        fake.FailSends(1, c.sendResult, c.linkError);
        fake.SetStatus(TFakeLink::StatusBytes(c.state, c.error));
        TBytes bytes(1000, 0x42);
        EXPECT_EQ(fresh.DataSend(bytes.data(), bytes.size()), c.expected);
        EXPECT_EQ(fake.Sends().size(), 1u);
        EXPECT_EQ(fake.CallsOf(TFakeOp::InquireStatus).size(), c.queries);
        EXPECT_EQ(fresh.Count(), 1000);  // the bytes stay for the next try
    }
    EXPECT_TRUE(frontEnd.boxes.empty());
}

TEST_F(TPRasterTest, FailingStatusQueryEndsTheRetry) {
    fake.FailSends(1);
    // When the inquiry fails there is no way to tell busy from broken. Its own code, 0x1000, is
    // returned rather than that of the refused send.
    fake.Script(TFakeOp::InquireStatus, {0x1000});
    EXPECT_EQ(raster.FlushSend(), ResultPortError);
}

TEST_F(TPRasterTest, UnsentBytesGoOutWithTheNextSend) {
    raster.ResetSend();
    fake.FailSends(1, 0x1100);
    EXPECT_EQ(raster.FlushSend(), ResultNoConnection);
    raster.HomeSend();
    EXPECT_EQ(raster.FlushSend(), ResultOk);
    // The reset was kept when the first flush failed and now leaves ahead of the later command.
    // Only accepted data is counted here, so the refused attempt does not show the reset twice.
    EXPECT_EQ(fake.SentBytes(), (TBytes{0x1B, 0x40, 0x1B, 0x3C, 0x0D}));
}

TEST_F(TPRasterTest, PersistentFailureNeverOverrunsOrDropsTheBuffer) {
    // The link refuses for a long time while a generator that ignores results keeps appending.
    fake.FailSends(60, 0x2000, 0x05);
    EXPECT_EQ(Append(1000), ResultLinkError);
    for (int i = 0; i < 50; ++i) {
        // With the buffer full, the held thousand must be sent before anything can be added. While
        // that fails the new byte is refused, so the count stays at 1000 and no old data is lost.
        EXPECT_EQ(raster.DataSend({0xEE}), ResultLinkError);
        EXPECT_EQ(raster.Count(), 1000);
    }
    for (const auto& s : fake.Sends()) {
        EXPECT_EQ(s.size(), 1000u);  // never more than one LinkSendData call takes
    }
    // Once the link takes data again, the buffered thousand leave first, then the new byte.
    fake.Reset();
    EXPECT_EQ(raster.DataSend({0x77}), ResultOk);
    EXPECT_EQ(fake.Sends().size(), 1u);
    // The last byte is still the original 0xE7 and not 0xEE, so none of the refused bytes replaced
    // buffered data.
    EXPECT_EQ(fake.Sends()[0][999], static_cast<uint8_t>(999 & 0xFF));
    EXPECT_EQ(Buffered(), (TBytes{0x77}));
}

TEST_F(TPRasterTest, EjectAppendsFormFeedAndFlushes) {
    raster.ResetSend();
    EXPECT_EQ(raster.EjectSend(), ResultOk);
    // The form feed leaves in the same send as the bytes already waiting.
    EXPECT_EQ(fake.Sends(), (std::vector<TBytes>{{0x1B, 0x40, 0x0C}}));
    EXPECT_EQ(raster.Count(), 0);
}

TEST_F(TPRasterTest, PaperFeedFlushesItsFirstHalfAndKeepsTheRest) {
    // Sends the reset and graphics mode at once, but leaves the units, the vertical move (5760 =
    // 0x1680, so 80 16), the carriage return and a closing reset in the buffer. The paper moves
    // only after a later send, so the caller still has to flush.
    EXPECT_EQ(raster.PaperFeedSend(5760), ResultOk);
    EXPECT_EQ(fake.Sends(),
              (std::vector<TBytes>{{0x1B, 0x40, 0x1B, 0x28, 0x47, 0x01, 0x00, 0x01}}));
    EXPECT_EQ(Buffered(), (TBytes{0x1B, 0x28, 0x55, 0x05, 0x00, 1,    1,    1,    0x80, 0x16,
                                  0x1B, 0x28, 0x76, 0x02, 0x00, 0x80, 0x16, 0x0D, 0x1B, 0x40}));
}

TEST_F(TPRasterTest, JobHeaderStopsAtTheFirstFailure) {
    // The reset brings the count to 997 and the third byte of the graphics mode command to 1000,
    // where the failing send stops the header before its unit command.
    ASSERT_EQ(Append(995), ResultOk);
    fake.FailSends(1, 0x1000);
    // Reset (2) and graphics mode (6): the thousandth byte falls in the graphics mode command.
    EXPECT_EQ(raster.JobHeaderSend(10, 1, 0x10, 1), ResultPortError);
    EXPECT_EQ(raster.Count(), 1000);
}

TEST(TPrinterModulesTest, TheModulesShareOneBufferAndOneRecord) {
    TFakeLink& fake = TFakeLink::Instance();
    fake.Reset();
    TManualClock clock;
    TRecordingFrontEnd frontEnd;
    TPrinterModules modules(frontEnd, clock);

    modules.remote.RemoteModeBlock(2);
    // The remote module's block waits in the raster's buffer, which shows that both work on the
    // same one.
    EXPECT_EQ(modules.raster.Count(), 101);
    // One busy reply makes the wait do a single round, and the flush in that round is what sends
    // the block.
    fake.QueueStatus(TFakeLink::StatusBytes(2));
    EXPECT_EQ(modules.statusWait.WaitUntilReady(true, false), ResultOk);
    // The status wait's initialise command left together with the block, in order.
    const auto sent = fake.SentBytes();
    ASSERT_EQ(sent.size(), 103u);
    EXPECT_EQ(sent[101], 0x1B);
    EXPECT_EQ(sent[102], 0x40);
    // The second inquiry found the printer ready, and the shared record holds that last answer.
    EXPECT_EQ(modules.status.State(), 4);
    EXPECT_EQ(frontEnd.statusText, "Printer is busy.\nPlease wait..");

    EXPECT_EQ(modules.factory.MoveCarriageHome(), ResultOk);
    // Factory packets do not pass through the job buffer: the last send is the ten-byte packet
    // alone. Job data that must arrive before such a command has to be flushed first.
    EXPECT_EQ(fake.Sends().back().size(), 10u);
}

}  // namespace
