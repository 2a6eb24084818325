// Link faults: a peer that misbehaves on the socket, and a real printer process that is killed
// or falls silent. Every call must come back with its code within its bound, and the next
// PortClose/PortOpen must recover.

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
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

namespace {

using TClockMs = std::chrono::steady_clock;
// Short bounds, so the silent cases cost a fraction of a second.
constexpr int TestReplyMs = 300;
// Far above the bound: only a call that ignores its bound gets near it.
constexpr auto Hang = std::chrono::milliseconds(3000);

// Starts from 0, so a query that leaves the variable alone yields 0, which matches none of the
// fault codes the tests expect.
int16_t IoError() {
    int16_t code = 0;
    PortGetIoErrorCode(&code);
    return code;
}

using TBehaviour = std::function<void(TByteStream&, const TWireFrame&)>;

// The well-behaved answer: the request's type with the response bit set, its sequence number
// echoed, and a payload of code 1, detail 0 and the ID text. It replies this way to whatever
// request arrives, so it serves as the default behaviour and as the peer that the recovery steps
// reconnect to.
void AnswerDeviceId(TByteStream& s, const TWireFrame& request) {
    const std::string id = "MFG:Vantrel;MDL:Corvel Photo T500;CMD:VRAS;";
    TWireFrame reply{static_cast<uint8_t>(request.type | WireResponseBit), request.seq,
                     TWireCodec::ReplyPayload(1, 0, std::vector<uint8_t>(id.begin(), id.end()))};
    TWireCodec::Write(s, reply, 500);
}

// A peer on a socketpair that reads each request and does whatever its behaviour says.
class FakePeer : public ::testing::Test {
protected:
    // The connector replaces the real port lookup. For each connection it makes a socket pair,
    // hands one end to the port library and serves the other on a thread, so a test meets a fresh
    // peer after each reopen.
    void SetUp() override {
        PortSetTimeouts(TestReplyMs, TestReplyMs);
        PortSetConnector([this](uint16_t) -> std::unique_ptr<TByteStream> {
            std::unique_ptr<TFdStream> host;
            std::unique_ptr<TFdStream> peer;
            if (!TFdStream::Pair(host, peer)) {
                return nullptr;
            }
            // The old thread has to be joined before peer_ is assigned, because assigning to a
            // joinable std::thread ends the program. stop_ goes back to false only after that
            // join, or the old thread could miss the request to stop.
            Stop();
            stop_ = false;
            peer_ = std::thread([this, p = std::shared_ptr<TFdStream>(std::move(peer))] {
                while (!stop_) {
                    TWireFrame request;
                    // The short first wait sets how soon an idle peer looks at stop_ again, and so
                    // how long Stop() can block in its join.
                    const TFrameRead r = TWireCodec::Read(*p, request, 20, 500);
                    if (r == TFrameRead::Idle) {
                        continue;
                    }
                    // A closed or broken stream ends the thread without any stop request; Stop()
                    // still has to join it.
                    if (r != TFrameRead::Ok) {
                        return;
                    }
                    // The behaviour is fetched anew for each request, so SetBehaviour also takes
                    // effect on a thread that is already running.
                    Behaviour()(*p, request);
                }
            });
            return host;
        });
    }
    void TearDown() override {
        // The host end closes first, then the thread is joined. The connector has to go as well,
        // since its lambda holds a pointer to this fixture and the library would otherwise keep it
        // past the fixture's life. Bounds of 0 bring back the library's defaults.
        PortClose();
        Stop();
        PortSetConnector({});
        PortSetTimeouts(0, 0);
    }
    void SetBehaviour(TBehaviour behaviour) {
        std::lock_guard<std::mutex> lock(mutex_);
        behaviour_ = std::move(behaviour);
    }
    // Hands out a copy, so the lock is not held while a behaviour runs and SetBehaviour does not
    // wait for a slow one.
    TBehaviour Behaviour() {
        std::lock_guard<std::mutex> lock(mutex_);
        return behaviour_;
    }
    // May be called repeatedly: the connector, the end of each case and TearDown all do so, and
    // the joinable() check makes a further call harmless.
    void Stop() {
        stop_ = true;
        if (peer_.joinable()) {
            peer_.join();
        }
    }

