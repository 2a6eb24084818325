// The CR motor drive dispersion measurement over the recording fake, the printer leaving the
// samples each test chooses: the offset written for them, the range of each series at both
// ends, the measurement again after a sample out of range, the spread check and the ready wait.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "console/handlers/TMaintenanceHandlers.h"
#include "tests/workflows/maintenance/TMaintenanceFakeFixture.h"

namespace {

using TPacket = std::vector<int>;

TPacket C4(int unit, int mode, int w) {
    return {0xC4, unit, mode, w & 0xFF, w >> 8};
}
TPacket C5(int unit, int mode, int w) {
    return {0xC5, unit, mode, w & 0xFF, w >> 8};
}
TPacket CD(int parameter, int w) {
    return {0xCD, parameter, 0, w & 0xFF, w >> 8};
}
const TPacket Rest = CD(0, 193);
const TPacket FirstDrive = C4(3, 0, 1800);
const TPacket SecondDrive = C4(1, 0, 1800);

class CrMeasurement : public TMaintenanceFakeFixture {
protected:
    // The printer leaves these values in 0x52 (high) and 0x53 (low), one per measuring drive.
    void Samples(const std::vector<int>& values) {
        std::vector<uint8_t> low;
        std::vector<uint8_t> high;
        for (const int v : values) {
            low.push_back(static_cast<uint8_t>(v & 0xFF));
            high.push_back(static_cast<uint8_t>(v >> 8));
        }
        fake.QueueReads(0x53, low);
        fake.QueueReads(0x52, high);
    }
    // The packets after the warm-up, up to the offset's write.
    std::vector<TPacket> SamplePackets() const {
        const auto all = Packets();
        const auto firstDrive = std::find(all.begin(), all.end(), FirstDrive);
        const auto write =
            std::find_if(all.begin(), all.end(), [](const TPacket& p) { return p[0] == 0x42; });
        return {firstDrive, write};
    }
};

// S1 = t1 + t2 + t3, S2 = u1 + u2 + u3, d = (951 - (S2 - S1)) / 3 and s = d x 18 / 10 + 88, both
// toward zero, s = 160 above d = 40 and -51 below d = -77; the byte is s / 2 toward zero.
TEST_F(CrMeasurement, OffsetWrittenFollowsTheSamples) {
    struct TCase {
        std::array<int, 3> t;
        std::array<int, 3> u;
        int d;
        int s;
        int b;
    };
    const TCase cases[] = {
        {{300, 300, 300}, {600, 600, 600}, 17, 118, 0x3B},
        {{274, 274, 274}, {870, 870, 870}, -279, -51, 0xE7},
        {{502, 502, 502}, {546, 546, 546}, 273, 160, 0x50},
        {{386, 386, 386}, {678, 678, 678}, 25, 133, 0x42},  // the factory's loads
        {{290, 300, 295}, {600, 605, 610}, 7, 100, 0x32},
        {{300, 300, 300}, {600, 600, 598}, 17, 118, 0x3B},  // 53 / 3
        {{300, 300, 300}, {634, 635, 635}, -17, 58, 0x1D},  // -53 / 3, then -306 / 10
        {{300, 300, 300}, {577, 577, 577}, 40, 160, 0x50},
        {{300, 300, 300}, {576, 576, 576}, 41, 160, 0x50},
        {{300, 300, 300}, {573, 573, 573}, 44, 160, 0x50},
        {{300, 300, 300}, {694, 694, 694}, -77, -50, 0xE7},
        {{300, 300, 300}, {695, 695, 695}, -78, -51, 0xE7},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t[0] << " " << c.u[0] << " d " << c.d);
        ResetFake();
        Samples({c.t[0], c.t[1], c.t[2], c.u[0], c.u[1], c.u[2]});
        TPHeatProtect::TResults r;
        ASSERT_EQ(w.heatProtect.MeasureDispersion(r), ResultOk);
        EXPECT_EQ(r.t, c.t);
        EXPECT_EQ(r.u, c.u);
        EXPECT_EQ(r.d, c.d);
        EXPECT_EQ(r.s, c.s);
        EXPECT_EQ(r.b & 0xFF, c.b);
        const auto packets = Packets();
        ASSERT_GE(packets.size(), 6u);
        // The offset into EEPROM and into the firmware, the carriage home, the closing.
        EXPECT_EQ(std::vector<TPacket>(packets.end() - 6, packets.end()),
                  (std::vector<TPacket>{{0x42, 0x56, c.b},
                                        {0x4C, 0x56, c.b},
                                        {0x81},
                                        C4(20, 1, 2),
                                        C5(19, 1, 200),
                                        C4(20, 0, 2)}));
    }
}

