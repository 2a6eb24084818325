// The printer's panel, offscreen, against a printer served on a port of the test: what its
// buttons do is seen by a host through the link in the same test.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "commands/CommandCodePair.h"
#include "platform/pktlink/pktlink.h"
#include "platform/ports/TPortClaim.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "tests/vprinter/interpreter/TJobBytes.h"
#include "vprinter/TPageWriter.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/TPrinterProcess.h"
#include "vprinter/TPrinterServer.h"
#include "vprinter/TVirtualPrinter.h"
#include "vprinter/panel/TPanelReadout.h"
#include "vprinter/panel/TPrinterPanel.h"
#include "vprinter/panel/TSheetScanDialog.h"
#include "vprinter/panel/TSheetViewer.h"
#include "vprinter/panel/TSheetsView.h"
#include "vprinter/scanner/TSheetScanService.h"

namespace {

constexpr const char* Port = "USB031";

class PrinterPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(claim_.Claim(Port, error)) << error;
        printer_.SetPagesFolder(pagesFolder_);
        pages_.Attach(printer_);
        process_ =
            std::make_unique<TPrinterProcess>(server_, claim_.ListenFd(), claim_.ControlFd());
        process_->SetScanHandler(&scanner_);
        serving_ = std::thread([this] { process_->Run(stop_, 0); });
        PortSetTimeouts(300, 300);
        panel_ = std::make_unique<TPrinterPanel>(Port);
        panel_->StopPolling();
        // Instant, so switching on is not two seconds of busy on the wall clock.
        panel_->findChild<QComboBox*>("speedCombo")->setCurrentText("instant");
        Click("setSpeedButton");
        ASSERT_EQ(printer_.Speed(), TPrinterClock::InstantSpeed);
    }
    void TearDown() override {
        uint8_t flag = 0;
        LinkTerminate(&flag);
        PortClose();
        PortSetTimeouts(0, 0);
        panel_.reset();
        stop_ = 1;
        if (serving_.joinable()) {
            serving_.join();
        }
        pages_.Detach(printer_);
        claim_.Release();
    }
    void Click(const char* name) {
        auto* button = panel_->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // The host as the boot window connects.
    void Connect() {
        PortClose();
        ASSERT_EQ(PortOpen(TPortDirectory::PortCode(Port)), 1);
        LinkSetCommandCode(CommandCodeFirst, CommandCodeSecond);
        uint8_t flag = 0;
        ASSERT_EQ(LinkNegotiate(&flag), 1);
    }
    // LinkInquireStatus's result, and the reply in status.
    uint16_t Status() {
        uint8_t flag = 0;
        return LinkInquireStatus(status_.data(), &flag);
    }
    void ExpectState(uint8_t state, uint8_t error = 0) {
        ASSERT_EQ(Status(), 1);
        EXPECT_EQ(status_[0], state);
        EXPECT_EQ(status_[1], error);
    }
    // A sheet's worth of data; whenever the printer does not take a block, whenNotNow runs
    // before it is sent again.
    void SendPage(const std::function<void()>& whenNotNow) {
        TJobBytes job;
        job.Reset()
            .Graphics()
            .Unit(10)
            .Resolution()
            .Raster(0x00, 720, 90)
            .R(1, 0x55)
            .Z(720 * 90 - 1, 0x11);
        job.Eject();
        const std::vector<uint8_t>& bytes = job.Bytes();
        for (size_t at = 0; at < bytes.size();) {
            uint8_t flag = 0;
            const auto n = static_cast<uint16_t>(std::min<size_t>(1000, bytes.size() - at));
            const uint16_t r = LinkSendData(bytes.data() + at, n, &flag);
            if (r == 1) {
                at += n;
                continue;
            }
            ASSERT_EQ(r, 0x2000);
            ASSERT_EQ(GetLinkErrorCode(), 0x33);
            whenNotNow();
        }
    }

    TScopedXdgHome home_;
    std::string pagesFolder_ = std::string(std::getenv("XDG_STATE_HOME")) + "/pages";
    TVirtualPrinter printer_{TPrinterModel::T500, TSystemClock::Default()};
    TPageWriter pages_{pagesFolder_, TSystemClock::Default(), [](const std::string&, bool) {}};
    TSheetScanService scanner_{pages_};
    TPrinterServer server_{printer_};
    TPortClaim claim_;
    std::unique_ptr<TPrinterProcess> process_;
    volatile std::sig_atomic_t stop_ = 0;
    std::thread serving_;
    std::unique_ptr<TPrinterPanel> panel_;
    std::array<uint8_t, 36> status_{};
};

