// The how-to windows: their texts, how they open, stay and close beside the main window, and
// the two pages of the A4 pattern check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "guides/THowToBidAdjustForm.h"
#include "guides/THowToCheckA4Pad2Form.h"
#include "guides/THowToCheckA4PatForm.h"
#include "guides/THowToCheckA4PatNormalForm.h"
#include "guides/THowToCheckCDRForm.h"
#include "guides/THowToFirstDotAdjustForm.h"
#include "guides/THowToHdAngAdjustForm.h"
#include "guides/THowToPWAdjustForm.h"
#include "guides/THowToTopMarginAdjustForm.h"
#include "tests/app/TMainWindowFixture.h"

namespace {

// Collects only labels that would show if the window itself were shown: isVisibleTo ignores
// whether the window is open, so a test can read a form it never opened. Labels inside a hidden
// panel and labels without text are left out, and text on buttons is not seen at all.
std::vector<std::string> Texts(QWidget& window) {
    std::vector<std::string> texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && !label->text().isEmpty()) {
            texts.push_back(label->text().toStdString());
        }
    }
    return texts;
}

// The whole label must equal the text. "-3" is not found inside "Head angular value = -003 = X",
// and a sentence split over two labels has to be asked for in two parts.
bool Shows(QWidget& window, const std::string& text) {
    const auto texts = Texts(window);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The scale over a column picture, left to right.
std::vector<std::string> Scale(QWidget& window, const std::string& strip) {
    std::vector<std::string> texts;
    // findChildren gives direct children in the order they were added, not by their x position, so
    // this list is left to right only while the form creates its scale labels in that order.
    // Unlike Texts it drops nothing: a hidden or empty label would appear in the result and fail
    // the comparison.
    for (const QLabel* label : Child(window, strip).findChildren<QLabel*>()) {
        texts.push_back(label->text().toStdString());
    }
    return texts;
}

// Both page accessors ask the window set anew on each use. The tests rely on getting the same form
// back each time, since they compare its state before and after a click.
class HowToWindowsTest : public TMainWindowFixture {
protected:
    THowToCheckA4PatForm& Page1() { return windows->HowToCheckA4PatForm(); }
    THowToCheckA4Pad2Form& Page2() { return windows->HowToCheckA4Pad2Form(); }
    // click() does nothing on a disabled button and reports nothing, so a press is proven only by
    // the check of its effect that follows it.
    void Press(const char* button) { Child<QPushButton>(Adjust(), button).click(); }
};

// Checks the fixed content of the seven single-page windows without calling show() on them. The A4
// pattern pages are left to the next test because their texts depend on the button that opens
// them.
TEST_F(HowToWindowsTest, EachWindowHasItsCaptionNumberedLinesAndExample) {
    struct TCase {
        QWidget* window;
        std::string caption;
        std::vector<std::string> texts;
        const char* example;
    };
    // Captions are compared exactly, including the blank at the end of the Bi-D one. The texts are
    // looked up one by one, so their order here does not matter and a window may show more than is
    // listed.
    const std::vector<TCase> cases = {
        {&windows->HowToHdAngAdjustForm(),
         "How to head angular adjustment",
         {"1.", "Print the check pattern.", "2.",
          "Input the adjustment value of straight line in the printed lines.",
          "As shown in the example below, adjustment value is 0 in this case.", "NG", "-3", "0",
          "3"},
         "HdAngExamplePnl"},
        {&windows->HowToBidAdjustForm(),
         "How to Bi-D adjustment ",
         {"1.", "Print the Bi-D adjustment pattern.", "2.", "Check the print pattern.",
          "Input the adjustment value of the smallest gap in the printed lines.", "3.",
          "If you select the value from red area, please print the print pattern again and "
          "confirm it.",
          "As shown in the example below, adjustment value is 0 in this case."},
         "BidExamplePnl"},
        {&windows->HowToPWAdjustForm(),
         "How to PW sensor adjustment",
         {"1.", "Print the PW sensor adjustment pattern.", "2.",
          "Input the 4 adjustment values of printed lines that are 5mm away from each edge of "
          "the paper.",
          "Top : 0", "Bottom : 2", "Left : 0", "Right : 5", "Top / Bottom : -10~10",
          "Left / Right : -8~19"},
         "PWExamplePnl"},
        {&windows->HowToFirstDotAdjustForm(),
         "How to first dot adjustment",
         {"Please adjust value to 3mm from left edge.", "o", "x", "No adjustment",
          "Input the higher value than current one.", "Input the lower value than current one."},
         "FirstDotGoodExamplePnl"},
        {&windows->HowToTopMarginAdjustForm(),
         "How to top margin adjustment",
         {"1.", "Please perform the firm version print and confirm it.",
          "When RV1146 and RV3702 is printed, the adjustment value is not reflected, even if "
          "this adjustment is performed. Please adjust again after exchanging the main board. "
          "Please keep adjusting in the case of version except for the above.",
          "2.", "Please adjust value to 3mm from top edge.", "No adjustment"},
         "TopMarginFarExamplePnl"},
        {&windows->HowToCheckA4PatNormalForm(),
         "How to check the A4 normal paper print",
         {"1.", "PW sensor adjustment", "Please confirm the following things.",
          "Top / Bottom : 3.7~6.0mm", "Left / Right : 4.0~5.5mm",
          "If standard value is not satisfied, please adjust value again."},
         "A4NormalExamplePnl"},
        {&windows->HowToCheckCDRForm(),
         "How to check the CD-R print",
         {"1.", "Please print the CD-R check pattern.", "2.",
          "Please confirm that the printed circle is within 1mm from the hole. (The circle is "
          "usually printed at about 0.5mm from the hole.)",
          "o", "x",
          "If printed circle overlaps the hole of CD/DVD, please confirm CD/DVD Guide setting "
          "condition again."},
         "CDRBadExamplePnl"},
    };
    for (const TCase& c : cases) {
        // Puts the caption into each failure message of this round, since the checks below are
        // shared by all the cases.
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.window->windowTitle().toStdString(), c.caption);
        for (const std::string& text : c.texts) {
            EXPECT_TRUE(Shows(*c.window, text)) << text;
        }
        // The example's picture is the one drawn at build time, not its placeholder.
        auto& picture = Child<QLabel>(*c.window, std::string(c.example) + "Picture");
        // The label's name is the panel's name with "Picture" added, as in "BidExamplePnlPicture".
        // A QLabel holds either text or a pixmap, so a label still showing its placeholder text
        // has a null pixmap, and that text is printed with the failure.
        EXPECT_FALSE(picture.pixmap().isNull()) << picture.text().toStdString();
        // The four checks together describe a side window: it can be closed but not minimised or
        // maximised, and it does not block the main window.
        EXPECT_TRUE(c.window->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(c.window->isModal());
    }
    // The scales stand over their columns in the page's order; the red area at the ends.
    EXPECT_EQ(Scale(windows->HowToBidAdjustForm(), "BidExamplePnlScaleAbove"),
              (std::vector<std::string>{"-6", "-4", "-2", "0", "2", "4", "6"}));
    // The text list above is satisfied by a single "NG" label. Comparing the complete scale here
    // also requires the second one, at the right end, and the order between them.
    EXPECT_EQ(Scale(windows->HowToHdAngAdjustForm(), "HdAngExamplePnlScaleAbove"),
              (std::vector<std::string>{"NG", "-3", "0", "3", "NG"}));
    // Every area of the A4 normal page is placed beside the sketch.
    const auto& places = Child(windows->HowToCheckA4PatNormalForm(), "A4NormalExamplePnlPlaces");
    // Counts every label under the panel, hidden or empty ones included, so adding any label there
    // changes the number.
    EXPECT_EQ(places.findChildren<QLabel*>().size(), 7);
}

// One pair of forms serves two items, so titles, texts, pictures and height must be set again at
// each opening. The test goes photo quality, photo paper, on to page two, back, and then photo
// quality once more to show that nothing of the photo paper item stays behind.
TEST_F(HowToWindowsTest, A4PageOneFollowsTheItemThatOpensItAndNextAndBackLeadBetweenPages) {
    Press("HowToCheckA4Pat");
    ASSERT_TRUE(Page1().isVisible());
    EXPECT_EQ(Page1().windowTitle().toStdString(),
              "How to check the A4 photo quality ink jet paper print (1/2)");
    EXPECT_EQ(Child<QLabel>(Page1(), "A4SFCheckTitleLbl").text().toStdString(),
              "Bi-D adjustment, Head angular adjustment");
    EXPECT_TRUE(Child(Page1(), "A4HeadAngExamplePnl").isVisible());
    EXPECT_TRUE(Shows(Page1(), "Head angular value = -003 = X"));
    // Taken while the head angular example is still shown. The form is the same object after the
    // next press, so its height could not be compared later without this copy.
    const int qualityHeight = Page1().height();

    // Page one is still open here: the second item has to change the visible window, not just
    // prepare a newly opened one.
    Press("HowToPhotoPaperPrint");
    EXPECT_EQ(Page1().windowTitle().toStdString(),
              "How to check the A4 photo paper/glossy photo paper print (1/2)");
    const auto& title = Child<QLabel>(Page1(), "A4SFCheckTitleLbl");
    EXPECT_EQ(title.text().toStdString(), "Bi-D adjustment");
    // Cut above the head angular example; the bracket closes right after the shorter title.
    EXPECT_FALSE(Child(Page1(), "A4HeadAngExamplePnl").isVisible());
    EXPECT_LT(Page1().height(), qualityHeight);
    // The bracket's left edge must be the title's right edge. With a title at x 40 that is 120
    // wide, the bracket belongs at 160; if the title kept the width of the longer text, a gap
    // would be left before it or the bracket would stand too far right.
    EXPECT_EQ(Child(Page1(), "A4SFCheckCloseBracketLbl").x(), title.x() + title.width());
    for (const char* text : {"Please confirm that \"X\" is the best value of the three.",
                             "If \"X\" is not best value, please adjust value again.", "VSD1",
                             "Black = 0 = X", "X:current value", "X", "X+1", "X-1"}) {
        EXPECT_TRUE(Shows(Page1(), text)) << text;
    }

    Child<QPushButton>(Page1(), "A4SFCheckNextBtn").click();
    ASSERT_TRUE(Page2().isVisible());
    // Next adds page two beside page one and does not replace it, whereas Back below does hide
    // page two.
    EXPECT_TRUE(Page1().isVisible());
    EXPECT_EQ(Page2().windowTitle().toStdString(),
              "How to check the A4 photo paper/glossy photo paper print (2/2)");
    EXPECT_EQ(Child<QLabel>(Page2(), "PitchLineLbl").text().toStdString(),
              "The length from top line is 268.5\u00b11.0mm.");
    // Beside it the photo paper page's sheet, whose pitch line lies further down.
    EXPECT_TRUE(Child(Page2(), "A4PaperPitchExamplePnl").isVisible());
    EXPECT_FALSE(Child(Page2(), "A4PitchExamplePnl").isVisible());
    for (const char* text :
         {"Top margin:", "Please confirm the length from top edge.",
          "First dot:", "Please confirm the length from left edge.", "Accumulated pitch line",
          "If standard value is not satisfied, please adjust value again."}) {
        EXPECT_TRUE(Shows(Page2(), text)) << text;
    }

    Child<QPushButton>(Page2(), "A4SFCheckBackBtn").click();
    EXPECT_TRUE(Page1().isVisible());
    EXPECT_FALSE(Page2().isVisible());

    // From the photo quality item Next gives the other pitch line.
    Press("HowToCheckA4Pat");
    // Page two was last filled for photo paper with 268.5 and then hidden. It has to come back
    // with 254, which fails if it is filled only the first time it opens.
    Child<QPushButton>(Page1(), "A4SFCheckNextBtn").click();
    EXPECT_EQ(Page2().windowTitle().toStdString(),
              "How to check the A4 photo quality ink jet paper print (2/2)");
    EXPECT_EQ(Child<QLabel>(Page2(), "PitchLineLbl").text().toStdString(),
              "The length from top line is 254\u00b11.0mm.");
    EXPECT_TRUE(Child(Page2(), "A4PitchExamplePnl").isVisible());
}

TEST_F(HowToWindowsTest, ASecondClickRaisesTheSameWindowClosingHidesAndTheMainWindowGoesOn) {
    // topLevelWidgets counts hidden windows as well. Equal counts later mean that opening a how-to
    // window neither creates another top-level widget nor does closing it destroy one.
    const auto topLevels = QApplication::topLevelWidgets().size();
    Choose(ListAdjustment, 4);
    Press("BidPrintHowToAdjustBtn");
    // This reference is used again after bid.close(), so closing may only hide the form. If the
    // form were deleted on close, the checks below would read a dead object.
    THowToBidAdjustForm& bid = windows->HowToBidAdjustForm();
    ASSERT_TRUE(bid.isVisible());
    Press("BidPrintHowToAdjustBtn");
    EXPECT_TRUE(bid.isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
    // The input page's button opens the same window.
    bid.close();
    EXPECT_FALSE(bid.isVisible());
    Adjust().Frame().PreparePanels();
    // The input page is brought up by its name and not through a list choice, so its own how-to
    // button can be pressed.
    Adjust().Frame().ShowPanel("BidInputPnl");
    Press("BidInputHowToAdjustBtn");
    EXPECT_TRUE(bid.isVisible());

    // Several at once, and the main window keeps working beside them.
    Choose(ListCheckPattern, 3);
    Press("HowToCheckCDRBtn");
    EXPECT_TRUE(windows->HowToCheckCDRForm().isVisible());
    EXPECT_TRUE(bid.isVisible());
    EXPECT_TRUE(Adjust().isEnabled());
    // Together with isEnabled this shows that neither of the two open windows is modal. The list
    // choice and the status request that follow then exercise the main window while both are still
    // open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Choose(ListAppendix, 0);
    EXPECT_TRUE(Child(Adjust(), "EepromReadOutPnl").isVisible());
    Child<QPushButton>(Adjust(), "GetStatusBtn").click();
    // rfind with position 0 can match only at the start, so this is a prefix test: whatever
    // follows "Printer is ready." is free to vary, and is printed on failure.
    EXPECT_EQ(Status().rfind("Printer is ready.", 0), 0u) << Status();

    windows->HowToCheckCDRForm().close();
    EXPECT_FALSE(windows->HowToCheckCDRForm().isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
}

}  // namespace

// A 1280 x 800 laptop: every how-to window, with its title bar, fits the screen whole.
TEST_F(HowToWindowsTest, EveryWindowFitsASmallScreen) {
    // Page two is filled directly, since no button is pressed here to do it. False selects the
    // photo quality sheet and true, further down, the photo paper one.
    Page2().SetUp("How to check the A4 photo quality ink jet paper print (2/2)",
                  "The length from top line is 254\u00b11.0mm.", false);
    std::vector<QWidget*> forms = {&windows->HowToHdAngAdjustForm(),
                                   &windows->HowToBidAdjustForm(),
                                   &windows->HowToPWAdjustForm(),
                                   &windows->HowToFirstDotAdjustForm(),
                                   &windows->HowToTopMarginAdjustForm(),
                                   &windows->HowToCheckA4PatNormalForm(),
                                   &Page1(),
                                   &Page2(),
                                   &windows->HowToCheckCDRForm()};
    for (QWidget* form : forms) {
        SCOPED_TRACE(form->objectName().toStdString());
        // Gives each form the size its layout asks for, so the limits are checked against its
        // content and not against a leftover default size.
        form->adjustSize();
        EXPECT_LE(form->width(), 1280);
        // height() leaves out the window frame, so 40 of the 800 pixels are kept for the title bar
        // and the form itself may take 760.
        EXPECT_LE(form->height(), 800 - 40);
    }
    // The other sheet has its own picture and pitch text, so the height is measured a second time.
    Page2().SetUp("How to check the A4 photo paper/glossy photo paper print (2/2)",
                  "The length from top line is 268.5\u00b11.0mm.", true);
    Page2().adjustSize();
    EXPECT_LE(Page2().height(), 800 - 40);
}
