// The head and position adjustment workflows over the recording fake: what goes to the printer,
// in which order, and what the window shows.

#include <string>
#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TErrorKindTable.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "commands/TPRemoteComm.h"
#include "tests/workflows/adjust/AdjustFixture.h"

namespace {

// Command bytes of the factory packets, as FactorySends() reports them and as byte 7 of a packet
// starting 1B 7C carries them. In the write tests Finish closes the head angular, PW sensor and
// position writes; a Bi-D write goes out without one.
constexpr int SetBidValue = 0x00;
constexpr int SetHeadAngular = 0x05;
constexpr int SetLandMargin = 0x06;
constexpr int SetEepromByte = 0x42;
constexpr int Finish = 0x50;

using Row = TBidItemRow;
// A misspelt name throws, which GoogleTest reports as a failure of the running test, instead of
// letting a check go on with some other row. The reference returned points into the catalogue's
// rows, so they must outlive the call.
const Row& BidRow(const char* name) {
    for (const Row& row : TBidCatalogue::Rows()) {
        if (std::string(row.name) == name) {
            return row;
        }
    }
    throw std::logic_error(name);
}

class AdjustmentWorkflows : public AdjustFixture {
protected:
    // Checks one Bi-D input row with a text, the other rows unchecked.
    void EnterBid(const char* name, const std::string& text) {
        // Text and check mark are added to what the window already holds, so two calls enter two
        // rows. A loop that wants one row per case has to clear fe.checked first.
        fe.edits[BidRow(name).edit] = text;
        fe.checked.insert(BidRow(name).inputBox);
    }
};

// The argument bytes are selector, colour, then the value with its low byte first. -35 is FFDD in
// 16 bits, so DD FF goes out; 35 gives 23 00. The selector depends on row and page: VSD1 on Typ is
// 01, VSD2 on PG- is 12. Colour is 01 for the black rows and 02 for the colour ones.
TEST_F(AdjustmentWorkflows, BidWriteSendsSelectorColourAndTheValueAsSigned16Bits) {
    struct Case {
        const char* row;
        bool typ;
        const char* text;
        std::vector<int> args;
    };
    const std::vector<Case> cases = {
        {"vsd1-black", true, "-35", {0x01, 0x01, 0xDD, 0xFF}},
        {"vsd1-black", true, "35", {0x01, 0x01, 0x23, 0x00}},
        {"vsd2-color", false, "0", {0x12, 0x02, 0x00, 0x00}},
        {"vsd3-color", true, "-1", {0x03, 0x02, 0xFF, 0xFF}},
        {"eco-black", true, "7", {0x00, 0x01, 0x07, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.text);
        // The fake and the window live on through the loop. A row still checked from the case
        // before would be sent again and break the comparison with one packet.
        fake.Reset();
        fe.checked.clear();
        fe.summary.clear();
        EnterBid(c.row, c.text);
        ASSERT_EQ(h.bid.BidInputOKBtnClick(c.typ), ResultOk);
        EXPECT_EQ(FactorySends(), (std::vector<TFactorySend>{{SetBidValue, c.args}}));
        const Row& row = BidRow(c.row);
        EXPECT_EQ(fe.summary[c.typ ? row.summaryTyp : row.summaryPg], c.text);
        EXPECT_EQ(fe.statusText, "The Bi-D adjustment value has been written properly.");
    }
}

// -35 and 35 are accepted in the write test, so 36 and -36 pin both ends of the range. Empty text
// and text that is a number just in part, such as 1x, are refused the same way. The kind names the
// row: VSD1 Black is 1, and a colour row lies five above its black one, as ECO with 5 and 10.
TEST_F(AdjustmentWorkflows, BidValueOutsideItsRangeIsRefusedWithItsRowsMessage) {
    struct Case {
        const char* row;
        const char* text;
        int kind;
    };
    for (const Case& c : std::vector<Case>{{"vsd1-black", "36", 1},
                                           {"vsd1-black", "abc", 1},
                                           {"eco-black", "-36", 5},
                                           {"vsd2-color", "", 7},
                                           {"eco-color", "1x", 10}}) {
        SCOPED_TRACE(std::string(c.row) + " '" + c.text + "'");
        fake.Reset();
        fe.handled.clear();
        fe.checked.clear();
        EnterBid(c.row, c.text);
        EXPECT_EQ(h.bid.BidInputOKBtnClick(true), ResultBidInput);
        ExpectHandled(ResultBidInput, c.kind);
        EXPECT_TRUE(fake.Sends().empty());
        const TErrorKindRow* message = TErrorKindTable::Find(ResultBidInput, c.kind);
        ASSERT_NE(message, nullptr);
        EXPECT_STREQ(message->focus, BidRow(c.row).edit);
    }
    EXPECT_TRUE(fe.summary.empty());
}

// Rows are checked and sent one after the other, not validated as a whole first. The 10 for VSD1
// Black therefore reaches the printer before the 50 in VSD2 Black stops the run, and the summary
// stays empty although one value has been written.
TEST_F(AdjustmentWorkflows, TypInputWritesUpToTheFirstBadValueAndLeavesTheSummary) {
    EnterBid("vsd1-black", "10");
    EnterBid("vsd2-black", "50");
    EXPECT_EQ(h.bid.BidInputOKBtnClick(true), ResultBidInput);
    EXPECT_EQ(FactorySends(), (std::vector<TFactorySend>{{SetBidValue, {0x01, 0x01, 10, 0x00}}}));
    ExpectHandled(ResultBidInput, 2);
    EXPECT_STREQ(TErrorKindTable::Find(ResultBidInput, 2)->error, "VSD2 Black value is wrong.");
    EXPECT_TRUE(fe.summary.empty());
}

TEST_F(AdjustmentWorkflows, NothingCheckedAsksForAnItem) {
    // PG- counts only the six VSD boxes.
    fe.checked.insert(BidRow("eco-black").inputBox);
    EXPECT_EQ(h.bid.BidInputOKBtnClick(false), ResultOk);
    EXPECT_EQ(fe.statusText, "Please select item.");
    EXPECT_TRUE(fake.Sends().empty());
}

// Choosing the page reads its values at once. The edits start as 9 with their boxes checked, so
// that an emptied edit or a removed check mark is a visible change.
TEST_F(AdjustmentWorkflows, PgInputPageReadsSixValuesAndLeavesTheEcoRowEmptyAndDisabled) {
    for (int a = 0xD4; a <= 0xD9; ++a) {
        // Counts from -3 at D4 up to 2 at D9. The cast stores -3 as FD, and the read has to turn
        // that back into a signed number.
        fake.eeprom[a] = static_cast<uint8_t>(a - 0xD4 - 3);
    }
    for (const Row& row : TBidCatalogue::Rows()) {
        fe.edits[row.edit] = "9";
        fe.checked.insert(row.inputBox);
    }
    ASSERT_EQ(h.bid.PGSelectInputRadioGrpClick(false), ResultOk);
    EXPECT_EQ(ReadAddresses(), (std::vector<int>{0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9}));
    const std::vector<std::string> expected = {"-3", "-2", "-1", "0", "1", "2", "", ""};
    for (std::size_t i = 0; i < TBidCatalogue::Rows().size(); ++i) {
        EXPECT_EQ(fe.EditText(TBidCatalogue::Rows()[i].edit), expected[i]) << i;
    }
    EXPECT_TRUE(fe.checked.empty());
    for (const char* control :
         {"BidECOBkInputCheckBox", "BidECOBkInputEdit", "BidECOBkInputUpDown",
          "BidECOCLInputCheckBox", "BidECOCLInputEdit", "BidECOCLInputUpDown"}) {
        EXPECT_FALSE(fe.enabled.at(control)) << control;
    }
    EXPECT_EQ(fe.statusText, "The Bi-D adjustment value has been read properly.");

    ASSERT_EQ(h.bid.PGSelectInputRadioGrpClick(true), ResultOk);
    EXPECT_TRUE(fe.enabled.at("BidECOCLInputEdit"));
    // The fake was not reset, so the count runs on: six reads for PG-, then eight for Typ, which
    // has the two ECO rows as well.
    EXPECT_EQ(ReadAddresses().size(), 6u + 8u);
}

TEST_F(AdjustmentWorkflows, FailedBidReadLeavesEveryEditEmpty) {
    fe.edits[BidRow("vsd1-black").edit] = "4";
    // The script answers successive reads: 1 is success, 1000 hex a failure. Two values have
    // arrived when the third read breaks, and they must not be shown, because a half-filled page
    // could be taken for what the printer holds. The 4 typed earlier has to go as well.
    fake.Script(TFakeOp::ReadEeprom, {1, 1, 0x1000});
    EXPECT_EQ(h.bid.BidInputCheckBtnClick(true), ResultPortError);
    for (const Row& row : TBidCatalogue::Rows()) {
        EXPECT_EQ(fe.EditText(row.edit), "") << row.name;
    }
    ExpectHandled(ResultPortError, INT_MIN);
}

// PG- does not count the ECO boxes, but the print path reports that after its opening block has
// gone to the printer. Input sends nothing in the same state.
TEST_F(AdjustmentWorkflows, PgPrintWithOnlyEcoItemsSendsItsBlockThenAsksForAnItem) {
    fe.checked = {BidRow("eco-black").printBox, BidRow("eco-color").printBox};
    EXPECT_EQ(h.bid.BidPrintOKBtnClick(false), ResultOk);
    EXPECT_EQ(fe.statusText, "Please select item.");
    // Copied before the reset, since the expected bytes are then produced through the same fake.
    // The real remote and raster modules build them, so the test does not depend on the block's
    // byte layout.
    const std::vector<uint8_t> sent = fake.SentBytes();

    fake.Reset();
    ASSERT_EQ(modules.remote.RemoteModeBlock(3), ResultOk);
    ASSERT_EQ(modules.raster.FlushSend(), ResultOk);
    EXPECT_EQ(sent, fake.SentBytes());
}

// The byte at 75 is signed: FD reads as -3 and 80 as -128. Reading shows what is stored, even 5 or
// -128, which Input then refuses, so the edit can hold a value that cannot be written back.
TEST_F(AdjustmentWorkflows, HeadAngularReadsSignedAndInputRefusesWhatIsOutOfRange) {
    struct Case {
        uint8_t stored;
        const char* read;
        bool writable;
    };
    for (const Case& c : std::vector<Case>{
             {0xFD, "-3", true}, {0x03, "3", true}, {0x05, "5", false}, {0x80, "-128", false}}) {
        SCOPED_TRACE(c.read);
        fake.Reset();
        fe.handled.clear();
        fe.summary.clear();
        fake.eeprom[0x75] = c.stored;
        ASSERT_EQ(h.HeadAngularReadBtnClick(), ResultOk);
        EXPECT_EQ(fe.EditText("HeadAngularInputEdit"), c.read);
        fake.Reset();
        if (c.writable) {
            ASSERT_EQ(h.HeadAngularInputBtnClick(), ResultOk);
            EXPECT_EQ(FactorySends(),
                      (std::vector<TFactorySend>{{SetHeadAngular, {c.stored}}, {Finish, {}}}));
            EXPECT_EQ(fe.summary["ShowHeadAngularAdjustValuePnl"], c.read);
        } else {
            EXPECT_EQ(h.HeadAngularInputBtnClick(), ResultHeadAngularInput);
            ExpectHandled(ResultHeadAngularInput, 1);
            EXPECT_TRUE(fake.Sends().empty());
            EXPECT_TRUE(fe.summary.empty());
        }
    }
}

// An empty edit counts as a wrong value and not as 0, so no angle is written that nobody entered.
TEST_F(AdjustmentWorkflows, HeadAngularInputWithTheEditEmptiedByChoosingTheItemSendsNothing) {
    fe.edits["HeadAngularInputEdit"] = "";
    EXPECT_EQ(h.HeadAngularInputBtnClick(), ResultHeadAngularInput);
    EXPECT_TRUE(fake.Sends().empty());
    EXPECT_STREQ(TErrorKindTable::Find(ResultHeadAngularInput, 1)->focus, "HeadAngularInputEdit");
}

// Right and left are scaled by 4, top and bottom by 6, and sent as signed bytes: 19 gives 76 or
// 4C, -8 gives -32 or E0, -10 gives -60 or C4, 10 gives 60 or 3C. An edge goes to its primary
// address, then to its copy. Bottom goes before top, unlike the order of the catalogue and of the
// read, and one Finish closes the eight writes.
TEST_F(AdjustmentWorkflows, PwValuesGoScaledToBothAddressesInTheWriteOrder) {
    const auto& edges = TPwEdgeCatalogue::Rows();
    const std::vector<std::string> values = {"19", "-8", "-10", "10"};  // right, left, top, bottom
    for (std::size_t i = 0; i < edges.size(); ++i) {
        fe.edits[edges[i].edit] = values[i];
        fe.checked.insert(edges[i].box);
    }
    ASSERT_EQ(h.pwSensor.PWSensorInputBtnClick(), ResultOk);
    EXPECT_EQ(FactorySends(), (std::vector<TFactorySend>{{SetEepromByte, {0x70, 0x4C}},
                                                         {SetEepromByte, {0xCE, 0x4C}},
                                                         {SetEepromByte, {0x72, 0xE0}},
                                                         {SetEepromByte, {0xD0, 0xE0}},
                                                         {SetEepromByte, {0x73, 0x3C}},
                                                         {SetEepromByte, {0xD1, 0x3C}},
                                                         {SetEepromByte, {0x71, 0xC4}},
                                                         {SetEepromByte, {0xCF, 0xC4}},
                                                         {Finish, {}}}));
    for (std::size_t i = 0; i < edges.size(); ++i) {
        EXPECT_EQ(fe.summary[edges[i].summary], values[i]);
    }
}

// A refused edge stops the run, but what was written before it stays. 260 tests the conversion:
// cut to a byte it would be 4, inside the range, so the limits must be applied to the full number.
// The kind is the edge's index plus one, and the same index finds its catalogue row.
TEST_F(AdjustmentWorkflows, PwValueOutOfRangeStopsWithTheEdgesMessageAfterTheEdgesBefore) {
    struct Case {
        int edge;
        const char* text;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{TPPWAdjust::Right, "20", "-8 to 19."},
                                           {TPPWAdjust::Right, "260", "-8 to 19."},
                                           {TPPWAdjust::Left, "-9", "-8 to 19."},
                                           {TPPWAdjust::Top, "abc", "-10 to 10."},
                                           {TPPWAdjust::Bottom, "11", "-10 to 10."}}) {
        SCOPED_TRACE(c.text);
        fake.Reset();
        fe.handled.clear();
        fe.checked.clear();
        // Right goes first: with another edge refused, a good Right value has been written.
        const auto& edge = TPwEdgeCatalogue::Rows()[static_cast<std::size_t>(c.edge)];
        if (c.edge != TPPWAdjust::Right) {
            fe.edits["PWSensorHMXUEdit"] = "1";
            fe.checked.insert("PWSensorHMXUCheckBox");
        }
        fe.edits[edge.edit] = c.text;
        fe.checked.insert(edge.box);
        EXPECT_EQ(h.pwSensor.PWSensorInputBtnClick(), ResultPwSensorInput);
        ExpectHandled(ResultPwSensorInput, c.edge + 1);
        // The two packets are Right's primary address and its copy. No Finish follows them once
        // another edge has been refused.
        EXPECT_EQ(FactorySends().size(), c.edge == TPPWAdjust::Right ? 0u : 2u);
        const TErrorKindRow* row = TErrorKindTable::Find(ResultPwSensorInput, int16_t(c.edge + 1));
        EXPECT_EQ(std::string(row->error), std::string("A range of input value is ") + c.message);
        EXPECT_STREQ(row->focus, edge.edit);
    }
}

// Division drops the fraction: -2 over 4 or 6 shows 0, and -7 over 6 shows -1. A right shift would
// turn -2 into -1, so it cannot replace the division. The second case takes the bytes of the write
// test back to their values. The copies are not read.
TEST_F(AdjustmentWorkflows, PwReadDividesThePrimaryByteTowardZero) {
    struct Case {
        uint8_t right, left, top, bottom;
        std::vector<std::string> read;
    };
    for (const Case& c : std::vector<Case>{{0xFE, 0x07, 0xFE, 0xF9, {"0", "1", "0", "-1"}},
                                           {0x4C, 0xE0, 0xC4, 0x3C, {"19", "-8", "-10", "10"}}}) {
        fake.Reset();
        fake.eeprom[0x70] = c.right;
        fake.eeprom[0x72] = c.left;
        fake.eeprom[0x71] = c.top;
        fake.eeprom[0x73] = c.bottom;
        fe.checked.insert("PWSensorHMXUCheckBox");
        ASSERT_EQ(h.pwSensor.PWSensorCheckBtnClick(), ResultOk);
        EXPECT_EQ(ReadAddresses(), (std::vector<int>{0x70, 0x72, 0x71, 0x73}));
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(fe.EditText(TPwEdgeCatalogue::Rows()[i].edit), c.read[i]) << i;
        }
        EXPECT_TRUE(fe.checked.empty());
    }
}

