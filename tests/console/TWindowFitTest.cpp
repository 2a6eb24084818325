// The main window and the how-to windows on a laptop screen (1280x800) and on a large screen at
// scale factor 2 (2400x1350, which the windows see as 1200x675): they stand whole on the
// screen, and every control of every panel can be brought into sight, also with the main window
// narrowed to stand beside the printer panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "catalogue/TItemCatalogue.h"
#include "console/TFormAdjust.h"
#include "console/TWindowPlacement.h"
#include "guides/THowToBidAdjustForm.h"
#include "guides/THowToCheckA4Pad2Form.h"
#include "guides/THowToCheckA4PatForm.h"
#include "guides/THowToCheckA4PatNormalForm.h"
#include "guides/THowToCheckCDRForm.h"
#include "guides/THowToFirstDotAdjustForm.h"
#include "guides/THowToHdAngAdjustForm.h"
#include "guides/THowToPWAdjustForm.h"
#include "guides/THowToTopMarginAdjustForm.h"
#include "platform/time/TManualClock.h"
#include "tests/support/ChildControl.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

class TNoBoxes : public TMessageBoxes {
public:
    TMsgAnswer MessageBox(const std::string&, const std::string&, TMsgIcon, TMsgButtons) override {
        return TMsgAnswer::Ok;
    }
};

struct TScreenCase {
    const char* name;         // the --screen argument of the test's run
    const char* config;       // the offscreen platform's screen
    const char* scaleFactor;  // QT_SCALE_FACTOR
    QRect available;          // the screen as the windows see it
    bool besidePanel;         // whether the printer panel must fit beside the window
};

const TScreenCase ScreenCases[] = {
    {"laptop", "offscreen-1280x800.json", "1", QRect(0, 0, 1280, 800), true},
    {"double", "offscreen-2400x1350.json", "2", QRect(0, 0, 1200, 675), false},
};

// The printer panel's width on that screen.
constexpr int PanelWidth = 560;

const TScreenCase* screenCase = nullptr;

const TScreenCase& ThisScreen() {
    if (screenCase == nullptr) {
        throw std::runtime_error("run with --screen=NAME, a screen of the table");
    }
    return *screenCase;
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

class WindowFitTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TFormAdjust>(boxes, nullptr, &clock);
        form->show();
        Settle();
    }
    QScrollArea& Area() { return Child<QScrollArea>(*form, "AdjustScrollArea"); }

    // The controls of each panel in turn (and of the frame around them) that no position of
    // the scroll bars shows whole, as "panel/control".
    std::vector<std::string> OutOfReach() {
        std::vector<std::string> missed;
        QWidget* view = Area().viewport();
        QWidget& contents = Child(*form, "AdjustContents");
        for (const std::string& panel : TItemCatalogue::PanelNames()) {
            form->Frame().ShowPanel(panel);
            Settle();
            for (QWidget* control : form->findChildren<QWidget*>()) {
                if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(form.get())) {
                    continue;
                }
                // Its far edges at the far edges of the view, or the view at the start.
                const QRect at(control->mapTo(&contents, QPoint(0, 0)), control->size());
                Area().horizontalScrollBar()->setValue(std::max(0, at.right() + 1 - view->width()));
                Area().verticalScrollBar()->setValue(std::max(0, at.bottom() + 1 - view->height()));
                const QRect shown(control->mapTo(view, QPoint(0, 0)), control->size());
                if (!view->rect().contains(shown)) {
                    missed.push_back(panel + "/" + control->objectName().toStdString());
                }
            }
        }
        return missed;
    }

    TScopedXdgHome home;
    TManualClock clock;
    TNoBoxes boxes;
    std::unique_ptr<TFormAdjust> form;
};

TEST_F(WindowFitTest, TheWindowStandsWholeOnTheScreen) {
    const TScreenCase& screen = ThisScreen();
    ASSERT_EQ(form->screen()->availableGeometry(), screen.available);
    EXPECT_TRUE(screen.available.contains(form->frameGeometry()))
        << form->frameGeometry().width() << "x" << form->frameGeometry().height();
    // Where the screen holds everything, nothing scrolls; where it does not, one way only.
    const QSize whole = Child(*form, "AdjustContents").size();
    EXPECT_EQ(Area().horizontalScrollBar()->isVisible(), whole.width() > form->width());
    EXPECT_FALSE(Area().verticalScrollBar()->isVisible() &&
                 Area().horizontalScrollBar()->isVisible());
}

