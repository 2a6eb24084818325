// The maintenance, APG, CR and check-pattern panels' buttons in the main window, under the
// offscreen platform, against an in-process virtual printer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "console/panels/TMaintenancePanelWiring.h"
#include "tests/support/TPanelWindowFixture.h"
#include "vprinter/TPrinterExecution.h"

namespace {

// Clicks the panels' buttons in a real window and checks what their handlers leave behind: the
// status text, the message boxes and the state of the virtual printer. The base fixture supplies
// the window, the workflows and the printer, and the wiring built on top of them connects the
// buttons to the handlers.
class MaintenancePanels : public TPanelWindowFixture {
protected:
    void SetUp() override {
        TPanelWindowFixture::SetUp();
        // Needs the window and the workflows, so it can only be built after the base SetUp has
        // run.
        wiring_ =
            std::make_unique<TMaintenancePanelWiring>(*form_, form_->Frame(), prints_->Workflows());
    }
    void TearDown() override {
        // Dropped before the base takes down the window, frame and workflows it was built on.
        wiring_.reset();
        TPanelWindowFixture::TearDown();
    }

    std::unique_ptr<TMaintenancePanelWiring> wiring_;
};

TEST_F(MaintenancePanels, CleaningAndCounterButtonsRunTheirHandlers) {
    Click("CleaningOKBtn");
    EXPECT_EQ(Status(), "The head cleaning has completed.");
    EXPECT_EQ(Printer().Execution().Cleanings(), 1u);

    // Choosing the counter item shows the limit; Read uses it.
    Printer().SetEeprom(0x2B, 50);
    Printer().SetEeprom(0x3E, 0);
    Printer().SetEeprom(0x3F, 0);
    Printer().SetEeprom(0x0C, 0x30);
    Printer().SetEeprom(0x0D, 0x39);
    QRadioButton* item = nullptr;
    // The item is found by its label; if none carries it, the assertion below ends the test before
    // the null pointer is used.
    for (QRadioButton* radio : form_->findChildren<QRadioButton*>()) {
        if (radio->text() == "Waste ink pad counter") {
            item = radio;
        }
    }
    ASSERT_NE(item, nullptr);
    // The EEPROM bytes have to be in place before this click, because it already works out the
    // limit: 50 in 0x2B gives 45000. The counter 0x3039 is 12345, or 27.4 percent of that, shown
    // rounded up as 28.
    item->click();
    EXPECT_EQ(form_->findChild<QLineEdit*>("ProCounterEdit")->text().toStdString(), "45000");
    Click("ProCounterCheckBtn");
    EXPECT_EQ(Status(), "Waste ink pad counter value = 12345\nWaste ink pad usage rate: 28%");
}

TEST_F(MaintenancePanels, NozzleCheckPrintsAndFeedsPaper) {
    Click("NozzleCheckPatternPrintBtn");
    EXPECT_EQ(Status(), "The nozzle check pattern print has been completed.");
    EXPECT_EQ(Printer().Execution().PagesPrinted(), 1u);
    // Drops the bytes of the pattern print, so that the count covers the 15 line feeds of the
    // paper feed alone.
    Printer().ClearReceivedData();
    Click("NozzleCheckPaperFeedBtn");
    const auto data = Printer().ReceivedData();
    EXPECT_EQ(std::count(data.begin(), data.end(), uint8_t{0x0A}), 15);
}

TEST_F(MaintenancePanels, ExchangeClosesTheWindowOnceItsHandlerHasReturned) {
    // Plays the person at the printer: the power goes off while the box asking for it is up,
    // before the handler continues.
    boxes_.onBox = [this](const std::string& text) {
        if (text == "Trun off the printer. Don't disconnect AC cable.") {
            Printer().SetPower(false);
        }
    };
    bool closed = false;
    QObject::connect(form_.get(), &TFormAdjust::Closed, [&closed] { closed = true; });
    Click("ExchangeSequence1Pnl");
    EXPECT_FALSE(closed);  // not while the handler runs
    // The close follows on a short timer; a loaded machine may take its time.
    QElapsedTimer waited;
    waited.start();
    // No event loop is running in the test, so the timer behind the close fires only while events
    // are processed here.
    while (!closed && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form_->Frame().PrinterOffFlag());  // used up by that close
    EXPECT_EQ(boxes_.texts.back(), "Disconnect AC cable.");
    EXPECT_EQ(Printer().Eeprom(0x30), 0x04);
}

}  // namespace

// The tests need their own main because a QApplication must exist before any widget is made.
int main(int argc, char** argv) {
    // Qt picks its platform when the application is constructed, so the default is set before
    // that; a platform already chosen in the environment is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