TEST_F(PrinterPanelTest, ButtonsReachTheHostThroughTheLink) {
    Connect();
    ExpectState(4);

    // Power off: the printer answers nothing; on again, the host negotiates afresh.
    Click("powerButton");
    EXPECT_FALSE(printer_.PowerOn());
    EXPECT_EQ(Status(), 0x1100);
    Click("powerButton");
    Connect();
    ExpectState(4);
    EXPECT_TRUE(panel_->Readout().power);

    // Paper out, a page: paper out error until the Paper button, then the sheet comes out.
    Click("paperOutButton");
    ASSERT_TRUE(panel_->Refresh());
    const int sheetsBefore = panel_->Sheets()->count();
    int paperOut = 0;
    SendPage([&] {
        ++paperOut;
        ExpectState(0, 6);
        Click("paperButton");
    });
    EXPECT_EQ(paperOut, 1);
    ExpectState(4);
    pages_.Flush();
    ASSERT_TRUE(panel_->Refresh());
    EXPECT_EQ(panel_->Sheets()->count(), sheetsBefore + 1);

    // An error raised and cleared.
    auto* codes = panel_->findChild<QComboBox*>("errorCodes");
    codes->setCurrentIndex(codes->findData(18));
    Click("raiseErrorButton");
    ExpectState(0, 18);
    EXPECT_EQ(panel_->Readout().errorCode, 18);
    Click("clearErrorButton");
    ExpectState(4);

    // An ink level: light magenta, the fifth in the status reply.
    panel_->findChild<QSpinBox*>("inkLM")->setValue(23);
    Click("setInksButton");
    ASSERT_EQ(Status(), 1);
    EXPECT_EQ(status_[14 + 2 * 4], 23);
    EXPECT_EQ(panel_->Readout().inks[4], 23);

    // Waiting for the initial ink charge, and no longer.
    auto* before = panel_->findChild<QCheckBox*>("beforeChargeCheck");
    before->click();
    ExpectState(8);
    EXPECT_TRUE(panel_->Readout().beforeCharge);
    before->click();
    ExpectState(4);
}

TEST_F(PrinterPanelTest, MechanismShowsEveryValueTheMessageNamesAndEditsOne) {
    ASSERT_TRUE(panel_->Refresh());
    auto* table = panel_->findChild<QTableWidget*>("mechanismTable");
    const TMechanism before = printer_.Mechanism();
    ASSERT_EQ(table->rowCount(), static_cast<int>(panel_->Readout().mechanism.size()));
    ASSERT_GT(table->rowCount(), 0);
    const TMechanismValue first = panel_->Readout().mechanism.front();
    table->item(0, 2)->setText(QString::number(first.trueValue + 3));
    EXPECT_EQ(printer_.Mechanism().TrueValue(first.address), first.trueValue + 3);
    // The CR loads are rows too, the last two, with their measured range for a stored value.
    ASSERT_TRUE(panel_->Refresh());
    const int last = table->rowCount() - 1;
    ASSERT_EQ(panel_->Readout().mechanism.back().name, "cr-second");
    EXPECT_EQ(table->item(last, 1)->text(), "measured 546..870");
    table->item(last, 2)->setText("700");
    EXPECT_EQ(printer_.CarriageLoad().Second(), 700);

    Click("adjustedButton");
    EXPECT_TRUE(printer_.Mechanism().Matches(printer_.EepromImage()));
    Click("newBoardButton");
    EXPECT_FALSE(printer_.Mechanism() == before);
}