    // Guards behaviour_, which the test thread writes and the peer thread reads.
    std::mutex mutex_;
    TBehaviour behaviour_ = AnswerDeviceId;
    std::atomic<bool> stop_{false};
    std::thread peer_;
};

// Each case runs one device check against a misbehaving peer on a new connection, then repeats the
// check against a good peer on another. A failure names its case through the streamed text.
TEST_F(FakePeer, EachMisbehaviourHasItsCodeAndReopenRecovers) {
    struct TCase {
        const char* name;
        TBehaviour behaviour;
        uint16_t rc;
        int16_t io;  // 0: not checked
    };
    auto garbage = [](TByteStream& s, const TWireFrame&) {
        const std::string text = "Hello, this is not a frame at all";
        s.WriteAll(reinterpret_cast<const uint8_t*>(text.data()), text.size(), 500);
    };
    // Only the last byte is inverted. Type, sequence number and length stay right, so nothing but
    // the check over the frame can reject it.
    auto badCrc = [](TByteStream& s, const TWireFrame& r) {
        auto bytes = TWireCodec::Encode(TWireFrame{static_cast<uint8_t>(r.type | WireResponseBit),
                                                   r.seq, TWireCodec::ReplyPayload(1, 0, {'M'})});
        bytes.back() ^= 0xFF;
        s.WriteAll(bytes.data(), bytes.size(), 500);
    };
    // The sequence number matches the request, so the reply cannot be dropped as stale and has to
    // be judged by its type.
    auto wrongType = [](TByteStream& s, const TWireFrame& r) {
        TWireCodec::Write(s, TWireFrame{0x87, r.seq, TWireCodec::ReplyPayload(1, 0)}, 500);
    };
    auto shortPayload = [](TByteStream& s, const TWireFrame& r) {
        TWireCodec::Write(s, TWireFrame{static_cast<uint8_t>(r.type | WireResponseBit), r.seq, {1}},
                          500);
    };
    // The frame and its code are in order; only the MDL field is absent from the ID, so the fault
    // lies in the text and not in the transport.
    auto noModel = [](TByteStream& s, const TWireFrame& r) {
        const std::string id = "MFG:Vantrel;CMD:VRAS;";
        TWireCodec::Write(
            s,
            TWireFrame{static_cast<uint8_t>(r.type | WireResponseBit), r.seq,
                       TWireCodec::ReplyPayload(1, 0, std::vector<uint8_t>(id.begin(), id.end()))},
            500);
    };
    auto silent = [](TByteStream&, const TWireFrame&) {};
    // Five bytes of a correct frame and then nothing. The host has begun a frame that never
    // completes, and the table expects the same outcome as for silence, not the malformed-frame
    // code.
    auto halfFrame = [](TByteStream& s, const TWireFrame& r) {
        auto bytes = TWireCodec::Encode(TWireFrame{static_cast<uint8_t>(r.type | WireResponseBit),
                                                   r.seq, TWireCodec::ReplyPayload(1, 0)});
        s.WriteAll(bytes.data(), 5, 500);
    };
    auto hangUp = [](TByteStream& s, const TWireFrame&) { s.Close(); };
    // The stale reply carries the previous sequence number and the code 0x3000. If the host took
    // it for its answer the check would fail with that code; the expected 1 shows that it is
    // skipped and the following reply is used.
    auto staleFirst = [](TByteStream& s, const TWireFrame& r) {
        TWireFrame stale{static_cast<uint8_t>(r.type | WireResponseBit),
                         static_cast<uint16_t>(r.seq - 1), TWireCodec::ReplyPayload(0x3000, 0)};
        TWireCodec::Write(s, stale, 500);
        AnswerDeviceId(s, r);
    };
    // Three groups of outcome: an answer that makes no sense gives 0x3000, an answer that does not
    // arrive in full within the bound gives 0x1100 with -81, and a lost connection gives 0x1000
    // with -105.
    const TCase cases[] = {
        {"garbage", garbage, 0x3000, 0},
        {"bad crc", badCrc, 0x3000, 0},
        {"wrong response type", wrongType, 0x3000, 0},
        {"payload too short", shortPayload, 0x3000, 0},
        {"device ID without a model", noModel, 0x3000, 0},
        {"silent", silent, 0x1100, -81},
        {"half a frame", halfFrame, 0x1100, -81},
        {"hangs up", hangUp, 0x1000, -105},
        {"stale answer first", staleFirst, 1, 0},
    };
    for (const TCase& c : cases) {
        // Set before the port opens, so the new peer misbehaves from its first request.
        SetBehaviour(c.behaviour);
        PortClose();
        ASSERT_EQ(PortOpen(1025), 1) << c.name;
        const auto start = TClockMs::now();
        EXPECT_EQ(PortCheckDeviceId(), c.rc) << c.name;
        EXPECT_LT(TClockMs::now() - start, Hang) << c.name;
        if (c.io != 0) {
            EXPECT_EQ(IoError(), c.io) << c.name;
        }
        // The same call on a new connection must succeed, which shows that no leftover bytes or
        // error state of the failed one carry over.
        SetBehaviour(AnswerDeviceId);
        PortClose();
        ASSERT_EQ(PortOpen(1025), 1) << c.name;
        EXPECT_EQ(PortCheckDeviceId(), 1) << "recovery after " << c.name;
        Stop();
    }
}

TEST_F(FakePeer, DataIsBoundByTheDataBound) {
    // The two bounds differ, 300 ms for replies and 600 ms for data, so the elapsed time tells
    // which one was applied.
    PortSetTimeouts(TestReplyMs, 2 * TestReplyMs);
    // Only the negotiation is answered. The data that follows meets silence and has to run into
    // its bound.
    SetBehaviour([](TByteStream& s, const TWireFrame& r) {
        if (r.type == static_cast<uint8_t>(TMsgType::Negotiate)) {
            TWireCodec::Write(s,
                              TWireFrame{static_cast<uint8_t>(r.type | WireResponseBit), r.seq,
                                         TWireCodec::ReplyPayload(1, 0, {WireProtocolMax})},
                              500);
        }
    });
    ASSERT_EQ(PortOpen(1025), 1);
    uint8_t flag = 0;
    ASSERT_EQ(LinkNegotiate(&flag), 1);
    const uint8_t data[4] = {1, 2, 3, 4};
    const auto start = TClockMs::now();
    EXPECT_EQ(LinkSendData(data, 4, &flag), 0x1100);
    // The lower limit is 600 - 50 = 550 ms, well above the 300 ms reply bound, so a call that used
    // the wrong bound fails here. The 50 ms allow for timer inaccuracy.
    EXPECT_GE(TClockMs::now() - start, std::chrono::milliseconds(2 * TestReplyMs - 50));
    EXPECT_LT(TClockMs::now() - start, Hang);
}

TEST_F(FakePeer, NegotiateRefusesAPrinterWithoutACommonVersion) {
    // The peer reports success but names a version one above the highest the host knows, so the
    // refusal has to come from the host's own comparison.
    SetBehaviour([](TByteStream& s, const TWireFrame& r) {
        TWireCodec::Write(s,
                          TWireFrame{static_cast<uint8_t>(r.type | WireResponseBit), r.seq,
                                     TWireCodec::ReplyPayload(1, 0, {WireProtocolMax + 1})},
                          500);
    });
    ASSERT_EQ(PortOpen(1025), 1);
    uint8_t flag = 0;
    EXPECT_EQ(LinkNegotiate(&flag), 0x3000);
    std::array<uint8_t, LinkStatusReplySize> reply{};
    // A refused negotiation leaves no channel behind: the port is open, yet the status call fails
    // with 0x31, as if LinkNegotiate had not been called.
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 0x2000);
    EXPECT_EQ(GetLinkErrorCode(), 0x31);
}

