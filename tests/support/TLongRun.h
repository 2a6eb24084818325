#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TChildProcess.h"

// What a process holds: its open file descriptors and its resident memory.
struct TProcessUse {
    int fds = -1;
    long rssKiB = -1;
};
TProcessUse ProcessUse(pid_t pid);

// One virtual printer process at instant speed and this process as its one host: svcadjust-cli's
// workflows in a row, in process, as a technician's long day would bring them (status, EEPROM
// reads and writes, the backup and its restore, a saved dump, every print).
class TLongRun {
public:
    struct TCounts {
        int workflows = 0;
        int failed = 0;
        std::map<std::string, int> byCommand;  // workflows run, by their command line
        std::string firstFailure;              // the command line and what it said
    };

    // root: a private folder (the state file, the saved dumps, the printer's output go there).
    TLongRun(std::string vprinterPath, std::string root, std::string port);
    ~TLongRun();

    // Starts the printer and waits for its socket; false with the reason.
    bool Start(std::string& why);
    // The next count workflows of the cycle, each a whole svcadjust-cli run.
    TCounts Run(int count);
    // The number of workflows in one round of the cycle: every one of them once.
    static int CycleLength();

    pid_t PrinterPid() const { return printer_.Pid(); }
    // Ends the printer as its owner would (SIGTERM); its exit status, -1 when it did not end.
    int StopPrinter();
    const std::string& StatePath() const { return statePath_; }
    // What the head ID and USB ID workflows last wrote (the state file must hold them).
    const std::string& LastHeadId() const { return lastHeadId_; }

private:
    std::vector<std::string> Command(int index);
    int Control(const std::vector<std::string>& command);

    std::string vprinterPath_;
    std::string root_;
    std::string port_;
    std::string statePath_;
    TChildProcess printer_;
    int next_ = 0;
    std::string lastHeadId_;
};
