// The adjustments against an in-process virtual printer whose mechanism is out of adjustment:
// the page printed shows the true value the way a technician reads it, the workflow writes
// what was read, and the next page comes out aligned. The pages are judged in the page model,
// never by asking the mechanism.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "console/handlers/TAdjustmentHandlers.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/support/TRoundTripFixture.h"
#include "tests/workflows/adjust/AdjustFixture.h"
#include "vprinter/TLinkObserver.h"
#include "vprinter/TPrinterExecution.h"

namespace {

constexpr int64_t Inch = PageUnitsPerInch;
// The A4 sheet's edges, page units from the left margin and the top of the page (these pages
// set no margin: 42/360 inch), and the standard place of the PW marks, 5 mm inside them.
constexpr int64_t LeftEdge = -42 * Inch / 360;
constexpr int64_t RightEdge = (2976 - 42) * Inch / 360;
constexpr int64_t TopEdge = -42 * Inch / 360;
constexpr int64_t BottomEdge = (4209 - 42) * Inch / 360;
constexpr int64_t Inset = (50 * Inch + 127) / 254;

// First inked dot of a line at or after a dot; -1 when none.
int FirstInked(const TPageBlock& block, int line, int from = 0) {
    for (int dot = from; dot < block.DotsPerLine(); ++dot) {
        if (block.DotCode(line, dot) != 0) {
            return dot;
        }
    }
    return -1;
}

// One test column of a Bi-D page as a technician reads it: the value printed left of the test
// mark, and whether the mark fills the gaps of the reference mark it was printed into.
struct TBidColumn {
    int value = 0;
    bool aligned = false;
};

std::vector<TBidColumn> BidColumns(const TPageModel& page) {
    constexpr int MarkLine = 44;  // inside both the reference and the test marks
    std::vector<TBidColumn> columns;
    const TPageBlock* reference = nullptr;
    for (const TPageBlock& b : page.Blocks()) {
        if (b.direction != TMechanism::ReturnDirection) {
            reference = &b;
            continue;
        }
        if (reference == nullptr) {
            ADD_FAILURE() << "a test pass before any reference pass";
            return columns;
        }
        const int64_t x = b.DotX(FirstInked(b, MarkLine));
        TBidColumn column;
        // Aligned: the test mark starts just where a run of the reference mark ends.
        for (int dot = 1; dot < reference->DotsPerLine(); ++dot) {
            column.aligned = column.aligned ||
                             (reference->DotX(dot) == x && reference->DotCode(MarkLine, dot) == 0 &&
                              reference->DotCode(MarkLine, dot - 1) != 0);
        }
        // The value: the number on the mark's print line that ends nearest left of it.
        int64_t nearest = INT64_MIN;
        const int64_t y = b.LineY(MarkLine);
        for (const TPageLabel& label : page.Labels()) {
            if (y < label.y || y >= label.y + TextLineSpacing) {
                continue;
            }
            std::size_t at = 0;
            while ((at = label.text.find_first_not_of(' ', at)) != std::string::npos) {
                const std::size_t end = label.text.find(' ', at);
                const std::size_t length =
                    (end == std::string::npos ? label.text.size() : end) - at;
                const int64_t endX = label.x + static_cast<int64_t>(at + length) * TextCharPitch;
                if (endX <= x && endX > nearest) {
                    nearest = endX;
                    column.value = std::stoi(label.text.substr(at, length));
                }
                at += length;
            }
        }
        EXPECT_NE(nearest, INT64_MIN) << "no value beside the test mark at " << x;
        columns.push_back(column);
    }
    return columns;
}

std::vector<int> AlignedValues(const std::vector<TBidColumn>& columns) {
    std::vector<int> values;
    for (const TBidColumn& c : columns) {
        if (c.aligned) {
            values.push_back(c.value);
        }
    }
    return values;
}

// Makes the printer fail the data sends that follow the nth factory packet of one command it
// takes: a link failure in the middle of a page, right after that packet did its work.
class TFailAfterPacket : public TLinkObserver {
public:
    TFailAfterPacket(TVirtualPrinter& printer, uint8_t command, int nth, uint16_t sends)
        : printer_(printer), command_(command), nth_(nth), sends_(sends) {}
    void OnLinkEvent(const TLinkEvent& event) override {
        const std::vector<uint8_t>& p = event.request;
        if (event.type == static_cast<uint8_t>(TMsgType::Data) && p.size() > 7 && p[0] == 0x1B &&
            p[1] == 0x7C && p[7] == command_ && ++seen_ == nth_) {
            printer_.FailNext(static_cast<uint8_t>(TMsgType::Data), sends_, WireResultLinkError,
                              0x01);
        }
    }

private:
    TVirtualPrinter& printer_;
    uint8_t command_;
    int nth_;
    uint16_t sends_;
    int seen_ = 0;
};

class AdjustmentOnPrinter : public TRoundTripFixture<TAdjustFrontEnd> {
protected:
    // The true value of one adjustment, d away from the stored one.
    void Drift(uint8_t address, int truth) {
        TMechanism m = Printer().Mechanism();
        std::string error;
        ASSERT_TRUE(m.SetTrueValue(address, truth, error)) << error;
        Printer().SetMechanism(m);
    }
    TPageModel LastPage() {
        const std::vector<TPrintedPage> pages = Printer().Execution().Pages();
        EXPECT_FALSE(pages.empty());
        return pages.empty() ? TPageModel() : pages.back().page;
    }
    // The first dot page's line: its left end, page units from the left margin, which stands
    // 42/360 inch inside the paper edge: the line's place.
    int64_t FirstDotLineX() {
        EXPECT_EQ(h_.margins.LandMarginPrintBtnClick(), ResultOk) << fe_.statusText;
        const TPageModel page = LastPage();
        EXPECT_FALSE(page.Blocks().empty());
        if (page.Blocks().empty()) {
            return INT64_MIN;
        }
        const TPageBlock& line = page.Blocks().front();
        return line.DotX(FirstInked(line, 0));
    }
    // The top margin page's solid line: how far below the top of the page it lands.
    int64_t TopMarginLineY() {
        EXPECT_EQ(h_.margins.TopMarginPrintBtnClick(), ResultOk) << fe_.statusText;
        const TPageModel page = LastPage();
        EXPECT_FALSE(page.Blocks().empty());
        return page.Blocks().empty() ? INT64_MIN : page.Blocks().front().LineY(0);
    }

