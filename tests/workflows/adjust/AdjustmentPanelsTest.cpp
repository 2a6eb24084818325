// The adjustment panels in the main window, under the offscreen platform: every control is
// found by its name and runs its workflow against an in-process virtual printer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

#include <cstdlib>
#include <memory>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TErrorKindTable.h"
#include "catalogue/TItemCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "console/panels/TAdjustmentPanelWiring.h"
#include "console/panels/TUpDown.h"
#include "tests/support/TPanelWindowFixture.h"

namespace {

// Drives the real window by control name and checks both ends of each action: the text, boxes and
// labels the window shows, and the EEPROM byte the virtual printer holds. The base fixture
// supplies the form, the print workflows and the printer, and this class connects the adjustment
// wiring to them for each test. Tests often change a byte directly in the printer between clicks,
// so that a value shown afterwards must have been read back and not remembered by the window.
class AdjustmentPanels : public TPanelWindowFixture {
protected:
    void SetUp() override {
        TPanelWindowFixture::SetUp();
        // The base SetUp has to run first, because form_ and prints_ are dereferenced here.
        wiring_ =
            std::make_unique<TAdjustmentPanelWiring>(*form_, form_->Frame(), prints_->Workflows());
    }
    void TearDown() override {
        // The wiring was built on references to the form and its frame, so it goes before the base
        // fixture takes them down.
        wiring_.reset();
        TPanelWindowFixture::TearDown();
    }
    void Arrow(const char* upDown, bool up) {
        Find<TUpDown>(upDown)->findChild<QToolButton*>(up ? "Up" : "Down")->click();
        // Called directly after the click, so the next step of a test does not have to wait for a
        // timer.
        form_->Frame().DisableTimerTimer();
    }
    void ChooseRadio(const char* group, int item) {
        // item is the zero-based place among the group's radio buttons, in child order.
        Find<QGroupBox>(group)->findChildren<QRadioButton*>().at(item)->click();
        form_->Frame().DisableTimerTimer();
    }
    std::string Text(const char* edit) { return Find<QLineEdit>(edit)->text().toStdString(); }
    std::string Label(const char* label) { return Find<QLabel>(label)->text().toStdString(); }
    bool Checked(const char* box) { return Find<QCheckBox>(box)->isChecked(); }
    uint8_t Eeprom(uint8_t address) { return Printer().Eeprom(address); }

