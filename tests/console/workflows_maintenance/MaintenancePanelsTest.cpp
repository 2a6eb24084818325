// The maintenance, APG, CR and check-pattern panels' buttons in the main window, under the
// offscreen platform, against an in-process virtual printer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "console/TConnectSequence.h"
#include "console/TFormAdjust.h"
#include "console/panels/TEepromPanelWiring.h"
#include "console/panels/TMaintenancePanelWiring.h"
#include "console/panels/TPrintPanelWiring.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterExecution.h"

namespace {

// The virtual printer is attached under this number, and both the connect sequence and the form's
// port source use it, so the buttons reach that printer.
constexpr uint16_t Port = 1025;

// Stands in for the message boxes: each box is answered with Ok at once, so no test waits for a
// user. The text is recorded before onBox runs, and onBox runs before the answer is returned, so a
// test can change the printer while the program still believes the box is open.
class TBoxes : public TMessageBoxes {
public:
    TMsgAnswer MessageBox(const std::string&, const std::string& text, TMsgIcon,
                          TMsgButtons) override {
        texts.push_back(text);
        if (onBox) {
            onBox(text);
        }
        return TMsgAnswer::Ok;
    }
    std::vector<std::string> texts;
    std::function<void(const std::string&)> onBox;
};

class MaintenancePanels : public ::testing::Test {
protected:
    // The order matters. The printer is attached before the connect sequence looks for it, and the
    // form exists before the wirings, which take references to it and its frame. The print wiring
    // needs workflows of the EEPROM wiring, and the maintenance wiring needs those of the print
    // wiring.
    void SetUp() override {
        printer_ = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock_);
        printer_->AttachAsPort(Port);
        PortSetTimeouts(300, 300);
        clock_.Advance(10000);
        ASSERT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
        form_ = std::make_unique<TFormAdjust>(boxes_, nullptr, &clock_);
        form_->SetModelIndexSource([] { return uint8_t{1}; });
        form_->SetPortCodeSource([] { return Port; });
        eeprom_ = std::make_unique<TEepromPanelWiring>(*form_, form_->Frame());
        prints_ = std::make_unique<TPrintPanelWiring>(
            *form_, form_->Frame(), eeprom_->Workflows().headId, eeprom_->Workflows().usbId);
        wiring_ =
            std::make_unique<TMaintenancePanelWiring>(*form_, form_->Frame(), prints_->Workflows());
    }
    // Takes the objects down in the reverse order of SetUp, so no wiring outlives the form or the
    // workflows it was given, and the port is closed while the printer still exists.
    void TearDown() override {
        wiring_.reset();
        prints_.reset();
        eeprom_.reset();
        form_.reset();
        PortClose();
        printer_.reset();
        PortSetTimeouts(0, 0);
    }
    // Finds the button by its object name and clicks it in code. A missing button fails the test,
    // but the assertion returns only from this helper, so the lines after the call still run.
    void Click(const char* name) {
        auto* button = form_->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
        form_->Frame().DisableTimerTimer();
    }
    // Returns the whole memo with its lines joined by newlines, so comparing it with EXPECT_EQ
    // also fails on any extra line.
    std::string Status() const {
        return form_->findChild<QPlainTextEdit*>("StatusMemo")->toPlainText().toStdString();
    }
    TVirtualPrinter& Printer() { return printer_->Printer(); }

    TScopedXdgHome home_;
    TManualClock clock_;
    std::unique_ptr<TInProcessPrinter> printer_;
    TBoxes boxes_;
    std::unique_ptr<TFormAdjust> form_;
    std::unique_ptr<TEepromPanelWiring> eeprom_;
    std::unique_ptr<TPrintPanelWiring> prints_;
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
    // The counter is stored high byte first: 0x30 and 0x39 make 0x3039, which is 12345. Against
    // the limit of 45000 that is 27.43 percent, expected below as 28, so the rate is rounded up.
    Printer().SetEeprom(0x0C, 0x30);
    Printer().SetEeprom(0x0D, 0x39);
    QRadioButton* item = nullptr;
    // The radio button is found by its visible text, so a change of that caption makes the
    // assertion after the loop fail.
    for (QRadioButton* radio : form_->findChildren<QRadioButton*>()) {
        if (radio->text() == "Waste ink pad counter") {
            item = radio;
        }
    }
    ASSERT_NE(item, nullptr);
    item->click();
    EXPECT_EQ(form_->findChild<QLineEdit*>("ProCounterEdit")->text().toStdString(), "45000");
    Click("ProCounterCheckBtn");
    EXPECT_EQ(Status(), "Waste ink pad counter value = 12345\nWaste ink pad usage rate: 28%");
}

TEST_F(MaintenancePanels, NozzleCheckPrintsAndFeedsPaper) {
    Click("NozzleCheckPatternPrintBtn");
    EXPECT_EQ(Status(), "The nozzle check pattern print has been completed.");
    EXPECT_EQ(Printer().Execution().PagesPrinted(), 1u);
    // Drops the bytes of the pattern print, so the count below covers only what the paper feed
    // button sends: 15 line feed bytes.
    Printer().ClearReceivedData();
    Click("NozzleCheckPaperFeedBtn");
    const auto data = Printer().ReceivedData();
    EXPECT_EQ(std::count(data.begin(), data.end(), uint8_t{0x0A}), 15);
}

TEST_F(MaintenancePanels, ExchangeClosesTheWindowOnceItsHandlerHasReturned) {
    // Switches the printer off at the moment the program asks for it. The text has to match the
    // program's wording letter for letter, or the power stays on.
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
    // The loop has to process events itself, because the timer that closes the window cannot fire
    // otherwise. It ends as soon as the window closes and gives up after 10 seconds.
    while (!closed && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form_->Frame().PrinterOffFlag());  // used up by that close
    EXPECT_EQ(boxes_.texts.back(), "Disconnect AC cable.");
    EXPECT_EQ(Printer().Eeprom(0x30), 0x04);
}

}  // namespace

int main(int argc, char** argv) {
    // The platform must be chosen before QApplication is constructed, since Qt reads the variable
    // then. A value already set by the caller is kept, so the tests can also run on a real
    // display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
