// Frames on the wire: the layout other implementations must match, and every way a frame can
// arrive broken.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/wire/TFdStream.h"
#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

TEST(WireCodec, CrcIsCcittFalse) {
    const std::string check = "123456789";
    EXPECT_EQ(TWireCodec::Crc16(reinterpret_cast<const uint8_t*>(check.data()), check.size()),
              0x29B1);
}

TEST(WireCodec, FrameLayoutIsByteExact) {
    TWireFrame frame{0x05, 0x0102, {0x42, 0x7C, 0x9A}};
    const std::vector<uint8_t> bytes = TWireCodec::Encode(frame);
    const std::vector<uint8_t> head = {0x53, 0x56, 0x01, 0x05, 0x02, 0x01,
                                       0x03, 0x00, 0x42, 0x7C, 0x9A};
    ASSERT_EQ(bytes.size(), head.size() + 2);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    const uint16_t crc = TWireCodec::Crc16(head.data(), head.size());
    EXPECT_EQ(bytes[11], crc & 0xFF);
    EXPECT_EQ(bytes[12], crc >> 8);
    EXPECT_TRUE(
        TWireCodec::Encode(TWireFrame{1, 1, std::vector<uint8_t>(WireMaxPayload + 1)}).empty());
}

class WireStreams : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TFdStream::Pair(a_, b_)); }
    TFrameRead Feed(const std::vector<uint8_t>& bytes, TWireFrame& frame) {
        EXPECT_EQ(a_->WriteAll(bytes.data(), bytes.size(), 100), TStreamResult::Ok);
        return TWireCodec::Read(*b_, frame, 100, 100);
    }
    std::unique_ptr<TFdStream> a_;
    std::unique_ptr<TFdStream> b_;
};

TEST_F(WireStreams, FramesSurviveTheTripIncludingTheLargest) {
    for (size_t size : {size_t{0}, size_t{1}, WireMaxPayload}) {
        TWireFrame sent{0x04, 77, std::vector<uint8_t>(size, 0xE5)};
        TWireFrame got;
        ASSERT_EQ(Feed(TWireCodec::Encode(sent), got), TFrameRead::Ok) << size;
        EXPECT_EQ(got.type, sent.type);
        EXPECT_EQ(got.seq, sent.seq);
        EXPECT_EQ(got.payload, sent.payload);
    }
}

TEST_F(WireStreams, BrokenFramesAreToldApart) {
    const std::vector<uint8_t> good = TWireCodec::Encode(TWireFrame{0x07, 9, {1, 2, 3, 4}});
    struct TCase {
        const char* name;
        std::vector<uint8_t> bytes;
        TFrameRead expected;
    };
    std::vector<uint8_t> badCrc = good;
    badCrc[9] ^= 0x01;
    std::vector<uint8_t> badMagic = good;
    badMagic[0] = 'X';
    std::vector<uint8_t> badVersion = good;
    badVersion[2] = 2;
    std::vector<uint8_t> tooLong = good;
    tooLong[6] = 0xFF;
    tooLong[7] = 0xFF;
    std::vector<uint8_t> cut(good.begin(), good.end() - 3);
    const TCase cases[] = {{"bad crc", badCrc, TFrameRead::BadCrc},
                           {"bad magic", badMagic, TFrameRead::BadFrame},
                           {"bad frame version", badVersion, TFrameRead::BadFrame},
                           {"length above the limit", tooLong, TFrameRead::TooLong},
                           {"cut short", cut, TFrameRead::Truncated},
                           {"nothing", {}, TFrameRead::Idle}};
    for (const TCase& c : cases) {
        TWireFrame frame;
        EXPECT_EQ(Feed(c.bytes, frame), c.expected) << c.name;
        TWireCodec::Drain(*b_);
    }
    a_->Close();
    TWireFrame frame;
    EXPECT_EQ(TWireCodec::Read(*b_, frame, 100, 100), TFrameRead::Closed);
}