// Against the real program: sockets, processes, signals.
class PrinterProcess : public ::testing::Test {
protected:
    static constexpr uint16_t Code = 1027;  // USB003

    void SetUp() override {
        // An empty connector makes PortOpen use the real port directory, even if an earlier test
        // in this process had set one.
        PortSetConnector({});
        PortSetTimeouts(0, 0);
        StartPrinter();
    }
    void TearDown() override {
        PortClose();
        PortSetTimeouts(0, 0);
    }
    void StartPrinter() {
        // Ending any former process first lets a test call this again for a replacement printer on
        // the same port.
        printer_.Kill();
        ASSERT_TRUE(printer_.Start({TPaths::ProgramDir() + "/vprinter", "--model", "t500", "--port",
                                    "USB003", "--state", home_.Root() + "/p.state"}));
        // Polls for up to 500 x 10 ms, about 5 seconds, since the process needs time before its
        // port is live.
        for (int i = 0; i < 500 && !TPortDirectory::IsLive("USB003"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(TPortDirectory::IsLive("USB003"));
    }
    void Connect() {
        // The close drops any former connection, so this also serves as the reconnect step. The
        // command code pair is set before LinkNegotiate because it travels in the negotiation
        // message.
        PortClose();
        ASSERT_EQ(PortOpen(Code), 1);
        LinkSetCommandCode(0x7C, 0x9A);
        uint8_t flag = 0;
        ASSERT_EQ(LinkNegotiate(&flag), 1);
    }
    // A control message on the control socket, as the control tool sends it.
    void Control(TMsgType type, const std::vector<uint8_t>& payload) {
        // Uses a connection of its own, apart from the host's link, so it works while the port is
        // open. Waiting for the reply makes sure the printer has taken the message before the test
        // goes on.
        auto s = TFdStream::ConnectUnix(TPortDirectory::ControlSocketPath("USB003"));
        ASSERT_TRUE(s);
        ASSERT_EQ(TWireCodec::Write(*s, TWireFrame{static_cast<uint8_t>(type), 1, payload}, 1000),
                  TStreamResult::Ok);
        TWireFrame reply;
        ASSERT_EQ(TWireCodec::Read(*s, reply, 2000, 2000), TFrameRead::Ok);
        EXPECT_EQ(reply.type, static_cast<uint8_t>(type) | WireResponseBit);
    }

    // Members are destroyed in reverse order, so printer_ goes before the home folder that holds
    // its state file.
    TScopedXdgHome home_;
    TChildProcess printer_;
};

TEST_F(PrinterProcess, KilledMidCallGivesAPortErrorAndANewPrinterIsReachedAfterReopen) {
    // The FailNext payload below names the Status message and the code 0x1100 with its low byte
    // first (0x00, 0x11), which stands for no answer at all.
    Connect();
    // Keep it silent so the call is surely waiting when the process dies.
    Control(TMsgType::FailNext, {static_cast<uint8_t>(TMsgType::Status), 1, 0, 0x00, 0x11, 0});
    std::thread killer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        printer_.Signal(SIGKILL);
    });
    std::array<uint8_t, LinkStatusReplySize> reply{};
    uint8_t flag = 0;
    const auto start = TClockMs::now();
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 0x1000);
    EXPECT_LT(TClockMs::now() - start, Hang);
    killer.join();
    // Normally the peer closes under a waiting read (-105); on a loaded machine the kill can land
    // before the request is written or mid-read. Each is a lost connection that selects
    // "Communication error.".
    const int16_t lost = IoError();
    EXPECT_TRUE(lost == -105 || lost == -104 || lost == -103) << lost;
    // Nothing reconnects by itself: a further call on the lost connection fails with the same
    // code.
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 0x1000);
    printer_.Wait(2000);
    // Its socket is stale now: the port no longer opens...
    PortClose();
    EXPECT_EQ(PortOpen(Code), 0x1000);
    // ...until a printer serves it again.
    StartPrinter();
    Connect();
    EXPECT_EQ(LinkInquireStatus(reply.data(), &flag), 1);
    EXPECT_EQ(reply[0], 4);
}

