// The printer side of the protocol: what a host (or anything else on the socket) may send, and
// that nothing it sends can crash or wedge the printer.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/time/TManualClock.h"
#include "platform/wire/TFdStream.h"
#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"
#include "vprinter/TPrinterServer.h"

namespace {

// Drives the printer's two servers, one for the link and one for control messages, over connected
// stream pairs inside the test process. A test writes a frame to the host end, runs one serving
// step by hand and reads the answer from the same end. Both servers act on one virtual printer, so
// what a control message changes shows in the next link answer. The last send decides which server
// runs and which socket is read, so a message has to be served and its reply read before the next
// goes out.
class PrinterServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a
        // null stream.
        ASSERT_TRUE(TFdStream::Pair(host_, printerEnd_));
        ASSERT_TRUE(TFdStream::Pair(controlHost_, controlEnd_));
        // Bounds the wait for the rest of a frame that has begun. The half-frame test depends on
        // it and sends on the link, so the control server is left as it is.
        server_.SetFrameRestMs(200);
    }
    // Leaves lastToControl_ alone: a caller that sends raw bytes after a control message has to
    // clear the flag itself.
    void Send(const std::vector<uint8_t>& bytes) {
        ASSERT_EQ(host_->WriteAll(bytes.data(), bytes.size(), 200), TStreamResult::Ok);
    }
    // A message of the link goes to the link's socket, a control message to the control
    // socket, each served by its own server.
    void Send(TMsgType type, const std::vector<uint8_t>& payload, uint16_t seq = 5) {
        const auto bytes = TWireCodec::Encode(TWireFrame{static_cast<uint8_t>(type), seq, payload});
        if (IsControlType(static_cast<uint8_t>(type))) {
            ASSERT_EQ(controlHost_->WriteAll(bytes.data(), bytes.size(), 200), TStreamResult::Ok);
            lastToControl_ = true;
            return;
        }
        Send(bytes);
        lastToControl_ = false;
    }
    void SendControl(const std::vector<uint8_t>& bytes) {
        ASSERT_EQ(controlHost_->WriteAll(bytes.data(), bytes.size(), 200), TStreamResult::Ok);
        lastToControl_ = true;
    }
    // A false linkAllowed plays the part of a connection that does not hold the link.
    TServeStep Serve(bool linkAllowed = true) {
        if (lastToControl_) {
            return control_.ServeNext(*controlEnd_, 200, linkAllowed);
        }
        return server_.ServeNext(*printerEnd_, 200, linkAllowed);
    }
    // The next frame the printer sent, if any came, on the channel last written to.
    bool Reply(TWireFrame& frame) {
        // The printer has already run its step when this is called, so a reply is waiting in the
        // socket and 100 ms is ample. A test that expects silence spends this wait.
        return TWireCodec::Read(lastToControl_ ? *controlHost_ : *host_, frame, 100, 100) ==
               TFrameRead::Ok;
    }
    // The result of a reply that must have come.
    uint16_t Result(TMsgType type, std::vector<uint8_t>* data = nullptr, uint8_t* le = nullptr) {
        // The checks are EXPECT because gtest's ASSERT needs a function returning void. After a
        // failed check the helper still runs to its end and returns what it has, starting from 0.
        TWireFrame frame;
        EXPECT_TRUE(Reply(frame));
        EXPECT_EQ(frame.type, static_cast<uint8_t>(type) | WireResponseBit);
        uint16_t result = 0;
        uint8_t linkError = 0;
        std::vector<uint8_t> d;
        EXPECT_TRUE(TWireCodec::ParseReply(frame.payload, result, linkError, d));
        if (data != nullptr) {
            *data = d;
        }
        if (le != nullptr) {
            *le = linkError;
        }
        return result;
    }
    uint8_t RefusalReason() {
        TWireFrame frame;
        EXPECT_TRUE(Reply(frame));
        EXPECT_EQ(frame.type, static_cast<uint8_t>(TMsgType::Refused));
        // An empty payload gives 0 instead of a read past its end.
        return frame.payload.empty() ? 0 : frame.payload[0];
    }

    // Members are built in this order and destroyed in reverse: the printer needs the clock, and
    // both servers need the printer.
    TManualClock clock_;
    TVirtualPrinter printer_{TPrinterModel::T500, clock_};
    TPrinterServer server_{printer_};
    TPrinterServer control_{printer_, TServerChannel::Control};
    std::unique_ptr<TFdStream> host_;
    std::unique_ptr<TFdStream> printerEnd_;
    std::unique_ptr<TFdStream> controlHost_;
    std::unique_ptr<TFdStream> controlEnd_;
    bool lastToControl_ = false;
};

