// The ranges docs/virtual-printer.md gives the printer's mechanism values, carriage loads and
// ink levels, at both ends and one beyond: through the model, and through the state file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/TManualClock.h"
#include "vprinter/TCarriageLoad.h"
#include "vprinter/TMechanism.h"
#include "vprinter/TPrinterStateFile.h"
#include "vprinter/TVirtualPrinter.h"

namespace {

// The Bi-D values' addresses are given as a block (0x32-0x39, 0xD4-0xD9), the others one each.
struct TRange {
    const char* name;
    // Both ends are included; they are equal where the value has a single address.
    uint8_t first;
    uint8_t last;
    // These are true values, not stored bytes: a pw-right of 19, for example, is stored times 4,
    // as 76.
    int min;
    int max;
};

const TRange MechanismRanges[] = {
    {"first-dot", 0x59, 0x59, -128, 127},
    {"top-margin", 0x57, 0x57, -128, 127},
    {"pw-right", 0x70, 0x70, -8, 19},
    {"pw-left", 0x72, 0x72, -8, 19},
    {"pw-top", 0x71, 0x71, -10, 10},
    {"pw-bottom", 0x73, 0x73, -10, 10},
    {"bid-typ-vsd1-black", 0x32, 0x39, -35, 35},
    {"bid-typ-eco-color", 0x32, 0x39, -35, 35},
    {"bid-pg-vsd1-black", 0xD4, 0xD9, -35, 35},
    {"bid-pg-vsd3-color", 0xD4, 0xD9, -35, 35},
};

TEST(DocumentedRanges, MechanismTakesEachValuesEndsAndRefusesOneBeyond) {
    for (const TRange& r : MechanismRanges) {
        SCOPED_TRACE(r.name);
        // Find gives null for an unknown name, and the row is read right after, so the test has to
        // stop here.
        const TMechanism::TValue* row = TMechanism::Find(r.name);
        ASSERT_NE(row, nullptr);
        const uint8_t address = row->address;
        EXPECT_GE(address, r.first);
        EXPECT_LE(address, r.last);
        // A new mechanism for each row, so no value carries over from the row before.
        TMechanism mechanism;
        std::string error;
        // The maximum must come last, because the refusals below expect to find it still in place.
        for (const int v : {r.min, r.max}) {
            EXPECT_TRUE(mechanism.SetTrueValue(address, v, error)) << v << ": " << error;
            EXPECT_EQ(mechanism.TrueValue(address), v);
        }
        // The values are passed as int, so 128 for first-dot must be refused before it is
        // narrowed; in a signed byte it would turn into -128.
        for (const int v : {r.min - 1, r.max + 1}) {
            // Cleared each time, so every refusal has to write its own text.
            error.clear();
            EXPECT_FALSE(mechanism.SetTrueValue(address, v, error)) << v;
            EXPECT_FALSE(error.empty()) << v;
            EXPECT_EQ(mechanism.TrueValue(address), r.max) << v;  // unchanged
        }
    }
}

TEST(DocumentedRanges, HeadTiltIsMinusThreeZeroOrThree) {
    TMechanism mechanism;
    std::string error;
    // 3 comes last and is the value the refusals below must leave behind.
    for (const int v : {-3, 0, 3}) {
        EXPECT_TRUE(mechanism.SetTrueValue(0x75, v, error)) << v << ": " << error;
        EXPECT_EQ(mechanism.TrueValue(0x75), v);
    }
    // -1, 1 and 2 lie between the ends and are refused too: the tilt is one of three values, not a
    // range.
    for (const int v : {-4, -1, 1, 2, 4}) {
        EXPECT_FALSE(mechanism.SetTrueValue(0x75, v, error)) << v;
        EXPECT_EQ(mechanism.TrueValue(0x75), 3) << v;
    }
    // An address the mechanism does not model.
    EXPECT_FALSE(mechanism.SetTrueValue(0x56, 0, error));
}

TEST(DocumentedRanges, CarriageLoadsKeepWithinWhatAMeasurementAccepts) {
    struct TCase {
        int series;
        int value;
        bool taken;
    };
    const TCase cases[] = {
        {1, 274, true}, {1, 502, true}, {1, 273, false}, {1, 503, false},
        {2, 546, true}, {2, 870, true}, {2, 545, false}, {2, 871, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " " << c.value);
        TCarriageLoad load;
        std::string error;
        EXPECT_EQ(load.Set(c.series, c.value, error), c.taken) << error;
        const int now = c.series == 1 ? load.First() : load.Second();
        // A refused value leaves a new load at its defaults, 386 for the first series and 678 for
        // the second.
        EXPECT_EQ(now, c.taken ? c.value : (c.series == 1 ? 386 : 678));
    }
}

TEST(DocumentedRanges, InkLevelsAreKeptWithinZeroToOneHundred) {
    TManualClock clock;
    TVirtualPrinter printer(TPrinterModel::T500, clock);
    // Levels out of range are pulled to the nearest end, not refused: -1 becomes 0, and 101 and
    // 32767 become 100. The state file below is stricter and rejects an ink level of 101.
    printer.SetInkLevels({-1, 0, 100, 101, 50, 32767});
    EXPECT_EQ(printer.InkLevels(), (TInkLevels{0, 0, 100, 100, 50, 100}));
}

// A state file with one line changed: taken, or kept aside as damaged.
TEST(DocumentedRanges, StateFileTakesTheEndsOfEachRangeAndRefusesOneBeyond) {
    TManualClock clock;
    TVirtualPrinter printer(TPrinterModel::T500, clock);
    const std::string text = TPrinterStateFile::Format(printer.Snapshot());
    // Swaps one whole line of a good file. The leading line break in the search ties the key to
    // the start of a line, so it cannot match inside another one. In "a\nink 1\nb" the break is at
    // 1 and the line ends at 7; the text up to 2 and from 7 on is kept, with both line breaks.
    auto withLine = [&](const std::string& key, const std::string& line) {
        const std::size_t at = text.find("\n" + key + " ");
        EXPECT_NE(at, std::string::npos) << key;
        const std::size_t end = text.find('\n', at + 1);
        return text.substr(0, at + 1) + line + text.substr(end);
    };
    struct TCase {
        const char* key;
        const char* line;
        bool taken;
    };
    // Each refused line has a single value out of bounds, so that value must be the cause; 678 and
    // 386 beside the bad loads are the defaults. Mechanism entries are a hexadecimal address and a
    // decimal value, and it takes two good lines to reach both ends of 0x59.
    const TCase cases[] = {
        {"ink", "ink 0 0 0 0 0 0", true},
        {"ink", "ink 100 100 100 100 100 100", true},
        {"ink", "ink 101 100 100 100 100 100", false},
        {"ink", "ink 100 100 100 100 100 -1", false},
        {"cr-load", "cr-load 274 546", true},
        {"cr-load", "cr-load 502 870", true},
        {"cr-load", "cr-load 273 678", false},
        {"cr-load", "cr-load 386 871", false},
        {"mechanism", "mechanism 59:127 57:-128 70:19 71:-10 D9:35", true},
        {"mechanism", "mechanism 59:-128 72:-8 73:10 32:-35", true},
        {"mechanism", "mechanism 70:20", false},
        {"mechanism", "mechanism 71:-11", false},
        {"mechanism", "mechanism 32:36", false},
        {"mechanism", "mechanism 59:128", false},
        {"mechanism", "mechanism 75:1", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.line);
        TPrinterSnapshot snapshot;
        std::string error;
        EXPECT_EQ(
            TPrinterStateFile::Parse(withLine(c.key, c.line), TPrinterModel::T500, snapshot, error),
            c.taken)
            << error;
    }
}

}  // namespace
