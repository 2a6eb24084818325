// What one exchange of the link costs over what the operating system needs for it:
// LinkReadEeprom and LinkInquireStatus against a vprinter process, each beside a bare exchange
// of the same request and reply sizes between two processes over a Unix socket pair.

#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/paths/TPaths.h"
#include "platform/pktlink/pktlink.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/portsel/portsel.h"
#include "platform/wire/TWireProtocol.h"

namespace {

// Frame sizes on the wire: header, payload, CRC. EEPROM read: address and command code pair
// out, result, link error and the byte back. Status: nothing out, 36 bytes back.
constexpr size_t EepromRequest = WireHeaderSize + 3 + WireCrcSize;
constexpr size_t EepromReply = WireHeaderSize + 3 + 1 + WireCrcSize;
constexpr size_t StatusRequest = WireHeaderSize + WireCrcSize;
constexpr size_t StatusReply = WireHeaderSize + 3 + WireStatusSize + WireCrcSize;

bool ReadAll(int fd, uint8_t* buffer, size_t count) {
    for (size_t done = 0; done < count;) {
        const ssize_t n = ::read(fd, buffer + done, count - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A second process that answers every request of one size with a reply of another: the
// least two processes can do for one exchange over a Unix socket.
class TPingPong {
public:
    TPingPong(size_t request, size_t reply) : request_(request), reply_(reply) {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
            return;
        }
        child_ = fork();
        if (child_ == 0) {
            ::close(fds[0]);
            std::array<uint8_t, 256> buffer{};
            while (ReadAll(fds[1], buffer.data(), request_) &&
                   ::write(fds[1], buffer.data(), reply_) == static_cast<ssize_t>(reply_)) {
            }
            _exit(0);
        }
        ::close(fds[1]);
        fd_ = fds[0];
    }
    ~TPingPong() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (child_ > 0) {
            waitpid(child_, nullptr, 0);
        }
    }
    bool Exchange() {
        return fd_ >= 0 &&
               ::write(fd_, buffer_.data(), request_) == static_cast<ssize_t>(request_) &&
               ReadAll(fd_, buffer_.data(), reply_);
    }

private:
    size_t request_;
    size_t reply_;
    int fd_ = -1;
    pid_t child_ = -1;
    std::array<uint8_t, 256> buffer_{};
};

// One vprinter process for all link runs, in folders of its own.
class TPrinter {
public:
    static TPrinter& Instance() {
        static TPrinter printer;
        return printer;
    }
    bool Ready() const { return ready_; }
    ~TPrinter() {
        PortClose();
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove_all(root_);
    }

private:
    TPrinter() {
        char folder[] = "/tmp/svcadjust-linkbench-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            return;
        }
        root_ = folder;
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "XDG_DATA_HOME"}) {
            const std::string path = root_ + "/" + name;
            std::filesystem::create_directories(path);
            setenv(name, path.c_str(), 1);
        }
        const std::string program = TPaths::ProgramDir() + "/vprinter";
        const std::string stateFile = root_ + "/printer.state";
        pid_ = fork();
        if (pid_ == 0) {
            std::freopen("/dev/null", "w", stdout);
            execl(program.c_str(), program.c_str(), "--model", "t500", "--port", "USB009",
                  "--state", stateFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 500 && !TPortDirectory::IsLive("USB009"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        uint8_t flag = 0;
        ready_ = TPortDirectory::IsLive("USB009") && PortOpen(1033) == 1 &&
                 LinkSetCommandCode(0x7C, 0x9A) == 1 && LinkNegotiate(&flag) == 1;
    }

    std::string root_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

using TClockNs = std::chrono::steady_clock;

double Ns(TClockNs::time_point from, TClockNs::time_point to) {
    return std::chrono::duration<double, std::nano>(to - from).count();
}

// Each iteration makes one bare exchange and one link call, in turn, so both see the same
// load on the machine; the reported time is the link call's, "ratio" its cost over the bare
// exchange of the same sizes.
template <typename Call>
void LinkRun(benchmark::State& state, size_t request, size_t reply, Call call) {
    if (!TPrinter::Instance().Ready()) {
        state.SkipWithError("the virtual printer did not start");
        return;
    }
    TPingPong bare(request, reply);
    double bareNs = 0;
    double linkNs = 0;
    for (auto _ : state) {
        const auto t0 = TClockNs::now();
        const bool bareOk = bare.Exchange();
        const auto t1 = TClockNs::now();
        const uint16_t rc = call();
        const auto t2 = TClockNs::now();
        if (!bareOk || rc != 1) {
            state.SkipWithError(bareOk ? "the link call failed" : "the bare exchange failed");
            return;
        }
        bareNs += Ns(t0, t1);
        linkNs += Ns(t1, t2);
        state.SetIterationTime(Ns(t1, t2) / 1e9);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareNs / n / 1000;
    state.counters["link_us"] = linkNs / n / 1000;
    state.counters["ratio"] = linkNs / bareNs;
}

void BM_LinkReadEeprom(benchmark::State& state) {
    uint8_t value = 0;
    uint8_t flag = 0;
    LinkRun(state, EepromRequest, EepromReply, [&] { return LinkReadEeprom(0x5C, &value, &flag); });
}
void BM_LinkInquireStatus(benchmark::State& state) {
    std::array<uint8_t, WireStatusSize> reply{};
    uint8_t flag = 0;
    LinkRun(state, StatusRequest, StatusReply,
            [&] { return LinkInquireStatus(reply.data(), &flag); });
}

}  // namespace

BENCHMARK(BM_LinkReadEeprom)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_LinkInquireStatus)->UseManualTime()->MinTime(2.0);

// All processes on the CPU the benchmark starts on (the children inherit it): the time is then
// the work of an exchange, not the wait for another CPU to wake from idle, which on virtual
// CPUs varies from a few to hundreds of microseconds by the minute. SVC_BENCH_ANY_CPU=1 leaves
// the placement to the scheduler.
int main(int argc, char** argv) {
    const char* anyCpu = std::getenv("SVC_BENCH_ANY_CPU");
    if (anyCpu == nullptr || std::string(anyCpu) != "1") {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
