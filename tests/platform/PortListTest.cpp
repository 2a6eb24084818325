// The port list and how a port code finds its printer: built-in printers, printers started by
// hand, claims, stale sockets, and the on-demand start.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "platform/paths/TPaths.h"
#include "platform/ports/TPortClaim.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/ports/TPortList.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "tests/support/TChildProcess.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

std::vector<std::string> List() {
    std::vector<std::string> names;
    EXPECT_TRUE(TPortList::Enumerate(names));
    return names;
}

// Enumerates afresh on each call, so it can be polled through WaitUntil.
bool Listed(const std::string& name) {
    const auto names = List();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Tests before the first sleep and once more after the last, so a condition that is already met
// costs no time. Only the sleeps count towards the limit; a slow condition makes the real wait
// longer.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// Ends a printer this test did not start as a child (the on-demand start detaches it).
void StopDetachedPrinter(const std::string& port) {
    const int pid = TPortDirectory::OwnerPid(port);
    // The process number alone proves nothing, as a lock file can outlive its printer; the signal
    // is sent only while the port is live. SIGTERM lets the printer clean up, and SIGKILL follows
    // if it is still live after 3 seconds.
    if (pid > 0 && TPortDirectory::IsLive(port)) {
        kill(pid, SIGTERM);
        if (!WaitUntil([&] { return !TPortDirectory::IsLive(port); }, 3000)) {
            kill(pid, SIGKILL);
        }
    }
}

std::string Vprinter() {
    return TPaths::ProgramDir() + "/vprinter";
}

TEST(PortCode, FollowsTheBootWindowsConversion) {
    // Digits are read up to the first other character: "USB12A" gives 1024 + 12 = 1036 and "USB"
    // without digits gives 1024. "COM1" has neither prefix and gives 0.
    const std::pair<const char*, uint16_t> cases[] = {
        {"USB001", 1025}, {"QXUSB002", 1026}, {"QXUSB001", 1025}, {"LPT1:", 1152},
        {"LPT2:", 1153},  {"USB", 1024},      {"USB12A", 1036},   {"COM1", 0}};
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(TPortDirectory::PortCode(name), code) << name;
    }
}

// Each test gets a home of its own, so claims and sockets of one are not seen by the next. The
// empty connector makes PortOpen go through the real port directory.
class PortList : public ::testing::Test {
protected:
    void SetUp() override { PortSetConnector({}); }
    void TearDown() override { PortClose(); }
    TScopedXdgHome home_;
};

TEST_F(PortList, BuiltInsAreAlwaysThere) {
    EXPECT_EQ(List(), (std::vector<std::string>{"USB001", "USB002"}));
}

TEST_F(PortList, ClaimedNamesAppearUnlessFilteredOrTheirCodeIsTaken) {
    std::string error;
    TPortClaim usb3, qx1, qx4, usb4, com3;
    ASSERT_TRUE(usb3.Claim("USB003", error)) << error;
    ASSERT_TRUE(qx1.Claim("QXUSB001", error)) << error;  // 1025, as the built-in USB001
    ASSERT_TRUE(qx4.Claim("QXUSB004", error)) << error;
    ASSERT_TRUE(usb4.Claim("USB004", error)) << error;  // 1028, as QXUSB004 before it
    ASSERT_TRUE(com3.Claim("COM3", error)) << error;
    // The built-in ports come first, then the claimed names in sorted order, and the first name to
    // take a code keeps it. QXUSB004 sorts before USB004 and takes 1028, so USB004 is left out
    // although its claim succeeded.
    EXPECT_EQ(List(), (std::vector<std::string>{"USB001", "USB002", "QXUSB004", "USB003"}));
    usb3.Release();
    EXPECT_FALSE(Listed("USB003"));
}

// A printer that would never be listed must be able to say why.
TEST_F(PortList, NamesThatWouldNotBeListedSayWhy) {
    std::string error;
    TPortClaim qx4;
    ASSERT_TRUE(qx4.Claim("QXUSB004", error)) << error;
    // An empty reason means the name would be listed. The answer does not depend on a claim, so a
    // printer can ask before it takes the name, and a claimed name such as QXUSB004 does not clash
    // with itself. "USB01" converts to 1025 like USB001 and is turned away for that.
    const std::pair<const char*, const char*> cases[] = {
        {"USB003", ""},
        {"USB001", ""},
        {"QXUSB004", ""},
        {"QXUSB001", "port code 1025 is that of port USB001"},
        {"USB01", "port USB001"},
        {"USB004", "port code 1028 is that of port QXUSB004"},
        {"COM3", "only names beginning with \"USB\", \"QXUSB\" or \"LPT\""}};
    for (const auto& [name, reason] : cases) {
        const std::string why = TPortDirectory::WhyUnlisted(name);
        if (*reason == '\0') {
            EXPECT_EQ(why, "") << name;
        } else {
            EXPECT_NE(why.find(reason), std::string::npos) << name << ": " << why;
        }
    }
}