// A value is first held to -128..127, so 300 acts as 127. The expected gauges fit 50 + v * 50 /
// 127, or / 128 below zero, with the fraction dropped: 126 adds 49 and gives 99, -6 takes off 2
// and gives 48. The two gauges add up to 100. The lengths fit 0.01764 mm per step for the first
// dot and twice that for the top margin.
TEST_F(AdjustmentWorkflows, PositionBarsShowGaugesAndMillimetres) {
    struct Case {
        bool firstDot;
        int v;
        int shown;
        int less;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{true, 127, 127, 100, "2.2403 mm"},
                                           {true, -128, -128, 0, "-2.2579 mm"},
                                           {true, 126, 126, 99, "2.2226 mm"},
                                           {true, 4, 4, 51, "0.0706 mm"},
                                           {true, 300, 127, 100, "2.2403 mm"},
                                           {false, -6, -6, 48, "-0.2117 mm"},
                                           {false, -200, -128, 0, "-4.5158 mm"}}) {
        SCOPED_TRACE(c.v);
        const TMarginHandlers::TBar& bar =
            c.firstDot ? TMarginHandlers::FirstDot() : TMarginHandlers::TopMargin();
        c.firstDot ? h.margins.SetFirstDotPosition(c.v) : h.margins.SetTopMarginPosition(c.v);
        EXPECT_EQ(fe.EditText(bar.edit), std::to_string(c.shown));
        EXPECT_EQ(fe.gauges[bar.gaugeLess], c.less);
        EXPECT_EQ(fe.gauges[bar.gaugeMore], 100 - c.less);
        EXPECT_EQ(fe.labels[bar.millimetres], c.text);
    }
}