    TAdjustFrontEnd& fe_ = frontEnd_;
    TFixedPageTexts texts_;
    TPrintWorkflows prints_{fe_, modules_, clock_, texts_};
    TAdjustmentWorkflows w_{fe_, modules_, prints_};
    TAdjustmentHandlers h_{fe_, w_};
};

TEST_F(AdjustmentOnPrinter, FirstDotLineLandsByTheErrorAndTheValueReadOffItAlignsIt) {
    ASSERT_EQ(FirstDotLineX(), 0);  // the factory's printer: at its place
    // A board whose stored value is 25/1440 inch short of the carriage's truth: the line
    // stands too close to the left edge, and the higher value puts it right.
    const int stored = static_cast<int8_t>(Printer().Eeprom(0x59));
    Drift(0x59, stored + 25);
    const int64_t landed = FirstDotLineX();
    EXPECT_EQ(landed, -25 * Inch / 1440);

    const int read = stored - static_cast<int>(landed / TMechanism::FirstDotUnit);
    EXPECT_GT(read, stored);
    fe_.edits["LandMarginInputEdit"] = std::to_string(read);
    ASSERT_EQ(h_.margins.LandMarginInputBtnClick(), ResultOk);
    EXPECT_EQ(FirstDotLineX(), 0);
}

TEST_F(AdjustmentOnPrinter, TopMarginLineLandsByTheErrorAndTheValueReadOffItAlignsIt) {
    const int64_t place = TopMarginLineY();
    const int stored = static_cast<int8_t>(Printer().Eeprom(0x57));
    Drift(0x57, stored - 9);
    const int64_t landed = TopMarginLineY();
    EXPECT_EQ(landed - place, 9 * Inch / 720);  // too far from the top edge: a lower value

    const int read = stored - static_cast<int>((landed - place) / TMechanism::TopMarginUnit);
    fe_.edits["TopMarginInputEdit"] = std::to_string(read);
    ASSERT_EQ(h_.margins.TopMarginInputValueBtnClick(), ResultOk);
    EXPECT_EQ(TopMarginLineY(), place);
}

TEST_F(AdjustmentOnPrinter, HeadAngularPageLinesUpUnderTheTrueTiltAndItsValueStraightensThePrint) {
    // The factory board stores -3; this head is tilted by 3.
    ASSERT_EQ(Printer().Eeprom(0x75), 0xFD);
    Drift(0x75, 3);
    ASSERT_EQ(h_.HeadAngularPrintBtnClick(), ResultOk) << fe_.statusText;
    const TPageModel page = LastPage();

    // The passes by where their data came, each nozzle line where it landed.
    std::map<uint64_t, std::vector<const TPageBlock*>> passes;
    for (const TPageBlock& b : page.Blocks()) {
        passes[b.streamOffset].push_back(&b);
    }
    ASSERT_EQ(passes.size(), 3u + 15u);
    std::vector<std::vector<const TPageBlock*>> order;
    for (auto& [offset, parts] : passes) {
        order.push_back(parts);
    }
    // The x of a group's mark on one nozzle line of a pass.
    const auto markX = [](const std::vector<const TPageBlock*>& pass, int nozzle, int group) {
        int line = nozzle;
        for (const TPageBlock* part : pass) {
            if (line < part->lines) {
                return part->DotX(FirstInked(*part, line, (270 + 36 * group) * 4 - 8));
            }
            line -= part->lines;
        }
        return INT64_MIN;
    };
    // Where the last reference pass ends (its bottom nozzle) and each test block of the first
    // round begins (its top nozzle after the end dots' line) must meet.
    const std::vector<const TPageBlock*>& reference = order[2];
    const char* labels[] = {"NG", "-3", "0", "3", "NG"};
    std::vector<std::string> straight;
    for (int m = 0; m < 5; ++m) {
        if (markX(order[3 + m], 1, m) == markX(reference, 89, m)) {
            straight.push_back(labels[m]);
        }
    }
    ASSERT_EQ(straight, (std::vector<std::string>{"3"}));
    EXPECT_EQ(Printer().Eeprom(0x75), 0xFD);  // the page's 0 has been taken back out

    fe_.edits["HeadAngularInputEdit"] = straight.front();
    ASSERT_EQ(h_.HeadAngularInputBtnClick(), ResultOk);
    // With the tilt corrected every pass lands straight: the first dot line is one piece.
    ASSERT_EQ(h_.margins.LandMarginPrintBtnClick(), ResultOk);
    EXPECT_EQ(LastPage().Blocks().size(), 1u);
}

TEST_F(AdjustmentOnPrinter, PwSensorPageShowsTheTrueEdgesAsTheRowsFiveMillimetresIn) {
    Drift(0x70, 5);   // right
    Drift(0x72, -3);  // left
    Drift(0x71, 4);   // top
    Drift(0x73, -6);  // bottom
    ASSERT_EQ(h_.pwSensor.PWSensorPrintBtnClick(), ResultOk) << fe_.statusText;
    const TPageModel page = LastPage();
    // The mark passes: black, 29 bytes wide; in each group of four rows the first is printed
    // under the right edge's setting, the second under the left one's.
    std::vector<const TPageBlock*> marks;
    std::vector<const TPageBlock*> stairs;
    for (const TPageBlock& b : page.Blocks()) {
        if (b.color == 0 && b.width == 29) {
            marks.push_back(&b);
        } else if (b.color == 0 && b.width == 720 && b.lines == 58) {
            stairs.push_back(&b);
        }
    }
    ASSERT_EQ(marks.size(), 14u);
    std::vector<int> rightRows;
    std::vector<int> leftRows;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const TPageBlock& b = *marks[i];
        for (int j = 0; j < 4; ++j) {
            const int line = 1 + 22 * j + 10;  // the middle of row j's mark
            const int64_t x = b.DotX(FirstInked(b, line));
            const int v = static_cast<int>(i / 2) * 4 + j - 8;
            const bool right = i % 2 == 0;
            const int64_t fromEdge = right ? RightEdge - x : x - LeftEdge;
            if (fromEdge == Inset) {
                (right ? rightRows : leftRows).push_back(v);
            }
        }
    }
    EXPECT_EQ(rightRows, (std::vector<int>{5}));
    EXPECT_EQ(leftRows, (std::vector<int>{-3}));

