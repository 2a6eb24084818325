// The EEPROM panels' buttons in the main window, under the offscreen platform: each is found by
// its name and runs its workflow against an in-process virtual printer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "console/TConnectSequence.h"
#include "console/TFormAdjust.h"
#include "console/panels/TEepromPanelWiring.h"
#include "eepcopy/TPEEPROMCopy.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

// Builds the real adjustment window over an in-process T510 and presses its buttons by object
// name, as a user would. A click passes through the panel wiring to a workflow, which talks to the
// printer over the port; the tests then look at the printer's EEPROM, the status area, the message
// boxes and the visible panel. The fixture must connect the printer before it builds the window
// and take everything down in reverse.
constexpr uint16_t Port = 1025;

// Answers each box with OK, so no test stops at a modal dialog, and keeps the texts so that a test
// can tell what was asked, or that nothing was.
class TAnswerOk : public TMessageBoxes {
public:
    TMsgAnswer MessageBox(const std::string&, const std::string& text, TMsgIcon,
                          TMsgButtons) override {
        texts.push_back(text);
        return TMsgAnswer::Ok;
    }
    std::vector<std::string> texts;
};

class EepromPanels : public ::testing::Test {
protected:
    void SetUp() override {
        printer_ = std::make_unique<TInProcessPrinter>(TPrinterModel::T510, clock_);
        printer_->AttachAsPort(Port);
        PortSetTimeouts(300, 300);
        clock_.Advance(10000);
        ASSERT_EQ(TConnectSequence::Run(1, Port).result, ResultOk);
        form_ = std::make_unique<TFormAdjust>(boxes_, nullptr, &clock_);
        // Index 2 is the model choice under which the market byte 0x5B is expected to become 0xFA.
        form_->SetModelIndexSource([] { return uint8_t{2}; });
        form_->SetPortCodeSource([] { return Port; });
        wiring_ = std::make_unique<TEepromPanelWiring>(*form_, form_->Frame());
    }
    // The wiring was built on the form and its frame, so it goes first; the port is closed while
    // the printer attached to it still exists.
    void TearDown() override {
        wiring_.reset();
        form_.reset();
        PortClose();
        printer_.reset();
        PortSetTimeouts(0, 0);
    }
    // A click as the technician makes it, then the window's re-enable timer.
    void Click(const char* name) {
        auto* button = form_->findChild<QPushButton*>(name);
        // A fatal assertion leaves just this helper, not the calling test; it keeps the null
        // button from being used.
        ASSERT_NE(button, nullptr) << name;
        button->click();
        // No event loop runs here, so the timer's handler is called by hand. Qt ignores click() on
        // a disabled button, so a later click could otherwise do nothing.
        form_->Frame().DisableTimerTimer();
    }
    std::string Status() const {
        return form_->findChild<QPlainTextEdit*>("StatusMemo")->toPlainText().toStdString();
    }

    TScopedXdgHome home_;
    // Declared before the printer and the form because both are given this clock; members are
    // destroyed in reverse order, so it outlives them.
    TManualClock clock_;
    std::unique_ptr<TInProcessPrinter> printer_;
    TAnswerOk boxes_;
    std::unique_ptr<TFormAdjust> form_;
    std::unique_ptr<TEepromPanelWiring> wiring_;
};

TEST_F(EepromPanels, EveryButtonOfTheItemsIsThere) {
    for (const char* name :
         {"DefaultSetOKBtn", "DestCheckBtn", "USBIDInputOKBtn", "USBIDReadOutBtn",
          "HeadIDInputOKBtn", "HeadIDReadBtn", "HeadCheckPrintShowBtn", "HeadIDInputShowBtn",
          "HeadCheckPaperFeedBtn", "EepDataCopyBackUpStartPnl", "EepDataCopyLoadStartPnl",
          "EepromReadoutBtn"}) {
        // findChild matches the class as well as the name, so a label or plain panel with the
        // right name would still fail.
        EXPECT_NE(form_->findChild<QPushButton*>(name), nullptr) << name;
    }
    EXPECT_EQ(form_->findChild<QPushButton*>("EepDataCopyBackUpStartPnl")->cursor().shape(),
              Qt::PointingHandCursor);
}

TEST_F(EepromPanels, HeadIdInputWritesThePrinterAndTheSummary) {
    form_->findChild<QLineEdit*>("HeadIDInputEdit")->setText("12345678ABCDUK4");
    Click("HeadIDInputOKBtn");
    // 0x49 holds character 14, where K is 9, and 0x4A holds character 7, where 7 is 0x3F.
    EXPECT_EQ(printer_->Printer().Eeprom(0x49), 9);
    EXPECT_EQ(printer_->Printer().Eeprom(0x4A), 0x3F);
    EXPECT_EQ(Status(), "The head ID has been written properly.");
    auto* summary = form_->findChild<QLabel*>("ShowHeadIDPnl");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text().toStdString(), "12345678ABCDUK4");
    // The check character for this text is 3, so the 4 is the one mistake in it.
    form_->findChild<QLineEdit*>("HeadIDInputEdit")->setText("000000AAAAAAUA4");
    Click("HeadIDInputOKBtn");
    EXPECT_EQ(Status(), "Check ID is wrong.");
}

TEST_F(EepromPanels, MarketBackupAndPageButtonsRunTheirWorkflows) {
    // 0xBA and 0xFA differ in the single bit 0x40, so the button has to change this byte.
    printer_->Printer().SetEeprom(0x5B, 0xBA);
    Click("DefaultSetOKBtn");
    EXPECT_EQ(printer_->Printer().Eeprom(0x5B), 0xFA);
    ASSERT_FALSE(boxes_.texts.empty());
    EXPECT_EQ(boxes_.texts.back(), "Click the [OK] button to restart the printer.");

    // The market button restarted the printer. The manual clock moves only when told to, so the
    // busy time must be skipped before the backup talks to the printer.
    clock_.Advance(TVirtualPrinter::ResetBusyMs + 1000);
    Click("EepDataCopyBackUpStartPnl");
    EXPECT_TRUE(std::filesystem::exists(TPEEPROMCopy::BackupFilePath())) << Status();

    Click("HeadCheckPrintShowBtn");
    // The test does not show the window, so isVisible() would not do; isVisibleTo() asks whether
    // the panel would appear if the form were shown.
    EXPECT_TRUE(form_->findChild<QWidget*>("HeadCheckPrintPnl")->isVisibleTo(form_.get()));
    Click("HeadIDInputShowBtn");
    EXPECT_TRUE(form_->findChild<QWidget*>("HeadIDInputPnl")->isVisibleTo(form_.get()));
}

TEST_F(EepromPanels, ARestoreFromAFolderSaysSoInTheStatusAreaAndAsksNothing) {
    // Creates a folder at the very path where the backup file belongs, so the path exists but
    // cannot be read as a file.
    std::filesystem::create_directories(TPEEPROMCopy::BackupFilePath());
    // 0x5C is the first byte of the USB ID, one of the bytes a restore would overwrite.
    const uint8_t before = printer_->Printer().Eeprom(0x5C);
    Click("EepDataCopyLoadStartPnl");
    EXPECT_EQ(Status(), "Cannot read data from file.\n" + TPEEPROMCopy::BackupFilePath() +
                            " is a folder, not a file");
    EXPECT_TRUE(boxes_.texts.empty());
    EXPECT_EQ(printer_->Printer().Eeprom(0x5C), before);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when QApplication is constructed, so it must be set before that. A
    // platform already chosen in the environment is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Widgets cannot be created without a QApplication, which is why these tests have their own
    // main.
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