// A step is held at the end of the range: 125 goes to 127, not beyond. One step back from there
// gives 121, so the top margin moves by 6; the first dot moves by 4.
TEST_F(AdjustmentWorkflows, StepButtonsStepFromTheEditAndFromZeroWhenItIsEmpty) {
    fe.edits["TopMarginInputEdit"] = "125";
    h.margins.SteptoBottomBitBtnClick();
    EXPECT_EQ(fe.EditText("TopMarginInputEdit"), "127");
    h.margins.SteptoTopBitBtnClick();
    EXPECT_EQ(fe.EditText("TopMarginInputEdit"), "121");

    fe.edits["LandMarginInputEdit"] = "";
    h.margins.SteptoLeftBitBtnClick();
    EXPECT_EQ(fe.EditText("LandMarginInputEdit"), "-4");
    // Emptied again because the step to the left has put -4 there, and a step from -4 would end at
    // 0.
    fe.edits["LandMarginInputEdit"] = "";
    h.margins.SteptoRightBitBtnClick();
    EXPECT_EQ(fe.EditText("LandMarginInputEdit"), "4");
    h.margins.GotoLeftEdgeBitBtnClick();
    EXPECT_EQ(fe.EditText("LandMarginInputEdit"), "-128");
    h.margins.CenteringBitBtnClick();
    EXPECT_EQ(fe.gauges["LeftMarginGauge"], 50);
}