    // The two staircases: step k on line 37 + k, labelled -10 + k by the scale under the upper
    // one and 10 - k by the scale over the lower one.
    ASSERT_EQ(stairs.size(), 2u);
    std::vector<int> topRows;
    std::vector<int> bottomRows;
    for (int k = 0; k <= 20; ++k) {
        for (std::size_t s = 0; s < 2; ++s) {
            const TPageBlock& b = *stairs[s];
            ASSERT_EQ(FirstInked(b, 37 + k), 4 * (34 * k + 1));
            const int64_t y = b.LineY(37 + k);
            if (s == 0 && y - TopEdge == Inset) {
                topRows.push_back(-10 + k);
            } else if (s == 1 && BottomEdge - y == Inset) {
                bottomRows.push_back(10 - k);
            }
        }
    }
    EXPECT_EQ(topRows, (std::vector<int>{4}));
    EXPECT_EQ(bottomRows, (std::vector<int>{-6}));

    // What was read goes in; the page cleared the bytes, so the values are entered afresh.
    fe_.edits["PWSensorHMXUEdit"] = std::to_string(rightRows.at(0));
    fe_.edits["PWSensorHMXDEdit"] = std::to_string(leftRows.at(0));
    fe_.edits["PWSensorHMYUEdit"] = std::to_string(topRows.at(0));
    fe_.edits["PWSensorHMYDEdit"] = std::to_string(bottomRows.at(0));
    fe_.checked = {"PWSensorHMXUCheckBox", "PWSensorHMXDCheckBox", "PWSensorHMYUCheckBox",
                   "PWSensorHMYDCheckBox"};
    ASSERT_EQ(h_.pwSensor.PWSensorInputBtnClick(), ResultOk);
    EXPECT_EQ(Printer().Eeprom(0x70), 20);
    EXPECT_EQ(Printer().Eeprom(0xD0), static_cast<uint8_t>(-12));
    EXPECT_EQ(Printer().Eeprom(0xCF), 24);
    EXPECT_EQ(Printer().Eeprom(0x73), static_cast<uint8_t>(-36));