TEST_F(WindowFitTest, ThePulledOutWindowShowsNoRoomBeyondItsLayout) {
    form->resize(4000, 4000);
    Settle();
    const QSize whole = Child(*form, "AdjustContents").size();
    EXPECT_LE(Area().viewport()->width(), whole.width());
    EXPECT_LE(Area().viewport()->height(), whole.height());
}

TEST_F(WindowFitTest, EveryControlCanBeScrolledIntoSight) {
    EXPECT_EQ(OutOfReach(), std::vector<std::string>{});
}

TEST_F(WindowFitTest, NarrowedBesideThePrinterPanelItScrollsSidewaysOnly) {
    const TScreenCase& screen = ThisScreen();
    if (!screen.besidePanel) {
        GTEST_SKIP() << "the printer panel does not stand beside the window on this screen";
    }
    const QMargins frame = TWindowPlacement::FrameMargins(*form);
    const int width = screen.available.width() - PanelWidth - frame.left() - frame.right();
    form->move(screen.available.topLeft());
    form->resize(width, form->height());
    Settle();
    EXPECT_EQ(form->width(), width);
    EXPECT_LE(form->frameGeometry().right(), screen.available.right() - PanelWidth);
    EXPECT_TRUE(screen.available.contains(form->frameGeometry()));
    EXPECT_TRUE(Area().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Area().verticalScrollBar()->isVisible());
    EXPECT_EQ(OutOfReach(), std::vector<std::string>{});
}

TEST_F(WindowFitTest, TheEditAMessageNamesIsBroughtIntoSight) {
    form->resize(PanelWidth, form->height());
    Settle();
    form->Frame().ShowPanel("BidInputPnl");
    Settle();
    Area().horizontalScrollBar()->setValue(0);
    form->Frame().SetFocus("BidECOCLInputEdit");
    QWidget& edit = Child(*form, "BidECOCLInputEdit");
    const QRect shown(edit.mapTo(Area().viewport(), QPoint(0, 0)), edit.size());
    EXPECT_TRUE(Area().viewport()->rect().contains(shown));
}

// Each opened as its button opens it; a page larger than the screen scrolls.
TEST(HowToWindowFitTest, EveryHowToWindowStandsWholeOnTheScreen) {
    const TScreenCase& screen = ThisScreen();
    THowToCheckA4PatForm page1;
    page1.SetUpFor(THowToCheckA4PatForm::TItem::PhotoQuality);
    THowToCheckA4Pad2Form page2;
    page2.SetUp("How to check the A4 photo paper/glossy photo paper print (2/2)",
                "The length from top line is 268.5\u00b11.0mm.", true);
    THowToHdAngAdjustForm headAngular;
    THowToBidAdjustForm bid;
    THowToPWAdjustForm pwSensor;
    THowToFirstDotAdjustForm firstDot;
    THowToTopMarginAdjustForm topMargin;
    THowToCheckA4PatNormalForm a4Normal;
    THowToCheckCDRForm cdr;
    const std::vector<THowToForm*> forms = {&page1,    &page2,     &headAngular, &bid, &pwSensor,
                                            &firstDot, &topMargin, &a4Normal,    &cdr};
    for (THowToForm* form : forms) {
        form->ShowInFront();
        Settle();
        EXPECT_TRUE(screen.available.contains(form->frameGeometry()))
            << form->objectName().toStdString() << " " << form->frameGeometry().width() << "x"
            << form->frameGeometry().height();
    }
    for (THowToForm* form : forms) {
        SCOPED_TRACE(form->objectName().toStdString());
        const QSize whole = Child(*form, "HowToContents").size();
        auto& area = Child<QScrollArea>(*form, "HowToScrollArea");
        EXPECT_LE(area.viewport()->width(), whole.width());
        EXPECT_LE(area.viewport()->height(), whole.height());
        form->close();
    }
}

}  // namespace

// The screen comes before the application object: Qt reads both settings when it starts.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const TScreenCase& screen : ScreenCases) {
            if (std::string(argv[i]) == std::string("--screen=") + screen.name) {
                screenCase = &screen;
            }
        }
    }
    const std::string platform =
        std::string("offscreen:configfile=") + SVC_SCREENS_DIR + "/" +
        (screenCase != nullptr ? screenCase->config : ScreenCases[0].config);
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    setenv("QT_SCALE_FACTOR", screenCase != nullptr ? screenCase->scaleFactor : "1", 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
