// The printer's mechanism: a return pass lands off by its Bi-D error, so the Bi-D page's
// column that lines up is the true value; the state file and the control keep and move it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/EepromMap.h"
#include "patterns/TPBid.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/vprinter/execution/RoundTripFixture.h"
#include "vprinter/TMechanism.h"
#include "vprinter/TPrinterStateFile.h"
#include "vprinter/protocol/TControlProtocol.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageRenderer.h"

namespace {

// One test pass of the page and the reference cell it is printed against.
struct TPassOnPage {
    int candidate = 0;
    int64_t offset = 0;  // test mark minus where it would fill the reference gaps, page units
    TPageRect cell;      // the mark cell's middle line, page model coordinates
};

// First inked dot of a line at or after a dot.
int FirstInked(const TPageBlock& block, int line, int from) {
    for (int dot = from; dot < block.DotsPerLine(); ++dot) {
        if (block.DotCode(line, dot) != 0) {
            return dot;
        }
    }
    return -1;
}

// Column brightness along the middle row of a cell, red + green + blue.
std::vector<int> Profile(const TRenderedPage& image, const TPageRect& cell) {
    std::vector<int> profile;
    const int64_t py = image.PixelY(cell.y);
    for (int64_t px = image.PixelX(cell.x); px < image.PixelX(cell.x + cell.width); ++px) {
        const TRgb c = image.image.At(static_cast<int>(px), static_cast<int>(py));
        profile.push_back(c.r + c.g + c.b);
    }
    return profile;
}

// An aligned test mark continues the reference mark's dot grid, so the row repeats every
// dot; a misaligned one breaks the repeat at each run boundary.
int64_t BreaksInRepeat(const std::vector<int>& profile, int pixelsPerDot) {
    int64_t sum = 0;
    for (size_t i = 0; i + pixelsPerDot < profile.size(); ++i) {
        sum += std::abs(profile[i] - profile[i + pixelsPerDot]);
    }
    return sum;
}

class MechanismBidPage : public ExecutionRoundTrip {
protected:
    // The Bi-D page of one item, the true value at its address d from the stored one. Returns
    // its nine test passes in print order, each against its reference cell.
    std::vector<TPassOnPage> PrintItem(uint8_t address, int stored, int d) {
        Printer().SetEeprom(address, static_cast<uint8_t>(static_cast<int8_t>(stored)));
        TMechanism mechanism = Printer().Mechanism();
        std::string error;
        EXPECT_TRUE(mechanism.SetTrueValue(address, stored + d, error)) << error;
        Printer().SetMechanism(mechanism);

        const bool typ = address < 0x80;
        uint8_t flags[8] = {};
        for (const uint8_t kind : {TBidCatalogue::DotKindVsd1, TBidCatalogue::DotKindVsd2,
                                   TBidCatalogue::DotKindVsd3, TBidCatalogue::DotKindEco}) {
            for (const bool black : {true, false}) {
                if (Eeprom::BidAddress(kind, black, typ) == address) {
                    flags[(kind - TBidCatalogue::DotKindVsd1) * 2 + (black ? 0 : 1)] = 1;
                }
            }
        }
        EXPECT_EQ(modules_.remote.RemoteModeBlock(typ ? 2 : 3), ResultOk);
        EXPECT_EQ(modules_.raster.FlushSend(), ResultOk);
        Execution().ClearRecords();
        EXPECT_EQ(bid_.BidPatternPrint(typ ? TPBid::KindTyp : TPBid::KindPg, flags[0], flags[1],
                                       flags[2], flags[3], flags[4], flags[5], flags[6], flags[7]),
                  ResultOk);
        EXPECT_EQ(Printer().Eeprom(address), static_cast<uint8_t>(static_cast<int8_t>(stored)));
        const std::vector<TPrintedPage> pages = Execution().Pages();
        EXPECT_EQ(pages.size(), 1u);
        if (pages.empty()) {
            return {};
        }
        page_ = pages.back().page;

        // Each pass follows the candidate set before it: one SetBidValue per raster block.
        std::vector<int> candidates;
        for (const TFactoryCommand& c : Execution().FactoryCommands()) {
            if (c.kind == TFactoryCommandKind::SetBidValue) {
                candidates.push_back(static_cast<int8_t>(c.args[2]));
            }
        }
        const auto& blocks = page_.Blocks();
        EXPECT_EQ(blocks.size(), 12u);
        EXPECT_EQ(candidates.size(), 13u);
        if (blocks.size() != 12u || candidates.size() != 13u) {
            return {};
        }
        constexpr int MarkLine = 44;  // inside both the reference and the test marks
        std::vector<TPassOnPage> passes;
        // Rows: reference block 0, 2, 10 with tests 1; 3 to 9; 11.
        const std::vector<std::pair<size_t, std::vector<size_t>>> rows = {
            {0, {1}}, {2, {3, 4, 5, 6, 7, 8, 9}}, {10, {11}}};
        for (const auto& [ref, tests] : rows) {
            const TPageBlock& reference = blocks[ref];
            std::vector<int> cellStarts;
            for (int dot = FirstInked(reference, MarkLine, 0); dot >= 0;
                 dot = FirstInked(reference, MarkLine, dot + 80)) {
                cellStarts.push_back(dot);
            }
            EXPECT_EQ(cellStarts.size(), tests.size());
            for (const size_t t : tests) {
                const TPageBlock& test = blocks[t];
                EXPECT_EQ(test.direction, TMechanism::ReturnDirection);
                const int64_t mark = test.DotX(FirstInked(test, MarkLine, 0));
                // The nearest cell: one run (16 dots) into it is where the test mark belongs.
                TPassOnPage pass;
                pass.candidate = candidates[t];
                pass.offset = INT64_MAX;
                for (const int start : cellStarts) {
                    const int64_t offset = mark - reference.DotX(start + 16);
                    if (std::llabs(offset) < std::llabs(pass.offset)) {
                        pass.offset = offset;
                        pass.cell = {reference.DotX(start), TPageDots::CenterY(reference, MarkLine),
                                     80 * reference.dotPitch, reference.dotPitch};
                    }
                }
                passes.push_back(pass);
            }
        }
        return passes;
    }