TEST_F(PortList, OneNameOneClaim) {
    std::string error;
    // Two claim objects in one process exclude each other just as two printers would, and
    // Release() hands the name on at once.
    TPortClaim first, second;
    ASSERT_TRUE(first.Claim("USB007", error));
    EXPECT_FALSE(second.Claim("USB007", error));
    EXPECT_NE(error.find("already claimed"), std::string::npos) << error;
    EXPECT_FALSE(second.Claim("../USB007", error));  // a name never leaves the folder
    first.Release();
    EXPECT_TRUE(second.Claim("USB007", error)) << error;
}

// Whatever the umask, nobody else can reach either socket at any moment: a mode set after the
// socket exists would leave a window, and a check after bind would refuse the claim.
TEST_F(PortList, SocketsAreForThisUserAloneFromTheStart) {
    // With the umask at 0 nothing is masked off, so the modes checked below are those the claim
    // itself brings about. The old value is put back before the first ASSERT can leave the test.
    const mode_t old = ::umask(0);
    std::string error;
    TPortClaim claim;
    const bool claimed = claim.Claim("USB007", error);
    ::umask(old);
    ASSERT_TRUE(claimed) << error;
    for (const std::string& path : {claim.SocketPath(), claim.ControlSocketPath()}) {
        struct stat st {};
        // lstat does not follow links, so the path itself has to be the socket.
        ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
        EXPECT_TRUE(S_ISSOCK(st.st_mode)) << path;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
    }
}

// A printer takes its lock before it binds its socket; while it starts, its port is listed and
// PortOpen waits for it instead of calling the port unknown.
TEST_F(PortList, PrinterThatHasOnlyItsLockYetIsListed) {
    ASSERT_TRUE(TPaths::EnsureDirectory(TPaths::RuntimeDir(), 0700));
    const int lock = ::open(TPortDirectory::LockPath("USB008").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(lock, 0);
    // A flock lock belongs to the open file, so the directory's own attempt on the same path is
    // refused even within this process. Closing the descriptor gives the lock up, and the port
    // leaves the list with it.
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(Listed("USB008"));
    ::close(lock);
    EXPECT_FALSE(Listed("USB008"));
}

TEST_F(PortList, FolderOthersCanWriteToIsNotTrusted) {
    std::string error;
    TPortClaim mine;
    ASSERT_TRUE(mine.Claim("USB003", error)) << error;
    // Once others can write to the folder its contents no longer count: the list shrinks to the
    // built-in ports, new claims fail, and even the live USB003 cannot be opened. The claim itself
    // survives, so the port is back as soon as the mode is.
    ASSERT_EQ(::chmod(TPaths::RuntimeDir().c_str(), 0777), 0);
    EXPECT_EQ(List(), (std::vector<std::string>{"USB001", "USB002"}));
    TPortClaim other;
    EXPECT_FALSE(other.Claim("USB004", error));
    EXPECT_NE(error.find("writable by nobody else"), std::string::npos) << error;
    EXPECT_EQ(PortOpen(1027), 0x1000);
    ASSERT_EQ(::chmod(TPaths::RuntimeDir().c_str(), 0700), 0);
    EXPECT_TRUE(Listed("USB003"));
}

TEST_F(PortList, SocketsOfDeadPrintersAreNotListedAndGetRemoved) {
    ASSERT_TRUE(TPaths::EnsureDirectory(TPaths::RuntimeDir(), 0700));
    // Socket files, link and control, with nobody listening and nobody holding the lock.
    const std::vector<std::string> sockets = {TPortDirectory::SocketPath("USB009"),
                                              TPortDirectory::ControlSocketPath("USB009")};
    for (const std::string& socket : sockets) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, socket.c_str());
        // bind creates the socket file and close leaves it behind, just as a killed printer would.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        ::close(fd);
    }
    std::ofstream(TPortDirectory::LockPath("USB009")) << "999999\n";
    // The lock file names a process, but nobody holds the lock, and the lock is what counts.
    // Listing the ports also clears the dead sockets away, which the next loop checks.
    EXPECT_FALSE(Listed("USB009"));
    for (const std::string& socket : sockets) {
        EXPECT_FALSE(std::filesystem::exists(socket)) << socket;
    }
    EXPECT_EQ(PortOpen(TPortDirectory::PortCode("USB009")), 0x1000);
}