TEST_F(CrMeasurement, EachSeriesTakesBothEndsOfItsRangeAndMeasuresOnceMoreJustOutside) {
    struct TCase {
        int series;  // 1 first, 2 second
        int value;   // of the series' first sample
        bool accepted;
    };
    const TCase cases[] = {
        {1, 274, true}, {1, 502, true}, {1, 273, false}, {1, 503, false}, {1, 0, false},
        {2, 546, true}, {2, 870, true}, {2, 545, false}, {2, 871, false}, {2, 0xFFFF, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "series " << c.series << " value " << c.value);
        ResetFake();
        std::vector<int> samples = {300, 300, 300, 600, 600, 600};
        const auto at = samples.begin() + (c.series == 1 ? 0 : 3);
        if (c.accepted) {
            *at = c.value;
        } else {
            samples.insert(at, c.value);  // then a good value when measured again
        }
        Samples(samples);
        TPHeatProtect::TResults r;
        ASSERT_EQ(w.heatProtect.MeasureDispersion(r), ResultOk);
        EXPECT_EQ(c.series == 1 ? r.t[0] : r.u[0], c.accepted ? c.value : c.series * 300);

        // A sample out of range: the carriage to rest, then the same drive again.
        std::vector<TPacket> expected;
        for (int k = 0; k < 6; ++k) {
            const TPacket& drive = k < 3 ? FirstDrive : SecondDrive;
            if (!c.accepted && k == (c.series == 1 ? 0 : 3)) {
                expected.insert(expected.end(), {drive, Rest});
            }
            expected.insert(expected.end(), {drive, Rest});
        }
        EXPECT_EQ(SamplePackets(), expected);
    }
}

TEST_F(CrMeasurement, SampleOutOfRangeTwiceStopsWithAveTiAndWritesNoOffset) {
    struct TCase {
        std::vector<int> samples;
        TPacket lastDrive;
        int drives;  // measuring drives sent
    };
    const TCase cases[] = {
        {{273, 273}, FirstDrive, 2},
        {{503, 100}, FirstDrive, 2},
        {{300, 300, 300, 545, 871}, SecondDrive, 5},
        {{300, 300, 503, 273}, FirstDrive, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples.back());
        ResetFake();
        Samples(c.samples);
        TPHeatProtect::TResults r;
        EXPECT_EQ(w.heatProtect.MeasureDispersion(r), ResultHeatProtectInput);
        EXPECT_EQ(w.heatProtect.GetErrorKind(), 1);
        const auto packets = Packets();
        // Nothing after the second measurement of the same sample.
        EXPECT_EQ(packets.back(), c.lastDrive);
        EXPECT_EQ(std::count(packets.begin(), packets.end(), FirstDrive) +
                      std::count(packets.begin(), packets.end(), SecondDrive),
                  c.drives);
        EXPECT_FALSE(std::any_of(packets.begin(), packets.end(),
                                 [](const TPacket& p) { return p[0] == 0x42 || p[0] == 0x4C; }));
        EXPECT_TRUE(fake.CallsOf(TFakeOp::WriteEeprom).empty());
    }
}