    std::unique_ptr<TAdjustmentPanelWiring> wiring_;
};

TEST_F(AdjustmentPanels, HeadAngularArrowsGiveMinusThreeZeroThreeAndInputWritesIt) {
    std::vector<std::string> seen;
    // The arrows walk only -3, 0 and 3 and stop at the ends: the second up stays at 3, the third
    // down stays at -3.
    for (bool up : {true, true, false, false, false}) {
        Arrow("HeadAngularAdjustUpDown", up);
        seen.push_back(Text("HeadAngularInputEdit"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "3", "0", "-3", "-3"}));
    Click("HeadAngularInputBtn");
    // A signed byte: -3 is stored as 256 - 3 = 0xFD.
    EXPECT_EQ(Eeprom(0x75), 0xFD) << Status();
    EXPECT_EQ(Label("ShowHeadAngularAdjustValuePnl"), "-3");
    // The edit still holds -3, so the 3 expected below can only come from the printer.
    Printer().SetEeprom(0x75, 3);
    Click("HeadAngularReadBtn");
    EXPECT_EQ(Text("HeadAngularInputEdit"), "3");
    EXPECT_EQ(Status(), "The head angular adjustment value has been read properly.");
}

TEST_F(AdjustmentPanels, BidPagesFollowTheirPgSelectionAndWriteTheCheckedRows) {
    ChooseRadio("PGSelectRadioGrp", 1);
    EXPECT_FALSE(Find<QCheckBox>("BidECOBkPrnRequestCheckBox")->isEnabled());
    EXPECT_TRUE(Checked("BidECOBkPrnRequestCheckBox"));
    // 0xFB is 251, or -5 as a signed byte, which the input panel must show when it opens.
    Printer().SetEeprom(0x34, 0xFB);
    Click("BidPrintShowInputBtn");
    // isVisibleTo asks about visibility relative to the form, so it does not depend on the form
    // itself being on screen.
    EXPECT_TRUE(Find<QWidget>("BidInputPnl")->isVisibleTo(form_.get()));
    EXPECT_EQ(Text("BidVSD1BkInputEdit"), "-5");
    // Filling an edit from the printer leaves its row unchecked, unlike typing into it, so values
    // merely read are not marked for writing.
    EXPECT_FALSE(Checked("BidVSD1BkInputCheckBox"));

    ChooseRadio("PGSelectInputRadioGrp", 1);
    EXPECT_FALSE(Find<QLineEdit>("BidECOCLInputEdit")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("BidECOCLInputUpDown")->isEnabled());
    EXPECT_EQ(Text("BidECOCLInputEdit"), "");
    // Typing checks the row; the arrows step within -35..35.
    Find<QLineEdit>("BidVSD2CLInputEdit")->setText("34");
    EXPECT_TRUE(Checked("BidVSD2CLInputCheckBox"));
    // 34 steps to 35, and the second click is held at the limit.
    Arrow("BidVSD2CLInputUpDown", true);
    Arrow("BidVSD2CLInputUpDown", true);
    EXPECT_EQ(Text("BidVSD2CLInputEdit"), "35");
    Click("BidInputOKBtn");
    EXPECT_EQ(Eeprom(0xD7), 35) << Status();
    EXPECT_EQ(Label("ShowBid2ClPGPnl"), "35");
    // With the second PG choice selected the value goes to 0xD7 and the PG label alone; the row's
    // other label stays empty.
    EXPECT_EQ(Label("ShowBid2ClPnl"), "");

    // One past the limit: an edit accepts what the arrows would not reach, and the input button
    // rejects it by naming the row.
    Find<QLineEdit>("BidVSD1BkInputEdit")->setText("36");
    Click("BidInputOKBtn");
    EXPECT_EQ(Status(), "VSD1 Black value is wrong.");
    Click("BidInputShowPrintBtn");
    EXPECT_TRUE(Find<QWidget>("BidPrintPnl")->isVisibleTo(form_.get()));
}

TEST_F(AdjustmentPanels, PositionBarsMoveWithTheirButtonsAndArrows) {
    Click("SteptoRightBitBtn");
    EXPECT_EQ(Text("LandMarginInputEdit"), "4");
    // The two gauges share a total of 100, so a step that raises the left one to 51 lowers the
    // right one to 49.
    EXPECT_EQ(Find<QProgressBar>("LeftMarginGauge")->value(), 51);
    EXPECT_EQ(Find<QProgressBar>("RightMarginGauge")->value(), 49);
    // One unit is 1/1440 inch: 4 * 25.4 / 1440 = 0.0706 mm, and 3 units give 0.0529 mm.
    EXPECT_EQ(Label("LandMarginInputRealValuePnl"), "0.0706 mm");
    Arrow("LandMarginInputUpDown", false);
    EXPECT_EQ(Text("LandMarginInputEdit"), "3");
    EXPECT_EQ(Label("LandMarginInputRealValuePnl"), "0.0529 mm");
    Click("LandMarginInputBtn");
    EXPECT_EQ(Eeprom(0x59), 3) << Status();
    EXPECT_EQ(Label("ShowFirstDotPnl"), "3");
    Click("GotoLeftEdgeBitBtn");
    EXPECT_EQ(Find<QProgressBar>("LeftMarginGauge")->value(), 0);

    Click("GotoBottomEdgeBitBtn");
    // The bottom edge is the largest signed byte, 127; one step towards the top takes off 6 and
    // gives 121.
    EXPECT_EQ(Text("TopMarginInputEdit"), "127");
    EXPECT_EQ(Find<QProgressBar>("BottomMarginGauge")->value(), 0);
    Click("SteptoTopBitBtn");
    EXPECT_EQ(Text("TopMarginInputEdit"), "121");
    Click("TopMarginInputValueBtn");
    EXPECT_EQ(Eeprom(0x57), 121) << Status();
    Printer().SetEeprom(0x57, 0xFA);
    Click("TopMarginCheckValueBtn");
    // The top margin counts in 1/720 inch, and 0xFA is -6: -6 * 25.4 / 720 = -0.2117 mm.
    EXPECT_EQ(Label("TopMarginInputRealValuePnl"), "-0.2117 mm");
}

TEST_F(AdjustmentPanels, PwSensorEditsCheckTheirEdgeAndInputWritesBothCopies) {
    Find<QLineEdit>("PWSensorHMXUEdit")->setText("19");
    EXPECT_TRUE(Checked("PWSensorHMXUCheckBox"));
    Arrow("UpDown6", false);
    EXPECT_EQ(Text("PWSensorHMYUEdit"), "-1");
    // Emptying an edit unchecks its edge again, so the input below writes the right edge's 19 and
    // leaves this one out.
    Find<QLineEdit>("PWSensorHMYUEdit")->setText("");
    EXPECT_FALSE(Checked("PWSensorHMYUCheckBox"));
    Click("PWSensorInputBtn");
    // This edge is stored at four times the value entered: 19 * 4 = 76 = 0x4C, the same in both
    // copies.
    EXPECT_EQ(Eeprom(0x70), 0x4C) << Status();
    EXPECT_EQ(Eeprom(0xCE), 0x4C);
    EXPECT_EQ(Label("ShowPWHMXUPnl"), "19");
    Click("PWSensorCheckBtn");
    // Reading divides the stored 76 by 4 again and clears the check that typing had set.
    EXPECT_EQ(Text("PWSensorHMXUEdit"), "19");
    EXPECT_FALSE(Checked("PWSensorHMXUCheckBox"));
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the QApplication is constructed, so the variable must be
    // set before that. A platform already chosen in the environment is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Widgets need a living QApplication, so it is built before the tests run and outlasts them.
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace {

// Every control the catalogue names for the window is there under that name, and the wiring
// found every control it was given: a wrong name fails here instead of doing nothing.
TEST_F(AdjustmentPanels, EveryControlTheCatalogueNamesIsInTheWindow) {
    EXPECT_EQ(wiring_->MissingControls(), std::vector<std::string>{});
    std::vector<std::string> names;
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        names.insert(names.end(), {row.inputBox, row.edit, row.upDown, row.printBox,
                                   row.summaryTyp});
        // Not every row has a PG label; a null name must not reach the std::string constructor.
        if (row.summaryPg != nullptr) {
            names.emplace_back(row.summaryPg);
        }
    }
    for (const TPwEdgeRow& edge : TPwEdgeCatalogue::Rows()) {
        names.insert(names.end(), {edge.edit, edge.box, edge.upDown, edge.summary});
    }
    for (ResultCode code : {ResultBidInput, ResultPwSensorInput, ResultHeadAngularInput}) {
        // Kinds are probed from 0 to 15; a kind with no row, or a row with no control to focus,
        // adds no name.
        for (int16_t kind = 0; kind < 16; ++kind) {
            if (const TErrorKindRow* row = TErrorKindTable::Find(code, kind);
                row != nullptr && row->focus != nullptr) {
                names.emplace_back(row->focus);
            }
        }
    }
    for (const std::string& name : TItemCatalogue::SummaryPanelNames()) {
        names.push_back(name);
    }
    for (const std::string& name : names) {
        // EXPECT lets the loop go on after a failure, so one run lists every absent name.
        EXPECT_NE(form_->findChild<QWidget*>(QString::fromStdString(name)), nullptr) << name;
    }
}

}  // namespace