TEST(PanelReadout, MechanismLinesOfEitherShapeAreRead) {
    TPanelReadout r;
    r.ReadMechanism(
        "drifted with seed 7\n"
        "0x34 VSD1 Typ black: stored 5, true 3  (needs adjusting)\n"
        "head-angular stored=1 true=-2\n"
        "no values here\n"
        "cr-second true=700 measured=546..870\n");
    ASSERT_EQ(r.mechanism.size(), 3u);
    EXPECT_EQ(r.mechanism[0].name, "0x34 VSD1 Typ black");
    EXPECT_EQ(r.mechanism[0].address, 0x34);
    EXPECT_EQ(r.mechanism[0].stored, 5);
    EXPECT_EQ(r.mechanism[0].trueValue, 3);
    EXPECT_EQ(r.mechanism[1].name, "head-angular");
    EXPECT_EQ(r.mechanism[1].stored, 1);
    EXPECT_EQ(r.mechanism[1].trueValue, -2);
    // A CR load: no stored value, the drive it belongs to and the range it is measured in.
    EXPECT_EQ(r.mechanism[2].name, "cr-second");
    EXPECT_FALSE(r.mechanism[2].stored.has_value());
    EXPECT_EQ(r.mechanism[2].trueValue, 700);
    EXPECT_EQ(r.mechanism[2].crDrive, 2);
    EXPECT_EQ(r.mechanism[2].measured, "546..870");
}

TEST(PanelReadout, SheetsNewestFirstWithTheirDetailsInOrder) {
    const QStringList names = {
        "0002-20261220-101010-page.png",           "0002-20261220-101010-page-detail-2.png",
        "0002-20261220-101010-page-detail-10.png", "0002-20261220-101010-page-detail-1.png",
        "0010-20261220-101510-nozzle-check.png",   ".tmp-0011.png",
        "0001-20261220-100000-page.png",           "notes.txt"};
    EXPECT_EQ(TSheetsView::SheetFiles(names),
              (QStringList{"0010-20261220-101510-nozzle-check.png", "0002-20261220-101010-page.png",
                           "0001-20261220-100000-page.png"}));
    EXPECT_EQ(TSheetsView::DetailFiles("0002-20261220-101010-page.png", names),
              (QStringList{"0002-20261220-101010-page-detail-1.png",
                           "0002-20261220-101010-page-detail-2.png",
                           "0002-20261220-101010-page-detail-10.png"}));
}

}  // namespace

// What the exchange and an ink out ask of the person at the printer, from the panel alone.
TEST_F(PrinterPanelTest, CartridgesComeOutAndGoBackInAndNewInkEndsAnInkOut) {
    ASSERT_TRUE(panel_->Refresh());
    auto* label = panel_->findChild<QLabel*>("cartridgesLabel");
    auto* button = panel_->findChild<QPushButton*>("cartridgesButton");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(label->text(), "installed");
    Click("cartridgesButton");
    EXPECT_TRUE(printer_.Execution().Motion().CartridgesOut());
    EXPECT_EQ(label->text(), "pulled out");
    EXPECT_EQ(button->text(), "Put in cartridges");
    Click("cartridgesButton");
    EXPECT_FALSE(printer_.Execution().Motion().CartridgesOut());
    EXPECT_EQ(label->text(), "installed");

    // Inks above zero end "ink out", as paper ends "paper out"; one still empty keeps it.
    printer_.RaiseError(5);
    for (const auto& [levels, stillOut] : std::vector<std::pair<std::array<int, 6>, bool>>{
             {{80, 80, 80, 0, 80, 80}, true}, {{80, 80, 80, 80, 80, 80}, false}}) {
        for (size_t i = 0; i < levels.size(); ++i) {
            panel_
                ->findChild<QSpinBox*>(QString("ink") +
                                       std::array{"Bk", "C", "LC", "M", "LM", "Y"}[i])
                ->setValue(levels[i]);
        }
        Click("setInksButton");
        EXPECT_EQ(printer_.HasError(), stillOut);
    }
    EXPECT_EQ(panel_->findChild<QLabel*>("errorLabel")->text(), "none");

    // Switched off it has no state to tell.
    Click("powerButton");
    ASSERT_FALSE(printer_.PowerOn());
    EXPECT_EQ(panel_->findChild<QLabel*>("stateLabel")->text(), "switched off");
}

