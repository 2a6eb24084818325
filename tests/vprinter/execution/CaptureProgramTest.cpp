// vprinter --capture and the vprinter-capture reader as programs, with the control report.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths/TPaths.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/support/TChildProcess.h"
#include "tests/support/TScopedXdgHome.h"
#include "tests/vprinter/interpreter/TJobBytes.h"

namespace {

// The printer, the link connection and the control report all name this one port, so they reach
// the same running printer.
constexpr const char* Port = "USB007";

// Runs the real programs as child processes and keeps their logs, state and capture under one home
// directory. Members are destroyed in reverse order, so printer_ goes before home_, which names
// the directory its files are in.
class CaptureProgram : public ::testing::Test {
protected:
    std::string Bin(const char* name) const { return TPaths::ProgramDir() + "/" + name; }
    std::string Capture() const { return home_.Root() + "/link.capture"; }
    // Runs a program to its end; its exit status and what it printed.
    int Run(const std::vector<std::string>& args, std::string& output) {
        TChildProcess tool;
        const std::string log = home_.Root() + "/tool.log";
        // The ASSERT macros return without a value, so they can't be used in a function that
        // returns int; a failed start is recorded and the run goes on.
        EXPECT_TRUE(tool.Start(args, log));
        // The log is read only after this wait, when the program has written all it will print.
        const int status = tool.Wait(5000);
        std::ifstream in(log);
        std::stringstream s;
        s << in.rdbuf();
        output = s.str();
        return status;
    }
    // One link request the way libpktlink frames it; the reply's result.
    uint16_t Request(TByteStream& stream, TMsgType type, const std::vector<uint8_t>& payload) {
        // The number is raised before use, so the three requests of the test carry 1, 2 and 3.
        TWireFrame request{static_cast<uint8_t>(type), ++seq_, payload};
        TWireFrame reply;
        EXPECT_EQ(TWireCodec::Write(stream, request, 2000), TStreamResult::Ok);
        EXPECT_EQ(TWireCodec::Read(stream, reply, 2000, 2000), TFrameRead::Ok);
        uint16_t result = 0;
        uint8_t linkError = 0;
        std::vector<uint8_t> data;
        EXPECT_TRUE(TWireCodec::ParseReply(reply.payload, result, linkError, data));
        return result;
    }

    TScopedXdgHome home_;
    TChildProcess printer_;
    uint16_t seq_ = 0;
};

TEST_F(CaptureProgram, SessionIsCapturedReportedAndReadBack) {
    ASSERT_TRUE(printer_.Start({Bin("vprinter"), "--model", "t500", "--port", Port, "--state",
                                home_.Root() + "/p.state", "--capture", Capture()},
                               home_.Root() + "/printer.log"));
    // Waits up to 500 times 10 ms, about 5 s, for the port to come up. Running out of turns fails
    // nothing here; the connection check below does that.
    for (int i = 0; i < 500 && !TPortDirectory::IsLive(Port); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    {
        auto stream = TPortDirectory::ConnectLive(Port, 3000);
        ASSERT_NE(stream, nullptr);
        // The first two payload bytes are the lowest and highest version offered, which the
        // capture shows as "versions 1 to 1".
        EXPECT_EQ(Request(*stream, TMsgType::Negotiate, {1, 1, 0, 0}), 1);
        // With one argument the packet is 11 bytes long. The report must show the moved platen gap
        // while the printer runs, and the capture must show the same packet after it has ended.
        EXPECT_EQ(Request(*stream, TMsgType::Data, TJobBytes::FactoryPacket(0xD5, {4})), 1);
        EXPECT_EQ(Request(*stream, TMsgType::Terminate, {}), 1);

        std::string report;
        EXPECT_EQ(Run({Bin("vprinter"), "--port", Port, "--control", "report"}, report), 0);
        EXPECT_NE(report.find("platen gap: 4 PG++ (4.2mm)\n"), std::string::npos) << report;
        EXPECT_NE(report.find("waste ink pad counter: 150 of 40500\n"), std::string::npos);
    }
    // The printer has to end before its capture is read, because the summary is expected to hold
    // the closing "capture ended" line as well.
    printer_.Signal(SIGTERM);
    ASSERT_EQ(printer_.Wait(5000), 0);

    std::string out;
    ASSERT_EQ(Run({Bin("vprinter-capture"), "--summary", Capture()}, out), 0) << out;
    EXPECT_NE(out.find("Negotiate versions 1 to 1 -> ok, version 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Data 11 byte(s) at 0 -> ok\n"
                       "            = factory SetPlatenGap 04\n"
                       "            =   platen gap to position 4\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Terminate -> ok\n"), std::string::npos) << out;
    EXPECT_NE(out.find("capture ended"), std::string::npos) << out;

    // Anything else is refused with a message, not printed as if it were a capture.
    std::ofstream(home_.Root() + "/other.txt") << "hello\n";
    // Run replaces the whole of out, so the text of the earlier summary can't satisfy the check
    // that follows.
    EXPECT_EQ(Run({Bin("vprinter-capture"), home_.Root() + "/other.txt"}, out), 1);
    EXPECT_NE(out.find("is not a capture file"), std::string::npos) << out;
}

}  // namespace