// The printer reads with no wait once poll said the socket is readable: whatever is there is
// taken, and a zero bound still tells how much came.
TEST_F(WireStreams, AZeroBoundTakesWhatIsThereAndCountsIt) {
    struct TCase {
        size_t there;
        TStreamResult expected;
    };
    for (const TCase& c : {TCase{8, TStreamResult::Ok}, TCase{5, TStreamResult::Timeout},
                           TCase{0, TStreamResult::Timeout}}) {
        const std::vector<uint8_t> bytes(c.there, 0x5A);
        if (!bytes.empty()) {
            ASSERT_EQ(a_->WriteAll(bytes.data(), bytes.size(), 100), TStreamResult::Ok);
        }
        uint8_t buffer[8] = {};
        size_t got = 99;
        EXPECT_EQ(b_->ReadExact(buffer, sizeof(buffer), 0, &got), c.expected) << c.there;
        EXPECT_EQ(got, c.there);
        EXPECT_EQ(b_->Pending(), 0u) << c.there;
    }
    // The rest of a frame that comes in two pieces is waited for within the bound.
    const std::vector<uint8_t> frame = TWireCodec::Encode(TWireFrame{0x05, 3, {1, 2, 3}});
    std::thread late([&] {
        ASSERT_EQ(a_->WriteAll(frame.data(), 4, 100), TStreamResult::Ok);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(a_->WriteAll(frame.data() + 4, frame.size() - 4, 100), TStreamResult::Ok);
    });
    TWireFrame got;
    EXPECT_EQ(TWireCodec::Read(*b_, got, 2000, 2000), TFrameRead::Ok);
    late.join();
    EXPECT_EQ(got.payload, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(WireCodec, ReplyPayloadCarriesResultLinkErrorAndData) {
    const auto payload = TWireCodec::ReplyPayload(0x2000, 0x33, {9});
    EXPECT_EQ(payload, (std::vector<uint8_t>{0x00, 0x20, 0x33, 9}));
    uint16_t result = 0;
    uint8_t linkError = 0;
    std::vector<uint8_t> data;
    ASSERT_TRUE(TWireCodec::ParseReply(payload, result, linkError, data));
    EXPECT_EQ(result, 0x2000);
    EXPECT_EQ(linkError, 0x33);
    EXPECT_EQ(data, std::vector<uint8_t>{9});
    EXPECT_FALSE(TWireCodec::ParseReply({1, 0}, result, linkError, data));
}

// A printer that hangs (stopped, or stuck in a long frame) stops accepting; once its queue of
// connections is full, a blocking connect would wait for it forever.
TEST(FdStream, ConnectToAListenerThatNeverAcceptsComesBack) {
    TScopedXdgHome home;
    const std::string path = home.Root() + "/stuck.sock";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, path.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);

    std::promise<int> refusedCount;
    std::future<int> refused = refusedCount.get_future();
    std::thread connector([&] {
        std::vector<std::unique_ptr<TFdStream>> queued;
        int failed = 0;
        for (int i = 0; i < 16; ++i) {
            if (auto stream = TFdStream::ConnectUnix(path)) {
                queued.push_back(std::move(stream));
            } else {
                ++failed;
            }
        }
        refusedCount.set_value(failed);
    });
    const bool returned = refused.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    ::close(listener);  // releases a connect that is still waiting
    connector.join();
    ASSERT_TRUE(returned) << "connect waited on a full queue without a bound";
    EXPECT_GT(refused.get(), 0);
}

// A peer that stops reading: a write must give up at its bound, not wait for room forever.
TEST_F(WireStreams, WriteToAPeerThatStopsReadingEndsAtItsBound) {
    std::promise<TStreamResult> written;
    std::future<TStreamResult> result = written.get_future();
    std::thread writer([&] {
        const std::vector<uint8_t> flood(8u * 1024u * 1024u, 0xA5);
        written.set_value(a_->WriteAll(flood.data(), flood.size(), 200));
    });
    const bool returned = result.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    b_->Close();  // releases a write that is still waiting
    writer.join();
    ASSERT_TRUE(returned) << "the write ignored its bound";
    EXPECT_EQ(result.get(), TStreamResult::Timeout);
}

}  // namespace

namespace {

// A file the sender opened reaches a receiver that takes files, with the frame it came with;
// one that does not take them never holds it.
TEST_F(WireStreams, AFilePassedWithAFrameIsTheSendersOwn) {
    TScopedXdgHome home;
    const std::string path = home.Root() + "/passed.bin";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    const TWireFrame sent{0x62, 9, {1, 2, 3}};
    b_->SetTakesFiles(true);
    ASSERT_EQ(TWireCodec::WritePassing(*a_, sent, file, 100), TStreamResult::Ok);
    ::close(file);
    EXPECT_EQ(b_->TakePassedFd(), -1);  // nothing read yet
    TWireFrame got;
    ASSERT_EQ(TWireCodec::Read(*b_, got, 100, 100), TFrameRead::Ok);
    EXPECT_EQ(got.payload, sent.payload);
    const int passed = b_->TakePassedFd();
    ASSERT_GE(passed, 0);
    EXPECT_EQ(b_->TakePassedFd(), -1);  // taken once
    ASSERT_EQ(::write(passed, "scan", 4), 4);
    ::close(passed);
    std::ifstream in(path);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "scan");

    // Without SetTakesFiles the frame arrives and the file is dropped by the system.
    std::unique_ptr<TFdStream> c;
    std::unique_ptr<TFdStream> d;
    ASSERT_TRUE(TFdStream::Pair(c, d));
    const int again = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(again, 0);
    ASSERT_EQ(TWireCodec::WritePassing(*c, sent, again, 100), TStreamResult::Ok);
    ::close(again);
    ASSERT_EQ(TWireCodec::Read(*d, got, 100, 100), TFrameRead::Ok);
    EXPECT_EQ(got.payload, sent.payload);
    EXPECT_EQ(d->TakePassedFd(), -1);
    // A stream that is no socket cannot pass one.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    TFdStream pipeEnd(pipeFds[1]);
    EXPECT_EQ(TWireCodec::WritePassing(pipeEnd, sent, pipeFds[0], 100), TStreamResult::Error);
    ::close(pipeFds[0]);
}

}  // namespace