// "Scan this sheet..." in the viewer of a sheet the printer printed: the scan lands in the
// file named, and the dialog says where, or why not.
TEST_F(PrinterPanelTest, ScanThisSheetWritesTheScanAndSaysWhere) {
    Connect();
    SendPage([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    pages_.Flush();
    ASSERT_TRUE(panel_->Refresh());
    ASSERT_EQ(panel_->Sheets()->count(), 1);
    panel_->Sheets()->OpenSheet(panel_->Sheets()->item(0)->data(Qt::UserRole).toString());
    auto* viewer = panel_->findChild<TSheetViewer*>("sheetViewer");
    ASSERT_NE(viewer, nullptr);
    auto* button = viewer->findChild<QPushButton*>("scanSheetButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisibleTo(viewer));
    button->click();
    auto* dialog = viewer->findChild<TSheetScanDialog*>("sheetScanDialog");
    ASSERT_NE(dialog, nullptr);
    auto* dpi = dialog->findChild<QComboBox*>("scanDpiCombo");
    dpi->setCurrentIndex(dpi->findData(150));
    auto* file = dialog->findChild<QLineEdit*>("scanFileEdit");
    auto* message = dialog->findChild<QLabel*>("scanMessage");
    const auto scan = [&](const QString& path) {
        file->setText(path);
        dialog->findChild<QPushButton*>("scanButton")->click();
        QElapsedTimer waited;
        waited.start();
        while (dialog->Busy() && waited.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_FALSE(dialog->Busy());
        return message->text();
    };
    const QString home = QString::fromStdString(home_.Root());
    EXPECT_EQ(scan(home + "/sheet.png"),
              "Sheet 1 scanned into " + home + "/sheet.png (150 dpi, colour, 1417 x 1949 pixels).");
    EXPECT_EQ(QImage(home + "/sheet.png").size(), QSize(1417, 1949));
    EXPECT_EQ(scan(home + "/missing/sheet.png"),
              "Cannot write " + home + "/missing/sheet.png: No such file or directory.");
    EXPECT_EQ(scan(home + "/sheet.gif"), "The file name " + home +
                                             "/sheet.gif says no image format: name it .png, "
                                             ".jpg, .tif or .pnm.");
    EXPECT_TRUE(dialog->findChild<QPushButton*>("scanButton")->isEnabled());

    // Closed during a scan: the window goes at once, the scan still lands, then it is deleted.
    QPointer<TSheetScanDialog> closed(dialog);
    file->setText(home + "/after-close.png");
    dialog->findChild<QPushButton*>("scanButton")->click();
    ASSERT_TRUE(dialog->Busy());
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    QElapsedTimer waited;
    waited.start();
    while (closed && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(QImage(home + "/after-close.png").size(), QSize(1417, 1949));
}

// A 1280 x 800 laptop: the panel stands beside the main window (about 700 wide).
TEST_F(PrinterPanelTest, FitsBesideTheMainWindowOnASmallScreen) {
    panel_->show();
    const QSize least = panel_->minimumSizeHint();
    EXPECT_LE(panel_->width(), 580);
    EXPECT_LE(panel_->height(), 740);
    EXPECT_LE(least.width(), 580);
    EXPECT_LE(least.height(), 740);
}