TEST_F(CrMeasurement, OnceMoreIsCountedForEachSampleOnItsOwn) {
    // Every sample is measured again once, and each time the second value is good.
    Samples({273, 300, 503, 300, 0, 300, 545, 600, 871, 600, 1, 600});
    TPHeatProtect::TResults r;
    ASSERT_EQ(w.heatProtect.MeasureDispersion(r), ResultOk);
    EXPECT_EQ(r.t, (std::array<int32_t, 3>{300, 300, 300}));
    EXPECT_EQ(r.u, (std::array<int32_t, 3>{600, 600, 600}));
    EXPECT_EQ(r.b, 0x3B);
}

TEST_F(CrMeasurement, HandlerHandsOnTheOutOfRangeCodeWithItsKind) {
    fe.checked = {"ReplaceCRMainShaftCheckBox", "ReplaceCRMotorCheckBox"};
    Samples({300, 273, 273});
    EXPECT_EQ(TMaintenanceHandlers(fe, w).CRHeatProtectOffsetOKBtnClick(), ResultHeatProtectInput);
    ASSERT_EQ(fe.handled.size(), 1u);
    EXPECT_EQ(fe.handled[0].code, ResultHeatProtectInput);
    EXPECT_EQ(fe.handled[0].kind, 1);
    EXPECT_TRUE(fake.CallsOf(TFakeOp::WriteEeprom).empty());
}

// The measurement's 40 s (30 s warm-up, three samples of 2 s and three of 1.5 s) count up beside
// the measurement's busy text, at least once a second through the warm-up, the text left as it is.
TEST_F(CrMeasurement, TimeGoneCountsUpToTheExpectedTimeBesideTheRunningText) {
    fe.checked = {"ReplaceCRMainShaftCheckBox", "ReplaceCRMotorCheckBox"};
    Samples({300, 300, 300, 600, 600, 600});
    ASSERT_EQ(TMaintenanceHandlers(fe, w).CRHeatProtectOffsetOKBtnClick(), ResultOk);
    const std::string running = "Now, CR motor drive dispersion measurement sequence is running.";
    ASSERT_GE(fe.progress.size(), 36u);
    EXPECT_EQ(fe.progress.front().done, 0);
    int64_t last = -1;
    int duringWarmUp = 0;
    for (const auto& call : fe.progress) {
        EXPECT_EQ(call.unit, TProgressUnit::Milliseconds);
        EXPECT_EQ(call.total, 40500);
        EXPECT_EQ(call.statusText, running);
        EXPECT_GT(call.done, last);
        EXPECT_LE(call.done - last, 2000) << "a second without a sign of life";
        duringWarmUp += call.done > 0 && call.done <= 30000 ? 1 : 0;
        last = call.done;
    }
    EXPECT_GE(duringWarmUp, 30);
    EXPECT_GE(last, 40500);
    EXPECT_EQ(fe.statusText,
              "A value for the CR motor drive dispersion has successfully registered.");
}