    TPBid bid_{modules_.raster, modules_.factory, modules_.statusWait};
    TPageModel page_;
};

struct TBidCase {
    uint8_t address;
    int stored;
    int d;         // true minus stored
    bool linesUp;  // whether one of the nine test passes shows the true value
};

TEST_F(MechanismBidPage, TheColumnOfTheTrueValueLinesUpAndEveryOtherIsOffByItsError) {
    const TBidCase cases[] = {
        {0x36, 3, 0, true},      // as from the factory: the stored value's column
        {0x36, 3, 4, true},      // Typ VSD2 black
        {0x35, -2, -6, true},    // Typ VSD1 colour, the leftmost column
        {0x32, 0, 1, true},      // Typ ECO black: row 2 (X+1)
        {0xD9, 5, -1, true},     // PG- VSD3 colour: row 0, the narrow gap's value
        {0xD4, -30, -5, false},  // PG- VSD1 black near the range's end: print again
    };
    for (const TBidCase& c : cases) {
        SCOPED_TRACE(TMechanism::AddressName(c.address) + " d " + std::to_string(c.d));
        const std::vector<TPassOnPage> passes = PrintItem(c.address, c.stored, c.d);
        ASSERT_EQ(passes.size(), 9u);
        const int truth = c.stored + c.d;
        std::vector<int> aligned;
        for (const TPassOnPage& p : passes) {
            EXPECT_EQ(p.offset, (p.candidate - truth) * TMechanism::BidUnit) << p.candidate;
            if (p.offset == 0) {
                aligned.push_back(p.candidate);
            }
        }
        EXPECT_EQ(aligned, c.linesUp ? std::vector<int>{truth} : std::vector<int>{});
    }
}

TEST_F(MechanismBidPage, TheDrawnRowShowsTheTrueValuesColumnAsTheOneWithoutSeams) {
    // Typ VSD2 black stored 3, true 7: of X-6 .. X+6 the column X+4 lines up.
    const std::vector<TPassOnPage> passes = PrintItem(0x36, 3, 4);
    ASSERT_EQ(passes.size(), 9u);
    // Row 1's test passes print right to left: X+6 under the rightmost cell.
    TPageRect row = passes[7].cell;
    row.width = passes[1].cell.x + passes[1].cell.width - row.x;
    TRenderedPage image;
    std::string error;
    constexpr int Dpi = 2880;  // one Bi-D unit a pixel
    ASSERT_TRUE(TPageRenderer::RenderCrop(page_, row, Dpi, image, error)) << error;
    const int pixelsPerDot = static_cast<int>(80 / image.UnitsPerPixel());
    int best = -1;
    int64_t bestBreaks = INT64_MAX;
    int64_t secondBreaks = INT64_MAX;
    for (size_t i = 1; i <= 7; ++i) {
        const int64_t breaks = BreaksInRepeat(Profile(image, passes[i].cell), pixelsPerDot);
        if (breaks < bestBreaks) {
            secondBreaks = bestBreaks;
            bestBreaks = breaks;
            best = passes[i].candidate;
        } else {
            secondBreaks = std::min(secondBreaks, breaks);
        }
    }
    EXPECT_EQ(best, 7);
    EXPECT_EQ(bestBreaks, 0);
    EXPECT_GT(secondBreaks, 0);
}

// ---- the mechanism kept and moved ----

TEST(Mechanism, NewPrinterAndFactoryResetKeepTheirOwnMechanism) {
    TManualClock clock;
    TVirtualPrinter printer(TPrinterModel::T510, clock);
    EXPECT_TRUE(printer.Mechanism().Matches(printer.EepromImage()));
    printer.SetMechanism(TMechanism::Drifted(printer.EepromImage(), 7));
    const TMechanism drifted = printer.Mechanism();
    EXPECT_FALSE(drifted.Matches(printer.EepromImage()));
    for (const TMechanism::TValue& v : TMechanism::Values()) {
        const int stored = TMechanism::StoredValue(printer.EepromImage(), v);
        const int truth = drifted.TrueValue(v.address);
        EXPECT_LE(std::abs(truth - stored), v.drift) << v.name;
        EXPECT_GE(truth, v.min) << v.name;
        EXPECT_LE(truth, v.max) << v.name;
    }
    EXPECT_EQ(TMechanism::Drifted(printer.EepromImage(), 7), drifted);
    // New data on the old head and carriage: still needs adjusting.
    printer.FactoryReset();
    EXPECT_EQ(printer.Mechanism(), drifted);
}

TEST(Mechanism, ControlDriftsSetsShowsAndMatches) {
    TManualClock clock;
    TVirtualPrinter printer(TPrinterModel::T500, clock);
    auto control = [&](std::vector<uint8_t> payload) {
        return TControlProtocol(printer).Handle(static_cast<uint8_t>(TMsgType::Mechanism), payload);
    };
    TLinkAnswer a = control({TVirtualPrinter::MechanismDrift, 42, 0, 0, 0});
    ASSERT_FALSE(a.badPayload);
    EXPECT_EQ(printer.Mechanism(), TMechanism::Drifted(printer.EepromImage(), 42));
    EXPECT_NE(std::string(a.data.begin(), a.data.end()).find("seed 42"), std::string::npos);

    a = control({TVirtualPrinter::MechanismSet, 0x37, static_cast<uint8_t>(-12)});
    ASSERT_FALSE(a.badPayload);
    EXPECT_EQ(printer.Mechanism().TrueValue(0x37), -12);
    const std::string shown = std::string(a.data.begin(), a.data.end());
    EXPECT_NE(shown.find("\nbid-typ-vsd2-color stored=2 true=-12\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.rfind("head-angular stored=-3 true=", 0), 0u) << shown;

    a = control({TVirtualPrinter::MechanismMatch});
    ASSERT_FALSE(a.badPayload);
    EXPECT_TRUE(printer.Mechanism().Matches(printer.EepromImage()));

    // Refused, and nothing moved: an address it does not model, a value out of range, junk.
    for (const std::vector<uint8_t>& bad :
         std::vector<std::vector<uint8_t>>{{TVirtualPrinter::MechanismSet, 0x75, 1},
                                           {TVirtualPrinter::MechanismSet, 0x34, 36},
                                           {TVirtualPrinter::MechanismDrift, 1},
                                           {9},
                                           {}}) {
        EXPECT_TRUE(control(bad).badPayload);
    }
    EXPECT_TRUE(printer.Mechanism().Matches(printer.EepromImage()));
}

TEST(Mechanism, StateFileKeepsTheTrueValuesAndAnOldFileLoadsAligned) {
    TManualClock clock;
    TVirtualPrinter printer(TPrinterModel::T500, clock);
    TMechanism m = printer.Mechanism();
    std::string error;
    ASSERT_TRUE(m.SetTrueValue(0xD8, -33, error));
    ASSERT_TRUE(m.SetTrueValue(0x32, 35, error));
    ASSERT_TRUE(m.SetTrueValue(0x59, -40, error));  // first dot
    printer.SetMechanism(m);

    const std::string text = TPrinterStateFile::Format(printer.Snapshot());
    TPrinterSnapshot loaded;
    ASSERT_TRUE(TPrinterStateFile::Parse(text, TPrinterModel::T500, loaded, error)) << error;
    ASSERT_TRUE(loaded.mechanism.has_value());
    EXPECT_EQ(*loaded.mechanism, m);

    // Version 1 had no mechanism: the true values are the stored ones.
    std::string old = text;
    old.replace(old.find("state 3"), 7, "state 1");
    old.erase(old.find("mechanism"), old.find("end\n") - old.find("mechanism"));
    ASSERT_TRUE(TPrinterStateFile::Parse(old, TPrinterModel::T500, loaded, error)) << error;
    EXPECT_FALSE(loaded.mechanism.has_value());
    printer.Restore(loaded);
    EXPECT_TRUE(printer.Mechanism().Matches(printer.EepromImage()));

    // A damaged mechanism line names its line and what is wrong with it.
    const std::pair<std::string, std::string> damaged[] = {
        {"D8:-33", "D8:-36"}, {"D8:-33", "75:1"}, {"D8:-33", "D8"}, {"D8:-33", "32:35"}};
    for (const auto& [from, to] : damaged) {
        std::string bad = text;
        bad.replace(bad.find(from), from.size(), to);
        EXPECT_FALSE(TPrinterStateFile::Parse(bad, TPrinterModel::T500, loaded, error)) << to;
        EXPECT_EQ(error.rfind("line 25: ", 0), 0u) << error;
    }
    // Left out, an address keeps its stored value as the true one.
    std::string partial = text;
    partial.replace(partial.find(" D8:-33"), 7, "");
    ASSERT_TRUE(TPrinterStateFile::Parse(partial, TPrinterModel::T500, loaded, error)) << error;
    EXPECT_EQ(loaded.mechanism->TrueValue(0xD8), static_cast<int8_t>(loaded.eeprom[0xD8]));
    EXPECT_EQ(loaded.mechanism->TrueValue(0x32), 35);

    // Version 2 modelled the Bi-D values only: the others take their stored values.
    std::string version2 = text;
    version2.replace(version2.find("state 3"), 7, "state 2");
    for (const char* pair : {" 57:", " 59:", " 70:", " 71:", " 72:", " 73:", " 75:"}) {
        const size_t at = version2.find(pair);
        ASSERT_NE(at, std::string::npos) << pair;
        version2.erase(at, version2.find_first_of(" \n", at + 1) - at);
    }
    ASSERT_TRUE(TPrinterStateFile::Parse(version2, TPrinterModel::T500, loaded, error)) << error;
    EXPECT_EQ(loaded.mechanism->TrueValue(0xD8), -33);
    EXPECT_EQ(loaded.mechanism->TrueValue(0x59), static_cast<int8_t>(loaded.eeprom[0x59]));
}

}  // namespace
