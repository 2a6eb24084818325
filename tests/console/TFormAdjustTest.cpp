/*
 * Drives the adjustment program's main window as a user would, by clicks, keys and page changes,
 * and checks what its widgets then show. A fixture puts an in-process printer behind a port code
 * and gives printer and form the same manual clock, so a test can raise errors or occupy the
 * printer and see the window react. Status text, cursor and enabled state are reached through the
 * form's frame, whose handlers talk to the printer over the port. Each test gets a fresh form and
 * printer, while cursor and port are shared by the process and have to be put back after each
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include "catalogue/TItemCatalogue.h"
#include "console/TFormAdjust.h"
#include "console/TScreenCursor.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/support/ChildControl.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

// Answers a message box at once with Ok, whatever buttons it offers, so no test hangs in a modal
// loop. It keeps the text and the cursor state for the test to read later.
class TNoBoxes : public TMessageBoxes {
public:
    TMsgAnswer MessageBox(const std::string&, const std::string& text, TMsgIcon,
                          TMsgButtons) override {
        last = text;
        // Sampled during the call because the cursor may change again as soon as the box returns.
        busyOverLast = TScreenCursor::IsBusy();
        return TMsgAnswer::Ok;
    }
    std::string last;
    bool busyOverLast = false;
};

// A click that waits in the event queue, as one given while the thread is held does.
void QueueClick(QWidget& widget) {
    const QPointF local(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(local);
    // postEvent takes ownership of the event, so it must come from new and is not deleted here.
    // Nothing reaches the widget until events are processed. The last two arguments before the
    // modifiers are the button that changed and the buttons held afterwards: left held on the
    // press, none on the release.
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                         Qt::LeftButton, Qt::LeftButton, {}));
    // A button reports its click on the release, so the press alone would start nothing.
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                         Qt::LeftButton, Qt::NoButton, {}));
}

// The main window, shown, on a virtual T500 behind port code 1025.
class FormAdjustTest : public testing::Test {
protected:
    // The order matters: showing the form makes it ask the printer for its status at once, so the
    // printer must be attached and both sources set before show().
    void SetUp() override {
        printer = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock);
        printer->AttachAsPort(1025);
        PortSetTimeouts(300, 300);
        clock.Advance(10000);
        form = std::make_unique<TFormAdjust>(boxes, nullptr, &clock);
        form->SetModelIndexSource([] { return uint8_t{1}; });
        // Has to be the code the printer was attached under, or the form would look for it on
        // another port.
        form->SetPortCodeSource([] { return uint16_t{1025}; });
        form->show();
    }
    // The form goes first, since it still refers to the boxes, the clock and the port. The port is
    // closed while the printer behind it still exists.
    void TearDown() override {
        form.reset();
        // The cursor state is static and some tests end while a busy text is up, so without this
        // the hourglass would carry over into the next test.
        TScreenCursor::SetNormal();
        PortClose();
        printer.reset();
        PortSetTimeouts(0, 0);
    }
    // Relies on findChildren giving the radios in the order of the catalogue's items, which the
    // first test checks caption by caption. The reference is good only as long as the form lives.
    QAbstractButton& Item(TItemList list, int index) {
        auto& group = Child<QGroupBox>(*form, TItemCatalogue::List(list).name);
        return *group.findChildren<QRadioButton*>().at(index);
    }
    QPlainTextEdit& StatusMemo() { return Child<QPlainTextEdit>(*form, "StatusMemo"); }
    std::string StatusText() { return StatusMemo().toPlainText().toStdString(); }
    // Reads the active colour group only; the colour of a disabled window is a separate palette
    // entry and is checked on its own.
    QColor StatusColour() { return StatusMemo().palette().color(QPalette::Active, QPalette::Text); }
    // Collects every visible panel, with the canvas last. Comparing the result with a one-name
    // vector therefore checks two things: that the panel is up and that no other one is.
    // isVisible() also needs visible ancestors, so the form must be shown.
    std::vector<std::string> VisiblePanels() {
        std::vector<std::string> shown;
        for (const std::string& name : TItemCatalogue::PanelNames()) {
            if (Child(*form, name).isVisible()) {
                shown.push_back(name);
            }
        }
        if (Child(*form, "CanvasPnl").isVisible()) {
            shown.push_back("CanvasPnl");
        }
        return shown;
    }

    // Members are destroyed in reverse order, so this one is in place before the rest and outlasts
    // them. The clock likewise stands before the printer and form that use it, and the boxes
    // before the form.
    TScopedXdgHome home;
    TManualClock clock;
    std::unique_ptr<TInProcessPrinter> printer;
    TNoBoxes boxes;
    std::unique_ptr<TFormAdjust> form;
};

TEST_F(FormAdjustTest, EveryAreaIsThereByName) {
    EXPECT_EQ(form->windowTitle().toStdString(), "Adjustment program");
    auto& tab = Child<QTabWidget>(*form, "AdjustmentTab");
    EXPECT_EQ(tab.parentWidget()->objectName().toStdString(), "TabPanel");
    ASSERT_EQ(tab.count(), 4);
    // The list number doubles as the tab index, so the enum and the order of the pages have to
    // agree.
    for (int list = 0; list < ItemListCount; ++list) {
        const TItemListInfo& info = TItemCatalogue::List(static_cast<TItemList>(list));
        EXPECT_EQ(tab.tabText(list).toStdString(), info.page);
        auto& group = Child<QGroupBox>(*form, info.name);
        EXPECT_EQ(group.title().toStdString(), info.caption);
        const auto radios = group.findChildren<QRadioButton*>();
        // Fatal on purpose: the loop below indexes the radios by the catalogue's count and would
        // run past the end if there were fewer.
        ASSERT_EQ(radios.size(), static_cast<qsizetype>(info.items.size()));
        for (size_t i = 0; i < info.items.size(); ++i) {
            EXPECT_EQ(radios[static_cast<qsizetype>(i)]->text().toStdString(),
                      info.items[i].caption);
        }
    }
    // The blank at the end belongs to the caption and is compared too.
    EXPECT_EQ(Item(ListCheckPattern, 1).text().toStdString(), "A4 photo quality ink ");
    for (const char* name : {"ModelNameLbl", "AdjustQuitBtn", "GetStatusBtn"}) {
        EXPECT_EQ(Child(*form, name).parentWidget()->objectName().toStdString(), "ReturnPnl");
    }
    EXPECT_EQ(Child<QPushButton>(*form, "GetStatusBtn").text().toStdString(), "Get Status");
    EXPECT_EQ(Child<QPushButton>(*form, "AdjustQuitBtn").text().toStdString(), "Quit");
    EXPECT_EQ(Child<QLabel>(*form, "ModelNameLbl").text().toStdString(), "Corvel Photo T500");
    EXPECT_EQ(Child<QLabel>(*form, "Memo1").text().toStdString(),
              "Offset input for CR motor calorific limitation");
    EXPECT_EQ(Child<QLabel>(*form, "Memo3").text().toStdString(),
              "A4 photo paper/glossy photo paper print");
    EXPECT_TRUE(StatusMemo().isReadOnly());
    EXPECT_TRUE(StatusMemo().font().bold());
    EXPECT_EQ(StatusMemo().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    auto& summary = Child(*form, "AdjustedItemsPnl");
    for (const std::string& name : TItemCatalogue::SummaryPanelNames()) {
        EXPECT_EQ(Child<QLabel>(summary, name).text().toStdString(), "") << name;
    }
    // Shown: the frame asked the printer straight away.
    EXPECT_EQ(StatusText().rfind("Printer is ready.\nInk remaining amount;", 0), 0u);
    // With no item chosen the canvas takes the place of the item panels.
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"CanvasPnl"});
}

// Clicks each item of each list in turn, starting every time with a choice standing in some other
// place, to see that one panel shows and that the choice is exclusive across lists, not just
// within a group box.
TEST_F(FormAdjustTest, ItemListsSwitchThePanels) {
    for (int list = 0; list < ItemListCount; ++list) {
        const auto id = static_cast<TItemList>(list);
        const auto& items = TItemCatalogue::List(id).items;
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].caption);
            // The page comes first: a hidden radio cannot be clicked, and a page change drops the
            // choice, which would undo the one made next.
            Child<QTabWidget>(*form, "AdjustmentTab").setCurrentIndex(list);
            Item(ListAppendix, 1).setChecked(true);
            // The item about to be clicked is the very one just checked, so another list gets a
            // choice that the click has to clear.
            if (id == ListAppendix && i == 1) {
                Item(ListAdjustment, 0).setChecked(true);
            }
            QAbstractButton& item = Item(id, static_cast<int>(i));
            // On the indicator: only the radio's own mark and caption take a click.
            QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(4, item.height() / 2));
            EXPECT_EQ(VisiblePanels(), std::vector<std::string>{items[i].panel});
            EXPECT_TRUE(Item(id, static_cast<int>(i)).isChecked());
            // The other lists lost their selection.
            EXPECT_EQ(Item(ListAppendix, 1).isChecked(), id == ListAppendix && i == 1);
            // Holds trivially for the adjustment list itself, where the item may rightly be
            // checked; for the other lists the item must have lost its mark.
            EXPECT_FALSE(id != ListAdjustment && Item(ListAdjustment, 0).isChecked());
        }
    }
    // A change of page alone clears the choice and brings the canvas back.
    Child<QTabWidget>(*form, "AdjustmentTab").setCurrentIndex(1);
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"CanvasPnl"});
    EXPECT_FALSE(Item(ListAppendix, 1).isChecked());
}

TEST_F(FormAdjustTest, MemoClickChoosesTheFullItem) {
    Child<QLineEdit>(*form, "USBIDInputEdit");  // exists before anything is chosen
    Child<QTabWidget>(*form, "AdjustmentTab").setCurrentIndex(2);
    // The click goes to the memo and not to the radio, yet it has to check the radio, switch the
    // panel and move the focus as a click on the item would.
    QTest::mouseClick(&Child(*form, "Memo2"), Qt::LeftButton);
    EXPECT_TRUE(Item(ListCheckPattern, 1).isChecked());
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"A4CheckPrintPnl"});
    // The form's own focusWidget() remembers its focus child even when the window is not active,
    // so this needs no activation.
    EXPECT_EQ(form->focusWidget(), &Child(*form, "HowToCheckA4Pat"));
}

TEST_F(FormAdjustTest, StatusColourFollowsTheMode) {
    TAdjustFrame& frame = form->Frame();
    frame.ShowStatus(StatusError, "Cannot file open.");
    EXPECT_EQ(StatusColour(), QColor(Qt::red));
    EXPECT_EQ(StatusText(), "Cannot file open.");
    frame.ShowStatus(StatusBusy, "Writing now...");
    EXPECT_EQ(StatusColour(), QColor(Qt::blue));
    // Still blue while the window is disabled.
    EXPECT_EQ(StatusMemo().palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::blue));
    // This mode adds a line break and the text to what stands there, while StatusAppend further
    // down adds the text alone. The error, busy and done modes replace the whole text.
    frame.ShowStatus(StatusNewLine, "Please wait..");
    EXPECT_EQ(StatusText(), "Writing now...\nPlease wait..");
    frame.ShowStatus(StatusDone, "Done.");
    EXPECT_EQ(StatusColour(), QColor(Qt::black));
    frame.ShowStatus(StatusAppend, " Next.");
    EXPECT_EQ(StatusText(), "Done. Next.");
    frame.ShowStatus(StatusInfo, "Printer is busy.");
    EXPECT_EQ(StatusColour(), QColor(Qt::black));
}

TEST_F(FormAdjustTest, WindowIsDisabledFromTheBusyMessageToTheDoneTimer) {
    TAdjustFrame& frame = form->Frame();
    // Keeps the printer occupied on the manual clock, so the next call has a wait to get through
    // before it reports ResultOk with the busy text up.
    printer->Printer().StartActivity(PrinterStateCleaning, 2000);
    ASSERT_EQ(frame.ShowStatus(StatusBusyAfterWait, "Writing now..."), ResultOk);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(TScreenCursor::IsBusy());
    EXPECT_EQ(StatusText(), "Writing now...");
    // A box raised while busy (the paper prompt) must still take its answer.
    QMessageBox box(QMessageBox::Critical, "Error", "Paper", QMessageBox::Ok, form.get());
    EXPECT_TRUE(box.isEnabled());

    // Done gives the cursor back at once but leaves the window disabled; a timer enables it later,
    // so the check has to let the event loop run.
    frame.ShowStatus(StatusDone, "Done.");
    EXPECT_FALSE(TScreenCursor::IsBusy());
    EXPECT_FALSE(form->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(form->isEnabled(), 2000);

    frame.ShowStatus(StatusBusy, "Writing now...");
    // An error result does not wait for that timer: the window is usable again when the call
    // returns.
    frame.HandleResultCode(ResultFileOpenError);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(TScreenCursor::IsBusy());
}

// A long wait's time gone stands under its busy text, which stays as the workflow wrote it; the
// next step's text takes it away, and the window keeps its size throughout.
TEST_F(FormAdjustTest, ProgressOfALongWaitMovesBesideItsTextAndGoesWithTheNextText) {
    TAdjustFrame& frame = form->Frame();
    auto& bar = Child<QProgressBar>(*form, "StatusProgress");
    // Taken before the bar first shows, so the later comparisons would catch a layout that grows
    // to make room for it.
    const QSize size = form->size();
    const std::string running = "Now, CR motor drive dispersion measurement sequence is running.";
    frame.ShowStatus(StatusBusy, running);
    EXPECT_FALSE(bar.isVisible());
    frame.ShowProgress(TProgressUnit::Milliseconds, 0, 40500);
    EXPECT_TRUE(bar.isVisible());
    // The total of 40.5 s is shown as 41, while time gone is rounded down.
    EXPECT_EQ(bar.text(), "0 s of 41 s");
    const int atStart = bar.value();
    frame.ShowProgress(TProgressUnit::Milliseconds, 12000, 40500);
    EXPECT_EQ(bar.text(), "12 s of 41 s");
    EXPECT_GT(bar.value(), atStart);
    // Time beyond the total is held at the total: 43000 becomes 40500, which shows as 40 s with
    // the bar full.
    frame.ShowProgress(TProgressUnit::Milliseconds, 43000, 40500);  // a slow printer
    EXPECT_EQ(bar.text(), "40 s of 41 s");
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(StatusText(), running);
    EXPECT_EQ(form->size(), size);
    // A line added below the busy text leaves the bar up; the done text that replaces it takes the
    // bar away.
    frame.ShowStatus(StatusNewLine, "Please wait..");
    EXPECT_TRUE(bar.isVisible());
    frame.ShowStatus(StatusDone,
                     "A value for the CR motor drive dispersion has successfully registered.");
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(form->size(), size);
}

// What a print has sent of its job, and a wait nobody knows the length of: done alone, with an
// empty bar rather than a guess.
TEST_F(FormAdjustTest, ProgressSaysWhatIsKnownOfAJobOrAWait) {
    struct TCase {
        TProgressUnit unit;
        int64_t done;
        int64_t total;
        std::string text;
        bool empty;
    };
    // Totals in bytes round up, so 177011 reads as 178 kB. When all of a job is sent, the part
    // done shows the same figure, 178 and not 177, so a finished job does not look one short. An
    // unknown total leaves only the amount done, and the bar stays at its minimum.
    const TCase cases[] = {
        {TProgressUnit::Bytes, 0, 177011, "0 kB of 178 kB", true},
        {TProgressUnit::Bytes, 120000, 400000, "120 kB of 400 kB", false},
        {TProgressUnit::Bytes, 400000, 400000, "400 kB of 400 kB", false},
        {TProgressUnit::Bytes, 177011, 177011, "178 kB of 178 kB", false},  // gone whole
        {TProgressUnit::Milliseconds, 12000, ProgressTotalUnknown, "12 s so far", true},
        {TProgressUnit::Bytes, 300000, ProgressTotalUnknown, "300 kB sent so far", true},
    };
    TAdjustFrame& frame = form->Frame();
    auto& bar = Child<QProgressBar>(*form, "StatusProgress");
    frame.ShowStatus(StatusBusy, "Printing now...");
    // The cases share one bar without a reset. The full bar of the fourth case is thus followed by
    // an unknown total, which must bring it back to empty.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        frame.ShowProgress(c.unit, c.done, c.total);
        EXPECT_TRUE(bar.isVisible());
        EXPECT_EQ(bar.text().toStdString(), c.text);
        EXPECT_EQ(bar.value() == bar.minimum(), c.empty);
        EXPECT_EQ(StatusText(), "Printing now...");
    }
}

TEST_F(FormAdjustTest, APauseOfAWorkflowKeepsTheWindowAlive) {
    bool ticked = false;
    // A zero timer fires only when events are processed, so the flag shows that the sleep below
    // runs the event loop instead of blocking it.
    QTimer::singleShot(0, [&] { ticked = true; });
    const int64_t start = clock.NowMs();
    // The frame's clock passes the pause on to the manual clock, which must advance by exactly the
    // 30000 asked for, with nothing added by the event processing.
    form->Frame().Clock().SleepMs(30000);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(clock.NowMs() - start, 30000);
}

TEST_F(FormAdjustTest, NoSecondHandlerWhileOneRuns) {
    TAdjustFrame& frame = form->Frame();
    frame.ShowStatus(StatusInfo, "first");
    // The body runs before RunHandler returns, so the clicks inside it arrive while a handler is
    // active. They must leave the status text and the canvas as they were.
    bool ran = frame.RunHandler([&] {
        // Whatever the waits let through, a click now starts nothing.
        Child<QPushButton>(*form, "GetStatusBtn").click();
        Item(ListMaintenance, 0).click();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(StatusText(), "first");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(VisiblePanels(), std::vector<std::string>{"CanvasPnl"});

    Child<QPushButton>(*form, "GetStatusBtn").click();
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and ignores the ink amounts that follow. The same click that did nothing above now works, so
    // the block ended with the handler.
    EXPECT_EQ(StatusText().rfind("Printer is ready.", 0), 0u);
}

TEST_F(FormAdjustTest, AHandlerWaitsUnderTheHourglassAndDropsTheClicksGivenMeanwhile) {
    TAdjustFrame& frame = form->Frame();
    auto& getStatus = Child<QPushButton>(*form, "GetStatusBtn");
    // Outside a handler a queued click goes through.
    frame.ShowStatus(StatusInfo, "first");
    // Serves as the control: it shows that a queued click really reaches Get Status, so its
    // absence further down means it was dropped and not that it never arrived.
    QueueClick(getStatus);
    QCoreApplication::processEvents();
    ASSERT_EQ(StatusText().rfind("Printer is ready.", 0), 0u);

    bool busyAtStart = false;
    frame.RunHandler([&] {
        // Before any busy message: a link that does not answer keeps the handler here.
        busyAtStart = TScreenCursor::IsBusy();
        // The box stub notes the cursor during this call. The arrow has to show while the box is
        // up, and the hourglass must be back when it returns.
        frame.MessageBox("Error", "program miss!!", TMsgIcon::Error, TMsgButtons::Ok);
        EXPECT_TRUE(TScreenCursor::IsBusy()) << "the hourglass again after the box";
        frame.ShowStatus(StatusError, "Communication error occurred.");
        // Clicked again during the wait; still queued when the handler ends.
        QueueClick(getStatus);
    });
    // Delivers whatever is still queued. A click that outlived the handler would run Get Status
    // here and replace the error text.
    QCoreApplication::processEvents();
    EXPECT_TRUE(busyAtStart);
    EXPECT_FALSE(boxes.busyOverLast) << "a box the technician must answer shows the arrow";
    EXPECT_FALSE(TScreenCursor::IsBusy());
    EXPECT_EQ(StatusText(), "Communication error occurred.") << "Get Status ran again";
}

TEST_F(FormAdjustTest, ALongStatusLineBreaksBetweenWordsWithItsContinuationIndented) {
    const std::string text =
        "The specific EEPROM data has been written properly.\nPerform A4 normal paper print and "
        "A4 photo quality ink jet paper print.";
    form->SetStatusText(text);
    // The plain text editor lays out its blocks lazily, so line counts and positions mean
    // something only after the text has been laid out for painting.
    form->Repaint();
    // Wrapping belongs to the layout alone; no break or indent may get into the text itself.
    EXPECT_EQ(StatusText(), text);
    // Each line break in the text starts a new block, so the first sentence is one block and the
    // long one the next.
    const QTextBlock shortLine = StatusMemo().document()->firstBlock();
    EXPECT_EQ(shortLine.layout()->lineCount(), 1);
    const QTextBlock longLine = shortLine.next();
    const QTextLayout& layout = *longLine.layout();
    ASSERT_GE(layout.lineCount(), 2) << "the status area is wide enough now: pick a longer text";
    const QString message = longLine.text();
    // Starts at the second line, because the first is the unindented one the others are measured
    // against.
    for (int n = 1; n < layout.lineCount(); ++n) {
        const int start = layout.lineAt(n).textStart();
        // The blank at a break stays at the end of the line before, so the character ahead of each
        // new line must be that blank.
        EXPECT_EQ(message.at(start - 1), QChar(' ')) << "broken inside a word at " << start;
        EXPECT_GT(layout.lineAt(n).x(), layout.lineAt(0).x());
    }
}

TEST_F(FormAdjustTest, AvailabilityReachesTheItemsOfTheWindow) {
    // Gathers the captions of enabled items over all pages, shown or not. Being a set, it does not
    // depend on order, and its size counts different captions.
    auto usable = [this] {
        std::set<std::string> items;
        for (int list = 0; list < ItemListCount; ++list) {
            const auto id = static_cast<TItemList>(list);
            const auto& info = TItemCatalogue::List(id);
            for (size_t i = 0; i < info.items.size(); ++i) {
                if (Item(id, static_cast<int>(i)).isEnabled()) {
                    items.insert(info.items[i].caption);
                }
            }
        }
        return items;
    };
    auto& getStatus = Child<QPushButton>(*form, "GetStatusBtn");

    // With this error raised the link still works, so a few items stay usable. The failed status
    // request further down leaves none.
    printer->Printer().RaiseError(4);
    getStatus.click();
    EXPECT_EQ(usable(), (std::set<std::string>{"Market setting", "Waste ink pad counter",
                                               "EEPROM data copy", "Save all EEPROM data"}));
    EXPECT_FALSE(Child(*form, "Memo1").isEnabled());

    printer->Printer().ClearError();
    // The printer's error is cleared first, so that the failed request alone accounts for the
    // empty set.
    printer->Printer().FailNext(static_cast<uint8_t>(TMsgType::Status), 1, 0x2000, 0x33);
    getStatus.click();
    EXPECT_TRUE(usable().empty()) << StatusText();
    EXPECT_FALSE(Child(*form, "Memo2").isEnabled());
    // Get Status is the way back, so it stays usable.
    EXPECT_TRUE(getStatus.isEnabled());

    // Nothing was repaired in between: the injected failure was used up by the click before, and
    // this one brings all 21 items back.
    getStatus.click();
    EXPECT_EQ(usable().size(), 21u) << StatusText();
    EXPECT_TRUE(Child(*form, "Memo2").isEnabled());
}

// Tab from the page's tab enters the item list at the chosen item, or else at the first item
// that can be chosen, whatever item had the focus before; then it goes on in the order the
// buttons below stand.
TEST_F(FormAdjustTest, TabEntersTheItemListAtTheChosenItemOrElseTheFirst) {
    auto& tab = Child<QTabWidget>(*form, "AdjustmentTab");
    auto clickItem = [this](TItemList list, int index) {
        QAbstractButton& item = Item(list, index);
        QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(4, item.height() / 2));
        form->Frame().DisableTimerTimer();
    };
    // The cases run in turn on one window and each inherits what the last one left. The raised
    // printer error is never cleared, so its case has to stay at the end.
    const struct {
        const char* what;
        std::function<void()> before;
        int page;
        const char* entered;
    } cases[] = {
        {"nothing chosen", [] {}, 0, "Market setting"},
        {"the last item chosen, then another page and back",
         [&] {
             clickItem(ListAdjustment, 8);
             tab.setCurrentIndex(1);
             tab.setCurrentIndex(0);
         },
         0, "Market setting"},
        {"an item chosen", [&] { clickItem(ListAdjustment, 4); }, 0, "Bi-D adjustment"},
        {"the first items disabled by a printer error",
         [&] {
             clickItem(ListMaintenance, 0);
             tab.setCurrentIndex(0);
             printer->Printer().RaiseError(4);
             Child<QPushButton>(*form, "GetStatusBtn").click();
         },
         1, "Waste ink pad counter"},
    };
    form->activateWindow();
    // Key presses go to QApplication::focusWidget(), which is null while none of the program's
    // windows is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        form->Frame().DisableTimerTimer();
        item.before();
        form->Frame().DisableTimerTimer();
        // Setting the page that is already up changes nothing, so the third case keeps its chosen
        // item. The last case moves from page 0 to page 1, loses its choice and falls back to the
        // first enabled item.
        tab.setCurrentIndex(item.page);
        QWidget* bar = tab.findChild<QTabBar*>();
        bar->setFocus(Qt::TabFocusReason);
        std::vector<std::string> visited;
        // Three steps are enough: the whole item list counts as a single stop, followed by the two
        // buttons.
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Focus on something that is not a button gives a question mark, so a wrong order
            // fails with a readable list and not with a null pointer.
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            visited.push_back(button != nullptr ? button->text().toStdString() : "?");
        }
        EXPECT_EQ(visited, (std::vector<std::string>{item.entered, "Get Status", "Quit"}));
    }
}

TEST_F(FormAdjustTest, CloseEndsTheLinkAndEmptiesTheSummary) {
    // Filled first, so that the empty label at the end shows it was cleared and not merely never
    // set.
    form->SetSummaryValue("ShowHeadIDPnl", "ABCDEFG");
    bool closed = false;
    QObject::connect(form.get(), &TFormAdjust::Closed, [&] { closed = true; });
    QTest::mouseClick(&Child<QPushButton>(*form, "AdjustQuitBtn"), Qt::LeftButton);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form->isVisible());
    // Read from the printer's side, so it shows that the link was ended there too and not just
    // that the window went away.
    EXPECT_FALSE(printer->Printer().Negotiated());
    // The closed form is hidden but not destroyed, so its labels can still be read.
    EXPECT_EQ(Child<QLabel>(*form, "ShowHeadIDPnl").text().toStdString(), "");
}

}  // namespace

// Texts whose run of blanks stood for a line break keep their blanks and break there.
TEST_F(FormAdjustTest, TextsWhoseBlanksStoodForALineBreakBreakThere) {
    for (const char* name : {"Label158", "Label141", "Label142", "BidPrintMsgLbl2"}) {
        SCOPED_TRACE(name);
        const auto& label = Child<QLabel>(*form, name);
        // The run of blanks must still be in the text: the break comes from the label's width and
        // not from an edited string.
        EXPECT_NE(label.text().indexOf("     "), -1);  // as the text stands
        const QFontMetrics metrics(label.font());
        // The label may not grow as wide as its text on one line, which forces a wrap; the height
        // check below then asks for room for at least two lines at that width.
        EXPECT_LT(label.maximumWidth(), metrics.horizontalAdvance(label.text()));
        EXPECT_GE(label.heightForWidth(label.maximumWidth()), 2 * metrics.lineSpacing());
    }
}