TEST_F(PrinterServer, MalformedFramesAreRefusedRecordedAndServingGoesOn) {
    struct TCase {
        const char* name;
        std::vector<uint8_t> bytes;
        TRefuseReason reason;
        bool control = false;  // sent to the control socket
    };
    // Encode supplies the framing, so these frames are well formed and are refused for their type
    // or payload alone.
    auto frame = [](uint8_t type, std::vector<uint8_t> payload) {
        return TWireCodec::Encode(TWireFrame{type, 9, std::move(payload)});
    };
    std::vector<uint8_t> badCrc = frame(0x01, {});
    // An XOR with a nonzero mask surely changes the byte, so the checksum cannot match by chance.
    badCrc.back() ^= 0x55;
    std::vector<uint8_t> tooLong = frame(0x04, {1});
    // Changed after encoding, so the frame claims a length over the limit. The claimed bytes never
    // come: the refusal has to be made from the header, without waiting for them.
    tooLong[6] = 0x00;
    tooLong[7] = 0x20;
    const TCase cases[] = {
        {"noise",
         {'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P', '/', '1'},
         TRefuseReason::BadFrame},
        {"bad crc", badCrc, TRefuseReason::BadCrc},
        {"too long", tooLong, TRefuseReason::TooLong},
        {"unknown type", frame(0x30, {}), TRefuseReason::UnknownType},
        {"response type from the host", frame(0x81, {}), TRefuseReason::UnknownType},
        {"negotiate without its bytes", frame(0x02, {1}), TRefuseReason::BadPayload},
        {"control with a bad value", frame(0x40, {7}), TRefuseReason::BadPayload, true},
        {"poke past the end", frame(0x47, {0xFF, 2, 1, 2}), TRefuseReason::BadPayload, true},
        // Each socket carries its own messages only.
        {"control message on the link", frame(0x40, {0}), TRefuseReason::UnknownType},
        {"link message on the control socket", frame(0x01, {}), TRefuseReason::UnknownType, true},
    };
    size_t faults = 0;
    for (const TCase& c : cases) {
        if (c.control) {
            SendControl(c.bytes);
        } else {
            Send(c.bytes);
            lastToControl_ = false;
        }
        EXPECT_EQ(Serve(), TServeStep::Served) << c.name;
        EXPECT_EQ(RefusalReason(), static_cast<uint8_t>(c.reason)) << c.name;
        // One bad frame is one fault: the twelve bytes of noise count once, not once a byte, and
        // after the ten cases the count is 10.
        EXPECT_EQ(printer_.Faults().size(), ++faults) << c.name;
        // The next good request is answered as if nothing had happened.
        Send(TMsgType::DeviceId, {});
        // This request goes to the link even after a bad control frame. That the control socket
        // still serves shows when a later control case in the table is answered.
        EXPECT_EQ(Serve(), TServeStep::Served) << c.name;
        EXPECT_EQ(Result(TMsgType::DeviceId), 1) << c.name;
    }
    EXPECT_TRUE(printer_.PowerOn());
    // The refused poke asked for two bytes at 0xFF, and the second would land at 0x100. Not even
    // the first may have been written.
    EXPECT_EQ(printer_.EepromImage(), TFactoryImage::Eeprom(TPrinterModel::T500));
}

TEST_F(PrinterServer, HalfAFrameEndsTheConnectionWithinItsBound) {
    const auto bytes = TWireCodec::Encode(TWireFrame{0x01, 3, {}});
    // The host's end stays open after these four bytes, so it is the time bound and not a hang-up
    // that ends the wait.
    Send(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Serve(), TServeStep::Closed);
    // Measured in real time, as the printer's manual clock does not move by itself. Two seconds
    // leave room over the 200 ms waits.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(printer_.Faults().size(), 1u);
}

TEST_F(PrinterServer, OffPrinterAnswersControlButNotTheLink) {
    Send(TMsgType::SetPower, {0});
    Serve();
    EXPECT_EQ(Result(TMsgType::SetPower), 1);
    Send(TMsgType::DeviceId, {});
    EXPECT_EQ(Serve(), TServeStep::Served);
    TWireFrame frame;
    // The step counted as served although nothing was sent back; to a host, a printer that is off
    // is silent and does not refuse.
    EXPECT_FALSE(Reply(frame));
    Send(TMsgType::SetPower, {1});
    Serve();
    EXPECT_EQ(Result(TMsgType::SetPower), 1);
    Send(TMsgType::DeviceId, {});
    Serve();
    std::vector<uint8_t> id;
    EXPECT_EQ(Result(TMsgType::DeviceId, &id), 1);
    EXPECT_EQ(std::string(id.begin(), id.end()),
              "MFG:Vantrel;MDL:Corvel Photo T500;CMD:VRAS,SVC1;CLS:PRINTER;");
}

TEST_F(PrinterServer, SecondHostMayControlButNotTakeTheLink) {
    Send(TMsgType::Negotiate, {1, 1, 0x7C, 0x9A});
    Serve(false);
    EXPECT_EQ(RefusalReason(), static_cast<uint8_t>(TRefuseReason::PortBusy));
    EXPECT_FALSE(printer_.Negotiated());
    Send(TMsgType::SetPaper, {0});
    // The control server is given the same false and answers all the same.
    Serve(false);
    EXPECT_EQ(Result(TMsgType::SetPaper), 1);
    EXPECT_FALSE(printer_.PaperLoaded());
}