// Each difference t1 - t2, t1 - t3, t2 - t3 and the same of u within -10..10; the offset is
// written whether the samples pass or not.
TEST_F(CrMeasurement, SpreadOfTenPassesAndElevenShowsTheBox) {
    struct TCase {
        std::vector<int> samples;
        bool tooWide;
    };
    const TCase cases[] = {
        {{300, 310, 305, 600, 600, 600}, false},  // t1 - t2 = -10
        {{310, 300, 300, 600, 600, 600}, false},  // t1 - t2 = 10, t1 - t3 = 10
        {{300, 300, 300, 600, 595, 590}, false},  // u1 - u3 = 10
        {{300, 311, 305, 600, 600, 600}, true},   // t1 - t2 = -11
        {{305, 300, 311, 600, 600, 600}, true},   // t2 - t3 = -11
        {{311, 305, 300, 600, 600, 600}, true},   // t1 - t3 = 11
        {{300, 300, 300, 611, 600, 601}, true},   // u1 - u2 = 11
        {{300, 300, 300, 600, 600, 611}, true},   // u1 - u3 = -11
        {{300, 300, 300, 600, 611, 600}, true},   // u2 - u3 = 11
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.samples[0] << " " << c.samples[1] << " " << c.samples[2] << " / "
                     << c.samples[3] << " " << c.samples[4] << " " << c.samples[5]);
        ResetFake();
        fe.boxes.clear();
        Samples(c.samples);
        EXPECT_EQ(w.heatProtect.RegisterDispersion(), ResultOk);
        EXPECT_EQ(w.heatProtect.SpreadTooWide(), c.tooWide);
        if (c.tooWide) {
            ASSERT_EQ(fe.boxes.size(), 1u);
            EXPECT_EQ(fe.boxes[0].caption, "Error!");
            EXPECT_EQ(fe.boxes[0].text,
                      "CRばらつき実行時にエラーが発生しました。再度、実施してください。");
        } else {
            EXPECT_TRUE(fe.boxes.empty());
        }
        const auto packets = Packets();
        EXPECT_EQ(std::count_if(packets.begin(), packets.end(),
                                [](const TPacket& p) { return p[0] == 0x42 && p[1] == 0x56; }),
                  1);
    }
}

// After the warm-up the printer is asked until it says ready; a query that fails says so and
// takes the items away, and the asking goes on.
TEST_F(CrMeasurement, ReadyWaitGoesOnAfterAFailedQueryAndSaysSo) {
    fake.QueueStatus(TFakeLink::StatusBytes(2));
    fake.QueueStatus(TFakeLink::StatusBytes(2));
    fake.Script(TFakeOp::InquireStatus, {1, 0x1100, 1, 0x2000, 1});
    Samples({300, 300, 300, 600, 600, 600});
    TPHeatProtect::TResults r;
    ASSERT_EQ(w.heatProtect.MeasureDispersion(r), ResultOk);
    EXPECT_EQ(fake.CallsOf(TFakeOp::InquireStatus).size(), 5u);
    std::vector<std::string> errors;
    for (const auto& call : fe.statusCalls) {
        if (call.mode == StatusError) {
            errors.push_back(call.text);
        }
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Communication error occurred.",
                                                "Communication error occurred."}));
    EXPECT_EQ(fe.availability, (std::vector<int>{ItemsNoLink, ItemsNoLink}));
    // No sample is taken before the printer is ready.
    const auto calls = fake.Calls();
    const auto lastQuery = std::find_if(calls.rbegin(), calls.rend(), [](const TFakeCall& c) {
        return c.op == TFakeOp::InquireStatus;
    });
    const auto firstRead = std::find_if(
        calls.begin(), calls.end(), [](const TFakeCall& c) { return c.op == TFakeOp::ReadEeprom; });
    EXPECT_LT(lastQuery.base() - calls.begin(), firstRead - calls.begin());
}

// Whatever a command or a read fails with is handed on unchanged, and nothing follows it.
TEST_F(CrMeasurement, AFailedSendEndsTheMeasurementWithItsCode) {
    for (const uint16_t code : {0x1000, 0x1001, 0x1100, 0x2000}) {
        for (const int failAt : {1, 6, 7, 66, 67}) {  // preparation, warm-up, first drive
            SCOPED_TRACE(testing::Message() << std::hex << code << std::dec << " at " << failAt);
            fake.Reset();
            fake.SetClock(&clock);
            std::vector<uint16_t> results(static_cast<std::size_t>(failAt - 1), 1);
            results.push_back(code);
            fake.Script(TFakeOp::SendData, results);
            TPHeatProtect::TResults r;
            EXPECT_EQ(w.heatProtect.MeasureDispersion(r), static_cast<ResultCode>(code));
            EXPECT_EQ(fake.Sends().size(), static_cast<std::size_t>(failAt));
            EXPECT_TRUE(fake.CallsOf(TFakeOp::ReadEeprom).empty());
        }
    }
}

}  // namespace
