// The PW sensor, first dot and top margin values at both ends of their ranges and one beyond,
// entered through the panels' Input and read back through Read, in the main window (offscreen)
// against an in-process virtual printer.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <memory>
#include <string>
#include <vector>

#include "console/panels/TAdjustmentPanelWiring.h"
#include "tests/support/TPanelWindowFixture.h"

namespace {

// Click works the panel's own button, Text, Label and Gauge read back what the window then shows,
// and Printer() gives the bytes the printer holds. Widgets are found by object name, so renaming
// one in the window breaks these tests.
class PositionInput : public TWiredPanelFixture<TAdjustmentPanelWiring> {
protected:
    std::string Text(const char* edit) { return Find<QLineEdit>(edit)->text().toStdString(); }
    std::string Label(const char* label) { return Find<QLabel>(label)->text().toStdString(); }
    int Gauge(const char* gauge) { return Find<QProgressBar>(gauge)->value(); }
};

// A refusal has to leave printer and summary as they were, so the EEPROM byte is set to 11 hex and
// the summary to "kept" before the click. No accepted case writes 11, which tells an untouched
// byte from a written one. The refusals cover one step past either end, text that is no number
// and, for the first dot, an empty edit.
TEST_F(PositionInput, FirstDotAndTopMarginTakeTheirRangeEndsAndRefuseOneBeyond) {
    struct TCase {
        bool firstDot;
        const char* text;
        // An int rather than a byte, so that -1 as the mark of a refusal stays apart from FF, or
        // 255, which is what the legal text -1 is written as.
        int byte;  // written; -1: refused
    };
    const TCase cases[] = {
        {true, "127", 0x7F},  {true, "-128", 0x80},  {true, "0", 0x00},   {true, "-1", 0xFF},
        {true, "128", -1},    {true, "-129", -1},    {true, "abc", -1},   {true, "", -1},
        {false, "127", 0x7F}, {false, "-128", 0x80}, {false, "-6", 0xFA}, {false, "128", -1},
        {false, "-129", -1},  {false, "1x", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.firstDot ? "first dot " : "top margin ") << c.text);
        const uint8_t address = c.firstDot ? 0x59 : 0x57;
        Printer().SetEeprom(address, 0x11);
        Find<QLabel>(c.firstDot ? "ShowFirstDotPnl" : "ShowTopMarginPnl")->setText("kept");
        Find<QLineEdit>(c.firstDot ? "LandMarginInputEdit" : "TopMarginInputEdit")->setText(c.text);
        Click(c.firstDot ? "LandMarginInputBtn" : "TopMarginInputValueBtn");
        const std::string summary = Label(c.firstDot ? "ShowFirstDotPnl" : "ShowTopMarginPnl");
        if (c.byte < 0) {
            EXPECT_EQ(Printer().Eeprom(address), 0x11);
            EXPECT_EQ(Status(), c.firstDot ? "A range of input value is -56 to 56."
                                           : "A range of input value is -128 to 127.");
            EXPECT_EQ(summary, "kept");
        } else {
            EXPECT_EQ(Printer().Eeprom(address), c.byte);
            EXPECT_EQ(Status(), c.firstDot
                                    ? "The first dot adjustment value has been written properly."
                                    : "The top margin adjustment value has been written properly.");
            EXPECT_EQ(summary, c.text);
        }
    }
}

// One signed byte drives the edit, both gauges and the length. The end bytes 7F and 80 fill one
// gauge and empty the other; 7E and 81, one step inside, must already show 99 and 1. A step is
// worth 0.01764 mm for the first dot and 0.03528 mm for the top margin, so 126 gives 2.2226 and
// -127 gives -4.4806.
TEST_F(PositionInput, FirstDotAndTopMarginReadTheirEndBytesOntoTheBar) {
    struct TCase {
        bool firstDot;
        uint8_t byte;
        const char* shown;
        int less;  // left or top gauge
        const char* millimetres;
    };
    const TCase cases[] = {
        {true, 0x7F, "127", 100, "2.2403 mm"},  {true, 0x80, "-128", 0, "-2.2579 mm"},
        {true, 0x7E, "126", 99, "2.2226 mm"},   {true, 0x04, "4", 51, "0.0706 mm"},
        {false, 0x7F, "127", 100, "4.4806 mm"}, {false, 0x80, "-128", 0, "-4.5158 mm"},
        {false, 0xFA, "-6", 48, "-0.2117 mm"},  {false, 0x81, "-127", 1, "-4.4806 mm"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.firstDot ? "first dot " : "top margin ") << c.shown);
        Printer().SetEeprom(c.firstDot ? 0x59 : 0x57, c.byte);
        Click(c.firstDot ? "LandMarginCheckBtn" : "TopMarginCheckValueBtn");
        EXPECT_EQ(Text(c.firstDot ? "LandMarginInputEdit" : "TopMarginInputEdit"), c.shown);
        EXPECT_EQ(Gauge(c.firstDot ? "LeftMarginGauge" : "TopMarginGauge"), c.less);
        EXPECT_EQ(Gauge(c.firstDot ? "RightMarginGauge" : "BottomMarginGauge"), 100 - c.less);
        EXPECT_EQ(Label(c.firstDot ? "LandMarginInputRealValuePnl" : "TopMarginInputRealValuePnl"),
                  c.millimetres);
        EXPECT_EQ(Status(), c.firstDot ? "The first dot adjustment value has been read properly."
                                       : "The top margin adjustment value has been read properly.");
    }
}