TEST_F(PrinterServer, ControlMessagesSteerThePrinter) {
    Send(TMsgType::RaiseError, {5});
    Serve();
    EXPECT_EQ(Result(TMsgType::RaiseError), 1);
    EXPECT_EQ(printer_.State(), 0);
    EXPECT_EQ(printer_.ErrorCode(), 5);
    Send(TMsgType::ClearError, {});
    Serve();
    // The result is not checked, but the reply has to be read: left in the socket, it would be
    // taken for the answer to the next message.
    Result(TMsgType::ClearError);
    EXPECT_EQ(printer_.State(), 4);
    Send(TMsgType::SetInk, {10, 20, 30, 40, 50, 60});
    Serve();
    Result(TMsgType::SetInk);
    EXPECT_EQ(printer_.InkLevels(), (TInkLevels{10, 20, 30, 40, 50, 60}));
    // The highest two-byte poke that fits: 0xFE + 2 is 0x100, the size of the EEPROM.
    Send(TMsgType::EepromPoke, {0xFE, 2, 0xAB, 0xCD});
    Serve();
    Result(TMsgType::EepromPoke);
    Send(TMsgType::EepromDump, {});
    Serve();
    std::vector<uint8_t> dump;
    EXPECT_EQ(Result(TMsgType::EepromDump, &dump), 1);
    ASSERT_EQ(dump.size(), 256u);
    EXPECT_EQ(dump[0xFE], 0xAB);
    EXPECT_EQ(dump[0xFF], 0xCD);
    Send(TMsgType::SetModelName, {'X', ';', 'Y'});
    Serve();
    Result(TMsgType::SetModelName);
    EXPECT_EQ(printer_.ModelName(), "X Y");  // a separator must not split the device ID
    // The poke and the new name come first so that the reset has something to undo in both.
    Send(TMsgType::FactoryReset, {});
    Serve();
    Result(TMsgType::FactoryReset);
    EXPECT_EQ(printer_.EepromImage(), TFactoryImage::Eeprom(TPrinterModel::T500));
    EXPECT_EQ(printer_.ModelName(), "Corvel Photo T500");
}

TEST_F(PrinterServer, FailNextCountsDownAndThenLetsCallsThrough) {
    // Status fails twice with "not now", then answers.
    Send(TMsgType::FailNext, {0x07, 2, 0, 0x00, 0x20, 0x33});
    // The payload is the type 0x07, the count 2, the result 0x2000 with its low byte first (0x00,
    // 0x20) and the link error 0x33.
    Serve();
    Result(TMsgType::FailNext);
    // Status on a channel not yet negotiated fails with 0x2000 by itself, so the channel is opened
    // first. Negotiate has another type and does not use up the count.
    Send(TMsgType::Negotiate, {1, 1, 0x7C, 0x9A});
    Serve();
    EXPECT_EQ(Result(TMsgType::Negotiate), 1);
    for (int i = 0; i < 2; ++i) {
        Send(TMsgType::Status, {});
        Serve();
        uint8_t le = 0;
        EXPECT_EQ(Result(TMsgType::Status, nullptr, &le), 0x2000);
        EXPECT_EQ(le, 0x33);
    }
    Send(TMsgType::Status, {});
    Serve();
    std::vector<uint8_t> status;
    EXPECT_EQ(Result(TMsgType::Status, &status), 1);
    EXPECT_EQ(status.size(), 36u);
}

TEST_F(PrinterServer, ObserverSeesEveryLinkOperation) {
    struct TRecorder : TLinkObserver {
        std::vector<TLinkEvent> events;
        void OnLinkEvent(const TLinkEvent& e) override { events.push_back(e); }
    };
    auto recorder = std::make_shared<TRecorder>();
    printer_.SetObserver(recorder);
    // Sent before any negotiation on purpose: a failed operation has to reach the observer too,
    // with its result and link error.
    Send(TMsgType::Status, {});
    Serve();
    Result(TMsgType::Status);
    clock_.Advance(1500);
    Send(TMsgType::Negotiate, {1, 1, 0x7C, 0x9A});
    Serve();
    Result(TMsgType::Negotiate);
    ASSERT_EQ(recorder->events.size(), 2u);
    EXPECT_EQ(recorder->events[0].type, 0x07);
    EXPECT_EQ(recorder->events[0].result, 0x2000);
    EXPECT_EQ(recorder->events[0].linkError, 0x31);
    // The manual clock has moved only by the 1500 ms above, so the event carries the printer's
    // clock and not real time.
    EXPECT_EQ(recorder->events[1].timeMs, 1500);
    EXPECT_EQ(recorder->events[1].request, (std::vector<uint8_t>{1, 1, 0x7C, 0x9A}));
}

}  // namespace
