// The vprinter program: its claim on a port, its state file across runs, its control mode and
// a clean end on SIGTERM.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/paths/TPaths.h"
#include "platform/pktlink/pktlink.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/wire/TFdStream.h"
#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/support/TChildProcess.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TPrinterStateFile.h"

namespace {

// Runs the vprinter program as a child process and judges it from outside, by its exit status,
// output, sockets and state file. Start launches a printer on port USB006 and waits until its link
// socket is there. Control runs the same program again in its control mode, which reaches the
// running printer through the port name. The state file stays in the test's home, so a second
// Start in one test goes on from what the first run saved, once that run has been signalled and
// waited for.
class VprinterProgram : public ::testing::Test {
protected:
    std::string Program() const { return TPaths::ProgramDir() + "/vprinter"; }
    // No test makes the folder "sub", so the program has to make it.
    std::string State() const { return home_.Root() + "/sub/USB006.state"; }
    void Start(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {Program(), "--model", "t500", "--port",
                                         "USB006",  "--state", State()};
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_TRUE(printer_.Start(args, home_.Root() + "/out.log"));
        // Live means the name is claimed; the printer is ready once its link socket is there.
        // Bounded generously for a loaded machine under sanitizers.
        struct stat st {};
        // 2000 rounds of 10 ms give a slow start at least 20 seconds, while a quick one leaves the
        // loop as soon as both conditions hold.
        for (int i = 0;
             i < 2000 && !(TPortDirectory::IsLive("USB006") &&
                           ::stat(TPortDirectory::SocketPath("USB006").c_str(), &st) == 0);
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The loop also ends when its rounds run out, so both conditions are checked once more.
        ASSERT_TRUE(TPortDirectory::IsLive("USB006"));
        ASSERT_EQ(::stat(TPortDirectory::SocketPath("USB006").c_str(), &st), 0);
    }
    // Runs the control mode; its exit status and what it printed.
    int Control(const std::vector<std::string>& command, std::string* output = nullptr) {
        // The port name is all the control mode is given to find its printer; it needs neither
        // model nor state file.
        std::vector<std::string> args = {Program(), "--port", "USB006", "--control"};
        args.insert(args.end(), command.begin(), command.end());
        TChildProcess tool;
        // The same path serves each call. Tests that compare the whole output rely on it holding
        // this call's text alone.
        const std::string log = home_.Root() + "/control.log";
        EXPECT_TRUE(tool.Start(args, log));
        const int status = tool.Wait(5000);
        if (output != nullptr) {
            std::ifstream in(log);
            std::stringstream s;
            s << in.rdbuf();
            *output = s.str();
        }
        return status;
    }
    // May be called while the printer runs as well as after it has ended, since changes are saved
    // as they are made.
    TPrinterSnapshot Saved() {
        TPrinterSnapshot s;
        std::string error;
        EXPECT_TRUE(TPrinterStateFile::Load(State(), TPrinterModel::T500, s, error)) << error;
        return s;
    }

    // Declared before the child, so it is destroyed after it.
    TScopedXdgHome home_;
    TChildProcess printer_;
};

TEST_F(VprinterProgram, ControlModeSteersTheRunningPrinterAndTheStateIsKept) {
    Start();
    // The log is later searched for the lines of this command and the next one side by side, so no
    // logged command may come between them.
    EXPECT_EQ(Control({"paper-out"}), 0);
    EXPECT_EQ(Control({"error", "4"}), 0);
    EXPECT_EQ(Control({"ink", "1", "2", "3", "4", "5", "6"}), 0);
    EXPECT_EQ(Control({"poke", "0x5C", "0x41"}), 0);
    EXPECT_EQ(Control({"power-off"}), 0);
    std::string info;
    // Asked after power-off: a printer that is off still answers its control socket.
    EXPECT_EQ(Control({"info"}, &info), 0);
    EXPECT_NE(info.find("power: off"), std::string::npos) << info;
    EXPECT_NE(info.find("error code: 4"), std::string::npos) << info;
    // Bad commands say what is wrong and change nothing.
    EXPECT_EQ(Control({"ink", "1", "2"}), 2);
    // A bad command ends with 2, while 1 means that the printer could not be reached or would not
    // serve. An error code travels as one byte: 300 cut to eight bits would be 44, so it has to be
    // refused before it is sent.
    EXPECT_EQ(Control({"error", "300"}), 2);
    EXPECT_EQ(Control({"explode"}), 2);
    EXPECT_EQ(Control({"speed", "1000"}), 2);
    // The speed and the log, as the panel reads them.
    EXPECT_EQ(Control({"speed", "0.25"}), 0);
    // Without a value the command reads the speed instead of setting it.
    EXPECT_EQ(Control({"speed"}, &info), 0);
    EXPECT_NE(info.find("speed: 0.25"), std::string::npos) << info;
    EXPECT_EQ(Control({"log"}, &info), 0);
    EXPECT_NE(info.find("paper taken out\nerror 4 raised\n"), std::string::npos) << info;
    printer_.Signal(SIGTERM);
    // Status 0 shows that the program handled the signal and ended by itself; a process killed by
    // SIGTERM has no exit status of its own.
    EXPECT_EQ(printer_.Wait(5000), 0);
    EXPECT_FALSE(std::filesystem::exists(TPortDirectory::SocketPath("USB006")));
    const TPrinterSnapshot s = Saved();
    EXPECT_FALSE(s.paper);
    EXPECT_FALSE(s.power);
    // Still 4, so the refused "error 300" left no trace.
    EXPECT_EQ(s.error, 4);
    EXPECT_EQ(s.inks, (TInkLevels{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.eeprom[0x5C], 0x41);
    // The next run goes on from there; --factory-reset starts over.
    Start();
    EXPECT_EQ(Control({"info"}, &info), 0);
    EXPECT_NE(info.find("ink (Bk C LC M LM Y): 1 2 3 4 5 6"), std::string::npos) << info;
    printer_.Signal(SIGINT);
    // The first run has to be gone before the next starts, as both use the same port name and
    // state file.
    EXPECT_EQ(printer_.Wait(5000), 0);
    Start({"--factory-reset"});
    printer_.Signal(SIGTERM);
    EXPECT_EQ(printer_.Wait(5000), 0);
    // The image now lacks the 0x41 poked at 0x5C, which the run before this one had still kept.
    EXPECT_EQ(Saved().eeprom, TFactoryImage::Eeprom(TPrinterModel::T500));
}

TEST_F(VprinterProgram, ControlWithoutAPrinterSaysSo) {
    std::string output;
    // Start is not called, so nothing holds the port; the status is 1 and not 2, as the command
    // itself is well formed.
    EXPECT_EQ(Control({"info"}, &output), 1);
    EXPECT_NE(output.find("no virtual printer is serving port USB006"), std::string::npos)
        << output;
}

TEST_F(VprinterProgram, BadArgumentsAreRefusedWithUsage) {
    // Each list has one thing wrong with it, so a refusal can be put down to that one thing.
    const std::vector<std::vector<std::string>> cases = {
        {"--model", "t600", "--port", "USB006", "--state", State()},
        {"--model", "t500", "--state", State()},
        {"--model", "t500", "--port", "USB006"},
        {"--model", "t500", "--port", "USB/06", "--state", State()},
        {"--model", "t500", "--port", "USB006", "--state", State(), "--idle-exit", "soon"},
        {"--model", "t500", "--port", "USB006", "--state", State(), "--speed", "0"},
        {"--model", "t500", "--port", "USB006", "--state", State(), "--speed", "fast"},
        {"--bogus"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {Program()};
        args.insert(args.end(), c.begin(), c.end());
        TChildProcess p;
        ASSERT_TRUE(p.Start(args));
        EXPECT_NE(p.Wait(5000), 0) << c.back();
    }
    // Several cases name USB006 correctly and fail on another argument; none of them may leave the
    // port claimed.
    EXPECT_FALSE(TPortDirectory::IsLive("USB006"));
}

TEST_F(VprinterProgram, NameThatCannotBeListedIsWarnedAbout) {
    // Start is tied to USB006, so this printer is launched by hand.
    TChildProcess shadowed;
    const std::string log = home_.Root() + "/usb01.log";
    ASSERT_TRUE(shadowed.Start(
        {Program(), "--model", "t500", "--port", "USB01", "--state", home_.Root() + "/u.state"},
        log));
    // Being live is enough here, as the test never connects to the printer.
    for (int i = 0; i < 500 && !TPortDirectory::IsLive("USB01"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(TPortDirectory::IsLive("USB01"));
    shadowed.Signal(SIGTERM);
    // Waited for before the log is read, so all the output is there. Status 0 also shows that the
    // name only brings a warning and does not stop the printer from serving.
    EXPECT_EQ(shadowed.Wait(5000), 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("warning: port USB01 is not offered in the port list: its port "
                              "code 1025 is that of port USB001"),
              std::string::npos)
        << text.str();
}

TEST_F(VprinterProgram, IdleExitEndsAnUnusedPrinter) {
    Start({"--idle-exit", "1"});
    // No signal is sent: the printer has to end by itself within these four seconds.
    EXPECT_EQ(printer_.Wait(4000), 0);
    EXPECT_FALSE(TPortDirectory::IsLive("USB006"));
}

TEST_F(VprinterProgram, ControlMessagesHaveASocketOfTheirOwn) {
    Start();
    struct stat st {};
    ASSERT_EQ(::stat(TPortDirectory::ControlSocketPath("USB006").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // The mask drops the file type bits; what remains lets the owner alone read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // On the link a control message is a message no printer knows: refused, nothing done.
    auto link = TPortDirectory::ConnectLive("USB006", 2000);
    ASSERT_TRUE(link);
    // The payload 0 would switch the printer off if the link obeyed it. The control mode's "power:
    // on" below shows that it did not.
    ASSERT_EQ(TWireCodec::Write(*link, TWireFrame{static_cast<uint8_t>(TMsgType::SetPower), 1, {0}},
                                1000),
              TStreamResult::Ok);
    TWireFrame reply;
    ASSERT_EQ(TWireCodec::Read(*link, reply, 2000, 2000), TFrameRead::Ok);
    EXPECT_EQ(reply.type, static_cast<uint8_t>(TMsgType::Refused));
    ASSERT_FALSE(reply.payload.empty());
    EXPECT_EQ(reply.payload[0], static_cast<uint8_t>(TRefuseReason::UnknownType));
    std::string info;
    EXPECT_EQ(Control({"info"}, &info), 0);
    EXPECT_NE(info.find("power: on"), std::string::npos) << info;
    // Its socket goes with the printer.
    printer_.Signal(SIGTERM);
    EXPECT_EQ(printer_.Wait(4000), 0);
    EXPECT_NE(::stat(TPortDirectory::ControlSocketPath("USB006").c_str(), &st), 0);
}

TEST_F(VprinterProgram, StalledClientsHoldUpNobodyElse) {
    Start();
    // Three clients on the link and one on the control socket each begin a frame and stall.
    std::vector<std::unique_ptr<TByteStream>> stalled;
    for (int i = 0; i < 4; ++i) {
        // Clients 0 to 2 go to the link and client 3 to the control socket.
        auto s = i < 3 ? TPortDirectory::ConnectLive("USB006", 2000)
                       : TFdStream::ConnectUnix(TPortDirectory::ControlSocketPath("USB006"));
        ASSERT_TRUE(s);
        // The right first byte of a frame, so the printer cannot refuse it as noise and has to
        // wait for the rest.
        const uint8_t first = WireMagic0;
        ASSERT_EQ(s->WriteAll(&first, 1, 1000), TStreamResult::Ok);
        // Kept open: a stream destroyed here would hang up, and the client would no longer be
        // stalled.
        stalled.push_back(std::move(s));
    }
    // A host beside them, with the link library's own timeouts, is answered as ever.
    PortSetConnector({});
    PortSetTimeouts(0, 0);
    ASSERT_EQ(PortOpen(TPortDirectory::PortCode("USB006")), 1);
    // These two bytes are also the last two of the Negotiate payload that other tests write by
    // hand.
    LinkSetCommandCode(0x7C, 0x9A);
    uint8_t flag = 0;
    // The stalled clients connected earlier but never finished a request, so none of them holds
    // the link and this host gets it.
    ASSERT_EQ(LinkNegotiate(&flag), 1);
    std::array<uint8_t, LinkStatusReplySize> status{};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(LinkInquireStatus(status.data(), &flag), 1);
        EXPECT_EQ(status[0], 4);
    }
    // So is the control mode.
    std::string info;
    EXPECT_EQ(Control({"info"}, &info), 0);
    EXPECT_NE(info.find("channel: negotiated"), std::string::npos) << info;
    // The link library works on one port without a handle, so a port left open would stay open
    // beyond this test.
    PortClose();
    // Each half frame ended its own connection, recorded as the printer's fault.
    std::string log;
    // The printer drops a half frame after its own time bound, so the log is asked for again until
    // the entry appears, at most 100 times.
    for (int i = 0; i < 100 && log.find("cut short") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Control({"log"}, &log);
    }
    EXPECT_NE(log.find("a frame was cut short; the connection was dropped"), std::string::npos)
        << log;
}

// One connection holds the link, from its first link request until it leaves; then the next
// one has it, and finds the channel the first one negotiated closed.
TEST_F(VprinterProgram, TheLinkIsOneConnectionsUntilItLeaves) {
    Start();
    const auto request = [](TByteStream& link, TMsgType type, const std::vector<uint8_t>& payload,
                            TWireFrame& reply) {
        EXPECT_EQ(TWireCodec::Write(link, TWireFrame{static_cast<uint8_t>(type), 1, payload}, 1000),
                  TStreamResult::Ok);
        // The long first wait is for the last request of the test, which may have to wait until
        // the printer notices that the holder has gone.
        return TWireCodec::Read(link, reply, 4000, 2000) == TFrameRead::Ok;
    };
    auto first = TPortDirectory::ConnectLive("USB006", 2000);
    auto second = TPortDirectory::ConnectLive("USB006", 2000);
    ASSERT_TRUE(first && second);
    TWireFrame reply;
    // Both are connected by now; this first request, not the order of connecting, makes the first
    // one the holder.
    ASSERT_TRUE(request(*first, TMsgType::Negotiate, {1, 1, 0x7C, 0x9A}, reply));
    EXPECT_EQ(reply.type, static_cast<uint8_t>(TMsgType::Negotiate) | WireResponseBit);
    // DeviceId needs no negotiated channel, yet it is refused: a link message of any kind takes
    // the link.
    ASSERT_TRUE(request(*second, TMsgType::DeviceId, {}, reply));
    EXPECT_EQ(reply.type, static_cast<uint8_t>(TMsgType::Refused));
    ASSERT_FALSE(reply.payload.empty());
    EXPECT_EQ(reply.payload[0], static_cast<uint8_t>(TRefuseReason::PortBusy));
    std::string info;
    EXPECT_EQ(Control({"info"}, &info), 0);
    // The refused request left the holder's channel as it was.
    EXPECT_NE(info.find("channel: negotiated"), std::string::npos) << info;
    first.reset();
    // The holder has hung up: the second waits for it to let go, then has the link.
    ASSERT_TRUE(request(*second, TMsgType::DeviceId, {}, reply));
    // Answered on the same connection that was refused before, so a refusal for a busy port does
    // not end the connection.
    EXPECT_EQ(reply.type, static_cast<uint8_t>(TMsgType::DeviceId) | WireResponseBit);
    EXPECT_EQ(Control({"info"}, &info), 0);
    // The new holder has to negotiate for itself and does not inherit the command code of the one
    // before.
    EXPECT_NE(info.find("channel: closed"), std::string::npos) << info;
}

// A flood of connections takes no more than eight on each socket; the next is told why.
TEST_F(VprinterProgram, ConnectionsBeyondEightAreRefusedAtOnceAndSaySo) {
    Start();
    // One printer serves both rounds. The link's connections close at the end of the first, and
    // the control socket has its own eight.
    for (const bool control : {false, true}) {
        const std::string path = control ? TPortDirectory::ControlSocketPath("USB006")
                                         : TPortDirectory::SocketPath("USB006");
        // As every client does, each retries while the printer's queue of new connections is full.
        const auto connect = [&] {
            // Gives up after 100 tries, about two seconds of pauses, and returns null, which the
            // caller's ASSERT catches.
            std::unique_ptr<TByteStream> s;
            for (int i = 0; i < 100 && !s; ++i) {
                if (!(s = TFdStream::ConnectUnix(path))) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            return s;
        };
        // Holds the eight connections open until the round ends; they count as taken although they
        // send nothing.
        std::vector<std::unique_ptr<TByteStream>> open;
        for (int i = 0; i < 8; ++i) {
            open.push_back(connect());
            ASSERT_TRUE(open.back()) << path;
        }
        // Taken in the order they came: those eight before the ninth.
        auto ninth = connect();
        ASSERT_TRUE(ninth);
        TWireFrame refusal;
        // The ninth has sent nothing either: the refusal comes unasked, so a client learns of it
        // without making a request.
        ASSERT_EQ(TWireCodec::Read(*ninth, refusal, 2000, 2000), TFrameRead::Ok) << path;
        EXPECT_EQ(refusal.type, static_cast<uint8_t>(TMsgType::Refused));
        ASSERT_FALSE(refusal.payload.empty());
        EXPECT_EQ(refusal.payload[0], static_cast<uint8_t>(TRefuseReason::PortBusy));
        uint8_t more = 0;
        // After the refusal the printer hangs up, so the end of the stream is expected here and
        // not a timeout.
        EXPECT_EQ(ninth->ReadExact(&more, 1, 2000), TStreamResult::Closed) << path;
        if (control) {
            std::string out;
            // The eight control connections are still open, so the control mode is itself one too
            // many. It ends with 1, as its command is well formed.
            EXPECT_EQ(Control({"info"}, &out), 1);
            EXPECT_NE(out.find("vprinter: The printer on port USB006 has as many control "
                               "connections open as it serves; close one and try again."),
                      std::string::npos)
                << out;
        }
    }
    // Once they have gone, the printer serves again.
    std::string info;
    int status = 1;
    // The printer may need a moment to notice the hang-ups, so a refused try is repeated. Starting
    // status at 1 makes sure that at least one try is made.
    for (int i = 0; i < 50 && status != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        status = Control({"info"}, &info);
    }
    EXPECT_EQ(status, 0) << info;
}

TEST_F(VprinterProgram, NozzlesAreCloggedShownKeptAndCleared) {
    Start();
    std::string out;
    // The ink is accepted in lower case and shown in capitals. With no kind of fault named, a
    // clogged nozzle is "missing".
    EXPECT_EQ(Control({"nozzles", "clog", "bk", "0,5"}, &out), 0);
    EXPECT_EQ(out, "nozzle BK 0 missing\nnozzle BK 5 missing\n");
    EXPECT_EQ(Control({"nozzles", "clog", "C", "3", "broken"}), 0);
    EXPECT_EQ(Control({"mechanism", "show"}, &out), 0);
    // The faults are listed ink by ink, with those of BK before those of C.
    EXPECT_NE(out.find("nozzle BK 0 missing\nnozzle BK 5 missing\nnozzle C 3 broken\n"),
              std::string::npos)
        << out;
    // The first element names its type because a braced list of bare braces gives the compiler
    // nothing to deduce the element type from.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"nozzles", "clog", "K", "1"},
          {"nozzles", "clog", "BK", "90"},
          {"nozzles", "clog", "BK", "1,"},
          {"nozzles", "clog", "BK", "1", "weak"},
          {"nozzles", "clear", "X"},
          {"nozzles"}}) {
        EXPECT_EQ(Control(bad, &out), 2) << bad.back();
        EXPECT_NE(out.find("vprinter: "), std::string::npos) << out;
    }
    TPrinterSnapshot saved = Saved();
    ASSERT_TRUE(saved.nozzles);
    // Two on BK and one on C. The bad commands added none, not even "1," or the unknown kind
    // "weak", which both name a nozzle that would be valid by itself.
    EXPECT_EQ(saved.nozzles->Count(), 3);
    // Ink 1 is C: the numbers follow the order Bk C LC M LM Y, counted from 0.
    EXPECT_EQ(saved.nozzles->Fault(1, 3), TNozzles::TFault::Broken);
    EXPECT_EQ(Control({"nozzles", "clear", "BK"}, &out), 0);
    // Clearing one ink leaves the faults of the others, and the command answers with what remains.
    EXPECT_EQ(out, "nozzle C 3 broken\n");
    EXPECT_EQ(Control({"nozzles", "clear"}, &out), 0);
    EXPECT_EQ(out, "nozzles: all print\n");
    EXPECT_EQ(Saved().nozzles->Count(), 0);
}

}  // namespace