TEST_F(PortList, HandStartedPrinterIsListedAndASecondOneRefusesItsName) {
    TChildProcess first;
    ASSERT_TRUE(first.Start({Vprinter(), "--model", "t510", "--port", "USB005", "--state",
                             home_.Root() + "/USB005.state"}));
    ASSERT_TRUE(WaitUntil([] { return Listed("USB005"); }));
    TChildProcess second;
    ASSERT_TRUE(second.Start({Vprinter(), "--model", "t500", "--port", "USB005", "--state",
                              home_.Root() + "/other.state"}));
    // Exit code 3 is the printer's answer to a name that is already taken.
    EXPECT_EQ(second.Wait(5000), 3);
    ASSERT_EQ(PortOpen(1029), 1);
    EXPECT_EQ(PortCheckDeviceId(), 1);
    char name[30];
    ASSERT_EQ(PortGetModelName(name), 1);
    // The first printer is the T510 and the refused one a T500, so the name proves which process
    // serves the port.
    EXPECT_STREQ(name, "Corvel Photo T510");
    PortClose();
    // An orderly stop returns 0 and removes the socket file at once, without waiting for a later
    // listing to do it.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(5000), 0);
    EXPECT_FALSE(std::filesystem::exists(TPortDirectory::SocketPath("USB005")));
    EXPECT_FALSE(Listed("USB005"));
}

TEST_F(PortList, BuiltInPrinterStartsOnDemand) {
    // Makes sure that nothing is running yet, so it is PortOpen that starts the printer.
    ASSERT_FALSE(TPortDirectory::IsLive("USB001"));
    EXPECT_EQ(PortOpen(1025), 1);
    EXPECT_TRUE(TPortDirectory::IsLive("USB001"));
    EXPECT_EQ(PortCheckDeviceId(), 1);
    char name[30];
    EXPECT_EQ(PortGetModelName(name), 1);
    EXPECT_STREQ(name, "Corvel Photo T500");
    // The second built-in is a T510, and a running one is reused, not started twice.
    EXPECT_EQ(PortOpen(1026), 1);
    EXPECT_EQ(PortGetModelName(name), 1);
    EXPECT_STREQ(name, "Corvel Photo T510");
    // The same process number after closing and opening again shows that the running printer was
    // found and no second one started.
    const int pid = TPortDirectory::OwnerPid("USB002");
    PortClose();
    EXPECT_EQ(PortOpen(1026), 1);
    EXPECT_EQ(TPortDirectory::OwnerPid("USB002"), pid);
    PortClose();
    EXPECT_TRUE(std::filesystem::exists(TPaths::StateDir() + "/USB001.state"));
    // It draws its sheets into a folder of its own beside its state.
    std::ifstream cmdline("/proc/" + std::to_string(TPortDirectory::OwnerPid("USB001")) +
                          "/cmdline");
    std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    // The kernel separates the arguments with zero bytes; with spaces in their place an option and
    // its value can be searched for as one string.
    std::replace(args.begin(), args.end(), '\0', ' ');
    EXPECT_NE(args.find("--pages " + TPaths::StateDir() + "/pages/USB001"), std::string::npos)
        << args;
    // These printers are not children of the test and outlive PortClose, so they have to be ended
    // by hand.
    StopDetachedPrinter("USB001");
    StopDetachedPrinter("USB002");
    EXPECT_FALSE(TPortDirectory::IsLive("USB001"));
    EXPECT_FALSE(TPortDirectory::IsLive("USB002"));
}

TEST_F(PortList, BuiltInPrinterStartsAtTheChosenSpeed) {
    ::setenv("SVCADJUST_VPRINTER_SPEED", "instant", 1);
    // The printer is started within this call and takes the speed along on its command line, so
    // the variable needs to be set only this long.
    EXPECT_EQ(PortOpen(1025), 1);
    ::unsetenv("SVCADJUST_VPRINTER_SPEED");
    EXPECT_EQ(PortCheckDeviceId(), 1);
    PortClose();
    std::ifstream cmdline("/proc/" + std::to_string(TPortDirectory::OwnerPid("USB001")) +
                          "/cmdline");
    std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    std::replace(args.begin(), args.end(), '\0', ' ');
    EXPECT_NE(args.find("--speed instant"), std::string::npos) << args;
    StopDetachedPrinter("USB001");
}

}  // namespace