    // The A4 normal page applies the stored values: its two PW dots now stand at their
    // standard places, 5 mm inside the right and the left edge, and its two marks lines 5 mm
    // below the top edge and above the bottom one.
    ASSERT_EQ(prints_.A4NormalPaperPrint(), ResultOk) << fe_.statusText;
    const TPageModel a4 = LastPage();
    std::vector<int64_t> fromEdges;
    std::vector<int64_t> marksLines;
    std::set<int64_t> barsX;
    for (const TPageBlock& b : a4.Blocks()) {
        if (b.width == 720 && b.lines == 90) {
            barsX.insert(b.x);  // a colour bar: a setting places one pass only, not these
        } else if (b.color == 0 && b.width == 28) {
            const int64_t x = b.DotX(FirstInked(b, 40));
            fromEdges.push_back(fromEdges.empty() ? RightEdge - x : x - LeftEdge);
        } else if (b.color == 0 && b.width == 727) {
            for (int line = 0; line < b.lines; ++line) {
                if (FirstInked(b, line) >= 0) {
                    const int64_t y = b.LineY(line);
                    marksLines.push_back(marksLines.empty() ? y - TopEdge : BottomEdge - y);
                }
            }
        }
    }
    EXPECT_EQ(fromEdges, (std::vector<int64_t>{Inset, Inset}));
    EXPECT_EQ(marksLines, (std::vector<int64_t>{Inset, Inset}));
    EXPECT_EQ(barsX, (std::set<int64_t>{0}));
}