TEST_F(PrinterProcess, SwitchedOffPrinterTimesOutAndAnswersAgainWhenOn) {
    PortSetTimeouts(TestReplyMs, TestReplyMs);
    Connect();
    // The process stays alive with its sockets open, so the device check ends in the timeout code
    // 0x1100 and not in the lost-connection code 0x1000. The control socket answers even while the
    // printer is off.
    Control(TMsgType::SetPower, {0});
    EXPECT_EQ(PortCheckDeviceId(), 0x1100);
    EXPECT_EQ(IoError(), -81);
    Control(TMsgType::SetPower, {1});
    Connect();
    EXPECT_EQ(PortCheckDeviceId(), 1);
}

TEST_F(PrinterProcess, SecondHostIsRefusedWhileTheFirstHoldsTheLink) {
    Connect();
    // Goes around the port library, which is holding the first host's connection. Connecting
    // succeeds; the refusal comes as a frame whose first payload byte gives the reason.
    auto other = TPortDirectory::ConnectLive("USB003", 2000);
    ASSERT_TRUE(other);
    ASSERT_EQ(
        TWireCodec::Write(
            *other, TWireFrame{static_cast<uint8_t>(TMsgType::Negotiate), 1, {1, 1, 0x7C, 0x9A}},
            1000),
        TStreamResult::Ok);
    TWireFrame reply;
    ASSERT_EQ(TWireCodec::Read(*other, reply, 2000, 2000), TFrameRead::Ok);
    EXPECT_EQ(reply.type, static_cast<uint8_t>(TMsgType::Refused));
    ASSERT_FALSE(reply.payload.empty());
    EXPECT_EQ(reply.payload[0], static_cast<uint8_t>(TRefuseReason::PortBusy));
    // The first host's channel is untouched.
    std::array<uint8_t, LinkStatusReplySize> status{};
    uint8_t flag = 0;
    EXPECT_EQ(LinkInquireStatus(status.data(), &flag), 1);
}

}  // namespace
