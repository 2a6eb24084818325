/*
 * Exercises connecting, failing to connect, closing and starting over, with the boot, main and
 * quit windows running against a printer in the same process. The fixture puts the printer behind
 * port code 1025, builds the windows with scripted message boxes and tears them down in the
 * opposite order. Connect presses the same controls a technician would, and the tests then look at
 * three places: the windows, the recorded boxes and the printer's own state. The failure cases
 * share one parameterised test, which breaks the printer, expects one box, repairs the printer and
 * connects again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include "app/TApplicationWindows.h"
#include "app/TFormBoot.h"
#include "app/TFormQuit.h"
#include "console/TFormAdjust.h"
#include "console/TWindowPlacement.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/app/TScriptedMessageBoxes.h"
#include "tests/support/ChildControl.h"
#include "vprinter/TInProcessPrinter.h"

namespace {

// Expected when the port has no printer, the printer is off or the device check fails. A failure
// in the negotiation gives the shorter NoChannelText instead.
const std::string NoPrinterText =
    "Communication error occurred.\nPlease confirm the power for printer and I/F cable "
    "connection.";
const std::string NoChannelText = "Communication error occurred.";
// Follows either text after a line break when the link error is LinkErrPortBusy.
const std::string InUseText = "The printer is in use by another program.";

// The boot window and the rest of the shell against a virtual printer on port "USB001".
class ConnectTest : public testing::Test {
protected:
    // Code 1025 is the port listed as USB001. Nothing is attached to 1026, USB002, which the
    // failure tests use as a port without a printer.
    void SetUp() override {
        printer = std::make_unique<TInProcessPrinter>(TPrinterModel::T510, clock);
        printer->AttachAsPort(1025);
        // A printer that keeps silent must not cost the suite seconds.
        PortSetTimeouts(300, 300);
        windows = std::make_unique<TApplicationWindows>(&boxes);
        windows->Start();
    }
    // The windows go first, while the port and the printer they work with still exist. The last
    // call keeps the 300 ms timeouts from carrying over into later tests of the same process.
    void TearDown() override {
        windows.reset();
        PortClose();
        printer.reset();
        PortSetTimeouts(0, 0);
    }

    TFormBoot& Boot() { return windows->FormBoot(); }
    TFormAdjust& Adjust() { return windows->FormAdjust(); }
    std::string ModelNameShown() {
        return Child<QLabel>(Adjust(), "ModelNameLbl").text().toStdString();
    }

    // Chooses as the technician does and presses OK.
    void Connect(int model, const char* port) {
        Child<QComboBox>(Boot(), "ModelNameCombo").setCurrentIndex(model);
        auto& ports = Child<QComboBox>(Boot(), "InterfaceCombo");
        const int index = ports.findText(port);
        // A failed ASSERT returns from Connect only, and the calling test carries on, so its own
        // checks must notice that nothing was connected.
        ASSERT_GE(index, 0) << port << " is not listed";
        ports.setCurrentIndex(index);
        Child<QPushButton>(Boot(), "PortSelectOKBtn").click();
    }

    // Checks both ends: the windows have changed over and the printer itself has seen a
    // negotiation. A null override cursor means that no hourglass is left showing.
    void ExpectSessionStarted(const std::string& modelName) {
        EXPECT_FALSE(Boot().isVisible());
        EXPECT_TRUE(Adjust().isVisible());
        EXPECT_EQ(ModelNameShown(), modelName);
        EXPECT_TRUE(printer->Printer().Negotiated());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // Members are built from top to bottom and destroyed in reverse. The clock has to precede the
    // printer that is given it, and the boxes the windows that receive their address.
    TManualClock clock;
    std::unique_ptr<TInProcessPrinter> printer;
    TScriptedMessageBoxes boxes;
    std::unique_ptr<TApplicationWindows> windows;
};

TEST_F(ConnectTest, OkConnectsAndHandsOverToTheMainWindow) {
    Connect(1, "USB001");
    ExpectSessionStarted("Corvel Photo T510");
    // ModelIndex counts from one and the combo box from zero, so row 1 gives 2.
    EXPECT_EQ(Boot().ModelIndex(), 2);
    EXPECT_EQ(Boot().PortCode(), 1025);
    EXPECT_TRUE(boxes.boxes.empty());
}

// Another printer answering is good enough at boot; the model check comes later.
TEST_F(ConnectTest, APrinterOfAnotherModelIsAcceptedAtBoot) {
    printer->Printer().SetModelName("Vantrel Stylus Q9");
    // Shows first that the changed name really alters the device check, which gives 0x1001 here
    // and not 1. The port is closed again so that the boot window opens it itself.
    ASSERT_EQ(PortOpen(1025), 1);
    ASSERT_EQ(PortCheckDeviceId(), 0x1001);
    PortClose();

    Connect(0, "USB001");
    EXPECT_FALSE(Boot().isVisible());
    EXPECT_TRUE(Adjust().isVisible());
    EXPECT_EQ(ModelNameShown(), "Corvel Photo T500");
    EXPECT_TRUE(boxes.boxes.empty());
    // The main window's Get Status, run as it opens, is stricter than the boot window.
    EXPECT_EQ(Child<QPlainTextEdit>(Adjust(), "StatusMemo").toPlainText().toStdString(),
              "Communication error occurred.\nCheck the I/F cable connection and power of "
              "printer.");
}

// One way for a connection to fail. The port is used for the first attempt only, because the
// second goes to USB001. The fault is applied before the first OK and the repair before the
// second.
struct TFailureCase {
    const char* name;
    const char* port;
    std::function<void(TVirtualPrinter&)> fault;
    std::function<void(TVirtualPrinter&)> repair;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// TFailureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ConnectFailureTest : public ConnectTest, public testing::WithParamInterface<TFailureCase> {};

TEST_P(ConnectFailureTest, ShowsTheErrorBoxKeepsTheBootWindowAndTheNextOkTriesAgain) {
    const TFailureCase& c = GetParam();
    // SetUp has already started the windows, so the fault meets the connection attempt and not the
    // start-up.
    c.fault(printer->Printer());

    Connect(1, c.port);

    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_EQ(boxes.boxes[0].caption, "Error!");
    EXPECT_EQ(boxes.boxes[0].text, c.text);
    EXPECT_EQ(boxes.boxes[0].icon, TMsgIcon::Error);
    EXPECT_EQ(boxes.boxes[0].buttons, TMsgButtons::Ok);
    EXPECT_FALSE(boxes.boxes[0].busyCursor);
    EXPECT_TRUE(Boot().isVisible());
    EXPECT_FALSE(Adjust().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The choice is kept even though the connection failed.
    EXPECT_EQ(Boot().ModelIndex(), 2);

    // Cases that use FailNext need no repair, since their fault covers one message and the first
    // OK has used it up. PortNotServed needs none either, because the retry chooses another port.
    c.repair(printer->Printer());
    Connect(1, "USB001");
    ExpectSessionStarted("Corvel Photo T510");
    // Still one box in total, so the successful second attempt showed none.
    EXPECT_EQ(boxes.boxes.size(), 1U);
}

// Leaves the printer as it is. PortNotServed uses it as the fault too, because there the port
// alone makes the connection fail.
const auto Nothing = [](TVirtualPrinter&) {};

// The last argument makes the case name part of the test name, so names must be unique and contain
// only characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, ConnectFailureTest,
    testing::Values(TFailureCase{"PortNotServed", "USB002", Nothing, Nothing, NoPrinterText},
                    TFailureCase{"PrinterOff", "USB001",
                                 [](TVirtualPrinter& p) { p.SetPower(false); },
                                 [](TVirtualPrinter& p) { p.SetPower(true); }, NoPrinterText},
                    TFailureCase{"DeviceCheckFails", "USB001",
                                 [](TVirtualPrinter& p) {
                                     p.FailNext(static_cast<uint8_t>(TMsgType::DeviceId), 1,
                                                WireResultBadReply, 0);
                                 },
                                 Nothing, NoPrinterText},
                    TFailureCase{"NegotiateFails", "USB001",
                                 [](TVirtualPrinter& p) {
                                     p.FailNext(static_cast<uint8_t>(TMsgType::Negotiate), 1,
                                                WireResultLinkError, LinkErrRefused);
                                 },
                                 Nothing, NoChannelText},
                    // Another program holds the link: the message says so on a line of its own.
                    TFailureCase{"DeviceCheckPortBusy", "USB001",
                                 [](TVirtualPrinter& p) {
                                     // Same message as in DeviceCheckFails, but with a link error
                                     // in place of a bad reply, which is what adds the in-use
                                     // line.
                                     p.FailNext(static_cast<uint8_t>(TMsgType::DeviceId), 1,
                                                WireResultLinkError, LinkErrPortBusy);
                                 },
                                 Nothing, NoPrinterText + "\n" + InUseText},
                    TFailureCase{"NegotiatePortBusy", "USB001",
                                 [](TVirtualPrinter& p) {
                                     p.FailNext(static_cast<uint8_t>(TMsgType::Negotiate), 1,
                                                WireResultLinkError, LinkErrPortBusy);
                                 },
                                 Nothing, NoChannelText + "\n" + InUseText}),
    [](const testing::TestParamInfo<TFailureCase>& info) { return info.param.name; });

TEST_F(ConnectTest, PortCodeFollowsTheChosenPortEvenWhenItCannotBeOpened) {
    // The attempt fails, as no printer is attached to USB002, yet the port code must still be that
    // of the choice, 1026.
    Connect(0, "USB002");
    EXPECT_EQ(Boot().ModelIndex(), 1);
    EXPECT_EQ(Boot().PortCode(), 1026);
}

// A whole session and the next one: the new model choice reaches the new main window.
TEST_F(ConnectTest, ClosingTheMainWindowEndsTheLinkAndContinueStartsOver) {
    Connect(0, "USB001");
    ExpectSessionStarted("Corvel Photo T500");

    Child<QPushButton>(Adjust(), "AdjustQuitBtn").click();
    EXPECT_FALSE(printer->Printer().Negotiated());
    EXPECT_FALSE(Adjust().isVisible());
    ASSERT_TRUE(windows->FormQuit().isVisible());
    uint8_t flag = 0;
    // Calls the link directly, past the windows. A result of 1 would mean that a negotiation still
    // gets through after the main window has closed.
    EXPECT_NE(LinkNegotiate(&flag), 1) << "the port should be closed";

    Child<QPushButton>(windows->FormQuit(), "NextBtn").click();
    ASSERT_TRUE(Boot().isVisible());
    EXPECT_EQ(Child<QComboBox>(Boot(), "ModelNameCombo").currentIndex(), -1);

    // Takes the other model on purpose: a main window still showing the first session's name would
    // fail the next check.
    Connect(1, "USB001");
    ExpectSessionStarted("Corvel Photo T510");
    EXPECT_EQ(Boot().ModelIndex(), 2);
    EXPECT_TRUE(boxes.boxes.empty());
}

// The close box during a workflow says at once that the window closes when the printer has
// finished, and it does so then, not before.
TEST_F(ConnectTest, ClosingDuringAHandlerIsSaidAtOnceAndHappensWhenItEnds) {
    Connect(0, "USB001");
    std::string shown;
    bool visibleInside = false;
    // The close request is made from inside the running handler. Events are processed there too,
    // so that a close which was merely queued would have its chance to happen too early. The
    // findings are stored in locals and checked after the handler has returned.
    ASSERT_TRUE(Adjust().Frame().RunHandler([&] {
        Adjust().close();
        QApplication::processEvents();
        shown = Child<QPlainTextEdit>(Adjust(), "StatusMemo").toPlainText().toStdString();
        visibleInside = Adjust().isVisible();
    }));
    EXPECT_TRUE(visibleInside);
    EXPECT_NE(shown.find(TFormAdjust::ClosesWhenDone), std::string::npos) << shown;
    EXPECT_TRUE(Adjust().isVisible());  // the handler's end closes it, just after
    // The close is delivered by the event loop, so it takes this pass before the main window goes
    // and the quit window appears.
    QApplication::processEvents();
    EXPECT_FALSE(Adjust().isVisible());
    EXPECT_TRUE(windows->FormQuit().isVisible());
    EXPECT_FALSE(printer->Printer().Negotiated());
}

// Each Continue round shows the windows again exactly where they first stood: in the middle of
// the screen, and the quit window wide enough for its caption.
TEST_F(ConnectTest, EveryRoundShowsTheWindowsCentredWhereTheyFirstStood) {
    // Centres are whole pixels, so halving an odd size may shift them by one. An offset of (1, 0)
    // passes, while (1, 1) adds up to 2 and fails.
    auto centred = [](const QWidget& window) {
        const QPoint offset =
            window.geometry().center() - window.screen()->availableGeometry().center();
        return offset.manhattanLength() <= 1;
    };
    const QRect boot = Boot().geometry();
    EXPECT_TRUE(centred(Boot()));
    QRect adjust;
    QRect quit;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Connect(0, "USB001");
        ASSERT_TRUE(Adjust().isVisible());
        // The first round records the geometry that the later rounds are compared with, so the
        // comparison below has meaning from round 1 on.
        if (round == 0) {
            adjust = Adjust().geometry();
            EXPECT_TRUE(centred(Adjust()));
        }
        EXPECT_EQ(Adjust().geometry(), adjust);

        Child<QPushButton>(Adjust(), "AdjustQuitBtn").click();
        TFormQuit& form = windows->FormQuit();
        ASSERT_TRUE(form.isVisible());
        if (round == 0) {
            quit = form.geometry();
            EXPECT_TRUE(centred(form));
            EXPECT_GE(form.width(), TWindowPlacement::CaptionWidth(form));
        }
        EXPECT_EQ(form.geometry(), quit);

        Child<QPushButton>(form, "NextBtn").click();
        ASSERT_TRUE(Boot().isVisible());
        EXPECT_EQ(Boot().geometry(), boot);
    }
}

TEST_F(ConnectTest, QuitAfterASessionClosesThePortAndEndsTheProgram) {
    Connect(0, "USB001");
    Adjust().close();
    // Created after the main window has closed, so the single signal counted comes from pressing
    // Quit.
    QSignalSpy closed(&Boot(), &TFormBoot::Closed);
    Child<QPushButton>(windows->FormQuit(), "QuitBtn").click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(windows->FormQuit().isVisible());
    EXPECT_NE(PortCheckDeviceId(), 1) << "the port should be closed";
}

}  // namespace