TEST_F(AdjustmentOnPrinter, BidPageLinesUpTheTrueValuesColumnAndWritingItAlignsTheNextPage) {
    // An error that shows on row 1 (X-6 .. X+6 by 2) and one that shows on row 0, at
    // both platen gaps.
    struct Case {
        const char* item;
        bool typ;
        uint8_t address;
        int d;
    };
    for (const Case& c :
         std::vector<Case>{{"vsd2-black", true, 0x36, 4}, {"vsd1-color", false, 0xD5, -1}}) {
        SCOPED_TRACE(c.item);
        const TBidItemRow* row = nullptr;
        for (const TBidItemRow& r : TBidCatalogue::Rows()) {
            row = std::string(r.name) == c.item ? &r : row;
        }
        ASSERT_NE(row, nullptr);
        const int stored = static_cast<int8_t>(Printer().Eeprom(c.address));
        Drift(c.address, stored + c.d);
        fe_.checked = {row->printBox};
        ASSERT_EQ(h_.bid.BidPrintOKBtnClick(c.typ), ResultOk) << fe_.statusText;
        const std::vector<TBidColumn> columns = BidColumns(LastPage());
        ASSERT_EQ(columns.size(), 9u);  // X-1; X-6 .. X+6; X+1
        const std::vector<int> read = AlignedValues(columns);
        ASSERT_EQ(read, (std::vector<int>{stored + c.d}));

        fe_.edits[row->edit] = std::to_string(read.front());
        fe_.checked = {row->inputBox};
        ASSERT_EQ(h_.bid.BidInputOKBtnClick(c.typ), ResultOk) << fe_.statusText;
        EXPECT_EQ(static_cast<int8_t>(Printer().Eeprom(c.address)), read.front());

        // The next page lines up at X, the middle of row 1.
        fe_.checked = {row->printBox};
        ASSERT_EQ(h_.bid.BidPrintOKBtnClick(c.typ), ResultOk) << fe_.statusText;
        const std::vector<TBidColumn> next = BidColumns(LastPage());
        ASSERT_EQ(next.size(), 9u);
        EXPECT_TRUE(next[4].aligned);
        EXPECT_EQ(next[4].value, read.front());
        EXPECT_EQ(AlignedValues(next), (std::vector<int>{read.front()}));
    }
}