// The two values travel differently. The first dot has a command of its own with the signed byte
// as its argument, -128 as 80. The top margin is an EEPROM write of byte FA, or -6, to address 57.
TEST_F(AdjustmentWorkflows, FirstDotAndTopMarginWriteTheirByteAndFinish) {
    fe.edits["LandMarginInputEdit"] = "-128";
    ASSERT_EQ(h.margins.LandMarginInputBtnClick(), ResultOk);
    fe.edits["TopMarginInputEdit"] = "-6";
    ASSERT_EQ(h.margins.TopMarginInputValueBtnClick(), ResultOk);
    EXPECT_EQ(
        FactorySends(),
        (std::vector<TFactorySend>{
            {SetLandMargin, {0x80}}, {Finish, {}}, {SetEepromByte, {0x57, 0xFA}}, {Finish, {}}}));
    EXPECT_EQ(fe.summary["ShowFirstDotPnl"], "-128");
    EXPECT_EQ(fe.summary["ShowTopMarginPnl"], "-6");
    EXPECT_EQ(fe.statusText, "The top margin adjustment value has been written properly.");
}

// A failed read empties the edit, and Input refuses an empty edit before sending. Together they
// keep a number left from before the failure from being written to the printer.
TEST_F(AdjustmentWorkflows, InputAfterAFailedReadShowsTheRangeAndSendsNothing) {
    struct Case {
        bool firstDot;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{true, "A range of input value is -56 to 56."},
                                           {false, "A range of input value is -128 to 127."}}) {
        fake.Reset();
        fe.focus.clear();
        fake.Script(TFakeOp::ReadEeprom, {0x1000});
        const TMarginHandlers::TBar& bar =
            c.firstDot ? TMarginHandlers::FirstDot() : TMarginHandlers::TopMargin();
        EXPECT_EQ(c.firstDot ? h.margins.LandMarginCheckBtnClick()
                             : h.margins.TopMarginCheckValueBtnClick(),
                  ResultPortError);
        EXPECT_EQ(fe.EditText(bar.edit), "");
        EXPECT_EQ(c.firstDot ? h.margins.LandMarginInputBtnClick()
                             : h.margins.TopMarginInputValueBtnClick(),
                  TMarginWorkflow::InputRefused);
        EXPECT_EQ(fe.statusText, c.message);
        EXPECT_EQ(fe.focus, (std::vector<std::string>{bar.edit}));
        EXPECT_TRUE(fake.Sends().empty());
    }
}

