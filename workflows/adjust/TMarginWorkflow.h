#pragma once

#include <functional>
#include <string>

#include "commands/ResultCode.h"

class TPFactory;
class TPrintWorkflows;
class TWorkflowFrontEnd;

// The "First dot adjustment" and "Top margin adjustment" items' work, free of any window: the
// write and read of each position, its pattern print, and on the top margin item the firmware
// version print.
class TMarginWorkflow {
public:
    static constexpr int PositionMin = -128;
    static constexpr int PositionMax = 127;
    // What an entry that is not a number counts as: outside the range.
    static constexpr int NotANumber = 300;
    // What Write answers for a value it refuses (it shows the range message, sends nothing).
    static constexpr ResultCode InputRefused = 0;

    enum class TPosition { FirstDot, TopMargin };

    TMarginWorkflow(TWorkflowFrontEnd& frontEnd, TPFactory& factory, TPrintWorkflows& prints);

    // The position as the service record names it: "First dot", "Top margin".
    static const char* RecordItem(TPosition position);

    // Writes a value given as text: the first dot with SetLandMargin, the top margin as its
    // EEPROM byte, then ends the write.
    ResultCode Write(TPosition position, const std::string& value);
    // Reads the stored value. shown, when given, is called with it before the done message
    // waits for the printer.
    ResultCode Read(TPosition position, int& value, const std::function<void(int)>& shown = {});

    ResultCode FirstDotPrint();
    ResultCode FirstDotPaperFeed();
    ResultCode TopMarginPrint();
    ResultCode FirmwareVersionPrint();

private:
    TWorkflowFrontEnd& frontEnd_;
    TPFactory& factory_;
    TPrintWorkflows& prints_;
};
