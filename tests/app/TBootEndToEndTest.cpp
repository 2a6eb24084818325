/*
 * Drives the start-up path once, from the choices in the boot window through OK to a visible main
 * window, with a separate printer process behind the port. The test finds the widgets by object
 * name and reads the result from the windows and the port. The guard is declared first, so it is
 * destroyed last: the windows and boxes are gone before it stops the process.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/TApplicationWindows.h"
#include "app/TFormBoot.h"
#include "console/TFormAdjust.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/portsel/portsel.h"
#include "tests/app/TScriptedMessageBoxes.h"
#include "tests/support/ChildControl.h"

namespace {

// The built-in printer the first OK starts; stopped again whatever the test did.
class TBuiltInPrinterGuard {
public:
    explicit TBuiltInPrinterGuard(std::string port) : port_(std::move(port)) {}
    ~TBuiltInPrinterGuard() {
        PortClose();
        const int pid = TPortDirectory::OwnerPid(port_);
        // kill with a pid of zero or below would signal a whole group of processes.
        if (pid <= 0 || !TPortDirectory::IsLive(port_)) {
            return;
        }
        ::kill(pid, SIGTERM);
        // Waits at most 100 x 20 ms = 2 s before SIGKILL.
        for (int i = 0; i < 100 && TPortDirectory::IsLive(port_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (TPortDirectory::IsLive(port_)) {
            ::kill(pid, SIGKILL);
        }
    }

private:
    std::string port_;
};

// What a technician does on a fresh machine: the first listed port, a model, OK.
TEST(BootEndToEndTest, TheFirstListedPortReachesTheBuiltInPrinter) {
    TBuiltInPrinterGuard guard("USB001");
    TScriptedMessageBoxes boxes;
    TApplicationWindows windows(&boxes);
    windows.Start();
    TFormBoot& boot = windows.FormBoot();
    auto& ports = Child<QComboBox>(boot, "InterfaceCombo");
    ASSERT_GT(ports.count(), 0);
    ASSERT_EQ(ports.itemText(0).toStdString(), "USB001");

    Child<QComboBox>(boot, "ModelNameCombo").setCurrentIndex(0);
    ports.setCurrentIndex(0);
    Child<QPushButton>(boot, "PortSelectOKBtn").click();

    // front() is evaluated only when the check fails, so an empty list is no problem.
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
    EXPECT_FALSE(boot.isVisible());
    ASSERT_TRUE(windows.FormAdjust().isVisible());
    EXPECT_EQ(Child<QLabel>(windows.FormAdjust(), "ModelNameLbl").text().toStdString(),
              "Corvel Photo T500");
    EXPECT_EQ(PortCheckDeviceId(), 1);
    windows.FormAdjust().close();
}

}  // namespace