TEST_F(AdjustmentWorkflows, FirstDotReadShowsTheSignedByteOnTheBar) {
    fake.eeprom[0x59] = 0x81;
    ASSERT_EQ(h.margins.LandMarginCheckBtnClick(), ResultOk);
    EXPECT_EQ(fe.EditText("LandMarginInputEdit"), "-127");
    EXPECT_EQ(fe.gauges["LeftMarginGauge"], 1);
    EXPECT_EQ(fe.statusText, "The first dot adjustment value has been read properly.");
}

// Printing sends trial values to the printer and writes the stored value back afterwards. A case
// runs its print three times: undisturbed, to find the packet with the first trial value; with the
// link lost from that packet on; and with that single packet lost. Just the second run may end in
// the warning.
TEST_F(AdjustmentWorkflows, FailedPrintWhoseWriteBackFailsSaysWhichValueThePrinterMayHold) {
    struct Case {
        const char* name;
        std::function<ResultCode()> print;
        int candidateCommand;
        const char* line;
    };
    fake.eeprom[0x34] = 3;
    fake.eeprom[0x75] = 0xFD;
    fe.checked = {BidRow("vsd1-black").printBox};
    const std::vector<Case> cases = {
        {"Bi-D", [this] { return h.bid.BidPrintOKBtnClick(true); }, SetBidValue,
         "The printer may now hold a test value for Bi-D VSD1 Black Typ: write 3 again."},
        {"head angular", [this] { return h.HeadAngularPrintBtnClick(); }, SetHeadAngular,
         "The printer may now hold head angular 0: write -3 again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where the first test value goes out: the second Bi-D packet (the first sets the
        // reference), the first head angular one.
        fake.Reset();
        fake.eeprom[0x34] = 3;
        fake.eeprom[0x75] = 0xFD;
        ASSERT_EQ(c.print(), ResultOk);
        // Counts through all sends, not just the factory packets, because the scripts below answer
        // the SendData calls one by one. A search that finds nothing ends at sends.size(), which
        // the assertion after the loop catches.
        std::size_t at = 0;
        int seen = 0;
        const auto sends = fake.Sends();
        for (; at < sends.size(); ++at) {
            // The size test comes first so that byte 7 exists. The counter stands last in the
            // condition, so it counts just the packets that carry the wanted command.
            if (sends[at].size() > 7 && sends[at][0] == 0x1B && sends[at][1] == 0x7C &&
                sends[at][7] == c.candidateCommand &&
                ++seen == (c.candidateCommand == SetBidValue ? 2 : 1)) {
                break;
            }
        }
        ASSERT_LT(at, sends.size());

        // The link goes at the test value and does not come back for the write-back.
        fake.Reset();
        fake.eeprom[0x34] = 3;
        fake.eeprom[0x75] = 0xFD;
        fe.handled.clear();
        // Success for the sends before the trial value, then three losses in a row: the trial
        // value itself and the attempts after it. The write-back fails too, which leaves the
        // printer's value in doubt.
        std::vector<uint16_t> results(at, 1);
        results.insert(results.end(), 3, ResultNoConnection);
        fake.Script(TFakeOp::SendData, results);
        EXPECT_EQ(c.print(), ResultNoConnection);
        ExpectHandled(ResultNoConnection, INT_MIN);
        EXPECT_NE(fe.statusText.find(c.line), std::string::npos) << fe.statusText;

        // With the link back for the write-back, the value is restored and nothing is said.
        fake.Reset();
        fake.eeprom[0x34] = 3;
        fake.eeprom[0x75] = 0xFD;
        // Once this script is used up the fake answers normally, so the write-back gets through.
        // The print still returns the link error, but there is no doubtful value to report.
        std::vector<uint16_t> once(at, 1);
        once.push_back(ResultNoConnection);
        fake.Script(TFakeOp::SendData, once);
        fe.statusText.clear();
        EXPECT_EQ(c.print(), ResultNoConnection);
        EXPECT_EQ(fe.statusText.find("may now hold"), std::string::npos) << fe.statusText;
        const std::vector<TFactorySend> packets = FactorySends();
        ASSERT_FALSE(packets.empty());
        // The write-back is the last packet for Bi-D; for the head angular a Finish follows it, so
        // it is the one before last. The value stands behind selector and colour in the Bi-D
        // arguments, at index 2, and at index 0 in the others. FD is the stored -3.
        const TFactorySend& last =
            c.candidateCommand == SetBidValue ? packets.back() : packets[packets.size() - 2];
        EXPECT_EQ(last.command, c.candidateCommand);
        EXPECT_EQ(last.args[c.candidateCommand == SetBidValue ? 2 : 0],
                  c.candidateCommand == SetBidValue ? 3 : 0xFD);
    }
}

// The typed write as the terminal calls it: each value answered written, refused with its
// message or not reached; written in page order whatever order the values came in.
TEST_F(AdjustmentWorkflows, TypedBidWriteAnswersEachItem) {
    using C = TBidCatalogue;
    std::vector<TBidWritten> written;
    // In page order 10 is written, 50 is refused and the 3 is not reached, although it would be
    // listed first by the caller.
    EXPECT_EQ(w.bid.Write(true, {{C::Vsd3Black, "3"}, {C::Vsd1Black, "10"}, {C::Vsd2Black, "50"}},
                          written),
              ResultBidInput);
    EXPECT_EQ(written, (std::vector<TBidWritten>{
                           {C::Vsd1Black, TWriteOutcome::Written, ""},
                           {C::Vsd2Black, TWriteOutcome::Refused, "VSD2 Black value is wrong."},
                           {C::Vsd3Black, TWriteOutcome::NotReached, ""}}));
    EXPECT_EQ(FactorySends(), (std::vector<TFactorySend>{{SetBidValue, {0x01, 0x01, 10, 0x00}}}));
    ExpectHandled(ResultBidInput, 2);

    // A link failure leaves its own item not reached.
    fake.Reset();
    fe.handled.clear();
    // The value itself was acceptable, so the outcome is not Refused and carries no message. The
    // vector is the one used above, and the call has to replace its old entries.
    fake.Script(TFakeOp::SendData, {ResultNoConnection});
    EXPECT_EQ(w.bid.Write(false, {{C::Vsd1Color, "-4"}}, written), ResultNoConnection);
    EXPECT_EQ(written, (std::vector<TBidWritten>{{C::Vsd1Color, TWriteOutcome::NotReached, ""}}));

    // An item the page does not have is the front end's mistake: nothing is sent.
    fake.Reset();
    fe.handled.clear();
    EXPECT_EQ(w.bid.Write(false, {{C::EcoBlack, "1"}}, written), ResultBadRequest);
    EXPECT_TRUE(fake.Sends().empty());
}

// Black comes before colour for each VSD. FE at the first address is -2; the four bytes between
// the first and the last are not set here, and the fake reads them as 0.
TEST_F(AdjustmentWorkflows, TypedBidReadGivesThePageValuesInOrder) {
    fake.eeprom[0xD4] = 0xFE;
    fake.eeprom[0xD9] = 0x05;
    std::vector<TBidValue> values;
    ASSERT_EQ(w.bid.Read(false, values), ResultOk);
    using C = TBidCatalogue;
    EXPECT_EQ(values, (std::vector<TBidValue>{{C::Vsd1Black, "-2"},
                                              {C::Vsd1Color, "0"},
                                              {C::Vsd2Black, "0"},
                                              {C::Vsd2Color, "0"},
                                              {C::Vsd3Black, "0"},
                                              {C::Vsd3Color, "5"}}));
}

}  // namespace