// Right and left -8..19 as value x 4, top and bottom -10..10 as value x 6, each to its primary
// address and its copy.
TEST_F(PositionInput, PwEdgesTakeTheirRangeEndsAndRefuseOneBeyond) {
    // Ties the widgets of one edge to its two EEPROM addresses. The cases below point at the four
    // local objects, so several cases share an edge without repeating its names.
    struct TEdge {
        const char* edit;
        const char* box;
        const char* summary;
        uint8_t primary;
        uint8_t copy;
        const char* message;
    };
    const TEdge right = {"PWSensorHMXUEdit",
                         "PWSensorHMXUCheckBox",
                         "ShowPWHMXUPnl",
                         0x70,
                         0xCE,
                         "A range of input value is -8 to 19."};
    const TEdge left = {"PWSensorHMXDEdit",
                        "PWSensorHMXDCheckBox",
                        "ShowPWHMXDPnl",
                        0x72,
                        0xD0,
                        "A range of input value is -8 to 19."};
    const TEdge top = {"PWSensorHMYUEdit",
                       "PWSensorHMYUCheckBox",
                       "ShowPWHMYUPnl",
                       0x71,
                       0xCF,
                       "A range of input value is -10 to 10."};
    const TEdge bottom = {"PWSensorHMYDEdit",
                          "PWSensorHMYDCheckBox",
                          "ShowPWHMYDPnl",
                          0x73,
                          0xD1,
                          "A range of input value is -10 to 10."};
    struct TCase {
        const TEdge* edge;
        const char* text;
        int byte;  // -1: refused
    };
    // The bytes are the scaled values in two's complement: 19 times 4 is 76 or 4C, -1 times 4 is
    // -4 or FC, and -10 times 6 is -60 or C4. 260 would be 4 if it were cut to a byte before the
    // range check, and would then pass.
    const TCase cases[] = {
        {&right, "19", 0x4C},  {&right, "-8", 0xE0},   {&right, "20", -1},  {&right, "-9", -1},
        {&right, "260", -1},   {&right, "abc", -1},    {&left, "19", 0x4C}, {&left, "-8", 0xE0},
        {&left, "20", -1},     {&left, "-9", -1},      {&left, "-1", 0xFC}, {&top, "10", 0x3C},
        {&top, "-10", 0xC4},   {&top, "11", -1},       {&top, "-11", -1},   {&top, "0", 0x00},
        {&bottom, "10", 0x3C}, {&bottom, "-10", 0xC4}, {&bottom, "11", -1}, {&bottom, "-11", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edge->edit << " " << c.text);
        // The window and the printer live on through the loop, so the four edges are put back, not
        // just the one under test. Texts, summaries and bytes are reset here; the check boxes are
        // not.
        for (const TEdge* e : {&right, &left, &top, &bottom}) {
            Find<QLineEdit>(e->edit)->setText("");
            Find<QLabel>(e->summary)->setText("kept");
            Printer().SetEeprom(e->primary, 0x11);
            Printer().SetEeprom(e->copy, 0x11);
        }
        Find<QLineEdit>(c.edge->edit)->setText(c.text);
        Find<QCheckBox>(c.edge->box)->setChecked(true);
        Click("PWSensorInputBtn");
        // A refused value must leave the marker 11 in both places and a legal one must reach both,
        // so a write that misses the copy fails here.
        const uint8_t expected = c.byte < 0 ? 0x11 : static_cast<uint8_t>(c.byte);
        EXPECT_EQ(Printer().Eeprom(c.edge->primary), expected);
        EXPECT_EQ(Printer().Eeprom(c.edge->copy), expected);
        if (c.byte < 0) {
            EXPECT_EQ(Status(), c.edge->message);
            EXPECT_EQ(Label(c.edge->summary), "kept");
        } else {
            EXPECT_EQ(Status(), "The PW sensor adjustment value has been written properly.");
            EXPECT_EQ(Label(c.edge->summary), c.text);
        }
    }
}

// The primary byte, signed, over 4 (right, left) or 6 (top, bottom), toward zero.
TEST_F(PositionInput, PwReadDividesEveryByteTowardZero) {
    struct TCase {
        uint8_t byte;
        const char* byFour;
        const char* bySix;
    };
    const TCase cases[] = {
        {0x80, "-32", "-21"}, {0x7F, "31", "21"}, {0xFD, "0", "0"},   {0xFA, "-1", "-1"},
        {0xF9, "-1", "-1"},   {0x05, "1", "0"},   {0x3C, "15", "10"}, {0xC4, "-15", "-10"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.byte));
        // The same byte goes to the four primary addresses, so a single read tests both divisors.
        // The copies are left alone, since the values shown come from the primary bytes.
        for (const uint8_t address : {0x70, 0x71, 0x72, 0x73}) {
            Printer().SetEeprom(address, c.byte);
        }
        Click("PWSensorCheckBtn");
        EXPECT_EQ(Text("PWSensorHMXUEdit"), c.byFour);
        EXPECT_EQ(Text("PWSensorHMXDEdit"), c.byFour);
        EXPECT_EQ(Text("PWSensorHMYUEdit"), c.bySix);
        EXPECT_EQ(Text("PWSensorHMYDEdit"), c.bySix);
        EXPECT_EQ(Status(), "The PW sensor adjustment value has been read properly.");
    }
}

}  // namespace
