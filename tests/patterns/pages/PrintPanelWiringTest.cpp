/*
 * Clicks a print button in an offscreen Qt window and follows the click through the wiring and the
 * adjust frame to the bytes on the fake link, which are then interpreted as a page. The file has
 * its own main because widgets need a QApplication before they are created.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "console/TAdjustFrame.h"
#include "console/panels/TPrintPanelWiring.h"
#include "workflows/eeprom/TPHeadID.h"
#include "workflows/eeprom/TPUsbId.h"
#include "platform/time/TManualClock.h"
#include "tests/console/TRecordingAdjustView.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/patterns/pages/TPageCapture.h"

namespace {

TEST(PrintPanelWiringTest, HeadCheckPrintButtonPrintsTheHeadCheckPage) {
    TFakeLink& fake = TFakeLink::Instance();
    fake.Reset();
    TManualClock clock;
    fake.SetClock(&clock);
    TRecordingAdjustView view;
    TAdjustFrame frame(view, clock);
    QWidget window;
    auto* print = new QPushButton("Print", &window);
    // The wiring is handed the window and not the button, so the button must already be a child
    // with this object name when the wiring is constructed.
    print->setObjectName("HeadCheckPrintBtn");
    TPHeadID headId;
    TPUsbId usbId(clock);
    TPrintPanelWiring wiring(window, frame, headId, usbId);

    print->click();

    EXPECT_EQ(view.statusText, "The head check pattern print has completed.");
    TPageCapture printed(fake.eeprom);
    TJobInterpreter interpreter(printed);
    const auto bytes = fake.SentBytes();
    interpreter.Feed(bytes.data(), bytes.size());
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_NE(printed.pages[0].FindLabel("Nozzle Column Shift"), nullptr);
    EXPECT_TRUE(printed.refusals.empty());
}

}  // namespace

// The platform must be set before QApplication reads it; the final 0 keeps a value already in the
// environment.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
