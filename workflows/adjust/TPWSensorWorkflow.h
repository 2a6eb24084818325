#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commands/ResultCode.h"

class TPFactory;
class TPPWAdjust;
class TPrintWorkflows;
class TWorkflowFrontEnd;

// One PW sensor edge's value: the edge (TPwEdgeCatalogue) and the value as given.
struct TPwValue {
    int edge;
    std::string value;
    bool operator==(const TPwValue&) const = default;
};

// The "PW sensor adjustment" item's work, free of any window: the four edge corrections and
// the pattern print.
class TPWSensorWorkflow {
public:
    TPWSensorWorkflow(TWorkflowFrontEnd& frontEnd, TPPWAdjust& pw, TPFactory& factory,
                      TPrintWorkflows& prints);

    // Writes the values given (right, left, bottom, top, whatever order they come in), then
    // ends the write. Nothing given asks for an item. The first failure ends it, reported;
    // written then holds the edges written before it.
    ResultCode Write(const std::vector<TPwValue>& values, std::vector<int>& written);
    // Reads the four edges; values by edge number. shown, when given, is called with them once
    // all four are read, before the done message waits for the printer.
    ResultCode Read(std::vector<TPwValue>& values,
                    const std::function<void(const std::vector<TPwValue>&)>& shown = {});
    ResultCode Print();

private:
    TWorkflowFrontEnd& frontEnd_;
    TPPWAdjust& pw_;
    TPFactory& factory_;
    TPrintWorkflows& prints_;
};
