#pragma once

#include <array>
#include <cstdint>

#include "commands/ResultCode.h"

class TJobSink;

// The printer's remote mode: an entry sequence, two-letter commands with parameters, an exit
// sequence. Every sequence is appended to the job buffer so that it keeps its place among the
// job bytes; the caller flushes when it needs to. One instance for the run.
class TPRemoteComm {
public:
    static constexpr std::size_t ModeTableSize = 76;
    using TModeTable = std::array<uint8_t, ModeTableSize>;

    explicit TPRemoteComm(TJobSink& jobs);

    ResultCode EnterRemoteMode();
    ResultCode ExitRemoteMode();
    // "SN" with the mode table of the block (2 to 6 are the ones the prints use).
    ResultCode RemoteModeBlock(int block);
    // Enter, "LD", "JE" 0, exit: the printer's settings back to their defaults.
    ResultCode PrinterResetBlock();
    // The printer prints its own nozzle check page / firmware version page; both flush.
    ResultCode NozzleCheckPrint();
    ResultCode FirmwareVersionPrint();

    static const TModeTable& ModeTable(int block);
    static uint16_t TableSum(const TModeTable& table);

private:
    ResultCode SelfPrint(const char* label, std::size_t labelBytes, uint8_t first, uint8_t second);

    TJobSink& jobs_;
};
