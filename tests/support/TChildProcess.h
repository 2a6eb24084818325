#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// A program started by a test; killed (SIGKILL) when the object goes, if still running.
class TChildProcess {
public:
    TChildProcess() = default;
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;
    ~TChildProcess() { Kill(); }

    bool Start(const std::vector<std::string>& args, const std::string& output = "/dev/null") {
        std::vector<std::string> copy = args;
        std::vector<char*> argv;
        for (std::string& a : copy) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            FILE* out = freopen(output.c_str(), "w", stdout);
            (void)out;
            dup2(fileno(stdout), 2);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return pid_ > 0;
    }
    pid_t Pid() const { return pid_; }
    void Signal(int signal) {
        if (pid_ > 0) {
            kill(pid_, signal);
        }
    }
    // Waits up to timeoutMs for the program to end; its exit status, or -1 (still running or
    // ended by a signal).
    int Wait(int timeoutMs) {
        for (int waited = 0; pid_ > 0 && waited <= timeoutMs; waited += 10) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    void Kill() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};