TEST_F(AdjustmentOnPrinter, PhotoQualityHeadAngularCheckShowsXBestWhenTheStoredValueIsTheTilt) {
    struct Case {
        int stored;
        int tilt;
        const char* best;
    };
    for (const Case& c : std::vector<Case>{{-3, -3, "X"},
                                           {0, 0, "X"},
                                           {3, 3, "X"},
                                           {-3, 0, "X+3"},
                                           {0, -3, "X-3"},
                                           {3, 0, "X-3"}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored, tilt " + std::to_string(c.tilt));
        Printer().SetEeprom(0x75, static_cast<uint8_t>(static_cast<int8_t>(c.stored)));
        Drift(0x75, c.tilt);
        ASSERT_EQ(prints_.A4PhotoQualityPrint(), ResultOk) << fe_.statusText;
        // The check's passes, 85 nozzle lines each, by where their data came: three of the
        // reference band, then three rounds of the columns X, X+3 and X-3.
        std::map<uint64_t, std::vector<const TPageBlock*>> passes;
        const TPageModel page = LastPage();
        for (const TPageBlock& b : page.Blocks()) {
            passes[b.streamOffset].push_back(&b);
        }
        std::vector<std::vector<const TPageBlock*>> check;
        for (auto& [offset, parts] : passes) {
            int lines = 0;
            for (const TPageBlock* part : parts) {
                lines += part->lines;
            }
            if (lines == 85) {
                check.push_back(parts);
            }
        }
        ASSERT_EQ(check.size(), 12u);
        const auto markX = [](const std::vector<const TPageBlock*>& pass, int nozzle, int byte) {
            for (const TPageBlock* part : pass) {
                if (nozzle < part->lines) {
                    return part->DotX(FirstInked(*part, nozzle, byte * 4 - 8));
                }
                nozzle -= part->lines;
            }
            return INT64_MIN;
        };
        // Each column's group pair against the same pair of the reference band: where the
        // band's bottom nozzle ends and the column's top nozzle begins.
        const char* labels[] = {"X", "X+3", "X-3"};
        const int pairs[] = {351, 459, 513};
        std::string best;
        int64_t smallest = INT64_MAX;
        for (int k = 0; k < 3; ++k) {
            const int64_t gap =
                std::llabs(markX(check[3 + k], 0, pairs[k]) - markX(check[2], 84, pairs[k]));
            if (gap < smallest) {
                smallest = gap;
                best = labels[k];
            }
        }
        EXPECT_EQ(best, c.best);
    }
}

// A job that sets a test value for its print, failing right after the first one: a Bi-D
// candidate (the second SetBidValue: the first sets the stored value for the reference), or the
// head angular page's 0 once it is written. The link fails once, or from then on (the
// write-back too). One printer each: a failed job leaves its unsent bytes in the job buffer.
struct TMendCase {
    const char* name;
    int job;  // 0 the Bi-D page, 1 the head angular page, 2 and 3 the A4 photo pages
    uint8_t command;
    int nth;
    uint8_t address;
    const char* mayHold;
    bool once;
};

class AdjustmentOnPrinterMend : public AdjustmentOnPrinter,
                                public ::testing::WithParamInterface<TMendCase> {
protected:
    ResultCode Print(int job) {
        switch (job) {
            case 0:
                fe_.checked = {TBidCatalogue::Rows()[0].printBox};
                return h_.bid.BidPrintOKBtnClick(true);
            case 1:
                return h_.HeadAngularPrintBtnClick();
            case 2:
                return prints_.A4PhotoQualityPrint();
            default:
                return prints_.A4PhotoPaperPrint();
        }
    }
};

TEST_P(AdjustmentOnPrinterMend, PatternJobFailingMidPageLeavesTheTechniciansValueInThePrinter) {
    const TMendCase& c = GetParam();
    const uint8_t technicians = Printer().Eeprom(c.address);
    Printer().SetObserver(
        std::make_shared<TFailAfterPacket>(Printer(), c.command, c.nth, c.once ? 1 : 1000));
    EXPECT_EQ(Print(c.job), ResultLinkError);
    Printer().SetObserver(nullptr);
    Printer().FailNext(static_cast<uint8_t>(TMsgType::Data), 0, 0, 0);
    clock_.Advance(60 * 1000);  // the printer works through all it took
    const bool mayHold = fe_.statusText.find(c.mayHold) != std::string::npos;
    if (c.once) {
        EXPECT_EQ(Printer().Eeprom(c.address), technicians);
        EXPECT_FALSE(mayHold) << fe_.statusText;
    } else {
        // What the status area says is so: the test value is still in the printer.
        EXPECT_NE(Printer().Eeprom(c.address), technicians);
        EXPECT_TRUE(mayHold) << fe_.statusText;
    }
}

constexpr uint8_t SetBidValueCommand = 0x00;
constexpr uint8_t FinishCommand = 0x50;
constexpr const char* BidTyp =
    "The printer may now hold a test value for Bi-D VSD1 Black Typ: write 5 again.";
constexpr const char* BidPg =
    "The printer may now hold a test value for Bi-D VSD1 Black PG-: write 2 again.";
constexpr const char* Angular = "The printer may now hold head angular 0: write -3 again.";

INSTANTIATE_TEST_SUITE_P(
    Jobs, AdjustmentOnPrinterMend,
    ::testing::Values(TMendCase{"BidPageOnce", 0, SetBidValueCommand, 2, 0x34, BidTyp, true},
                      TMendCase{"BidPageOn", 0, SetBidValueCommand, 2, 0x34, BidTyp, false},
                      TMendCase{"HeadAngularOnce", 1, FinishCommand, 1, 0x75, Angular, true},
                      TMendCase{"HeadAngularOn", 1, FinishCommand, 1, 0x75, Angular, false},
                      TMendCase{"PhotoQualityOnce", 2, SetBidValueCommand, 2, 0x34, BidTyp, true},
                      TMendCase{"PhotoQualityOn", 2, SetBidValueCommand, 2, 0x34, BidTyp, false},
                      TMendCase{"PhotoPaperOnce", 3, SetBidValueCommand, 2, 0xD4, BidPg, true},
                      TMendCase{"PhotoPaperOn", 3, SetBidValueCommand, 2, 0xD4, BidPg, false}),
    [](const ::testing::TestParamInfo<TMendCase>& info) { return info.param.name; });

}  // namespace
