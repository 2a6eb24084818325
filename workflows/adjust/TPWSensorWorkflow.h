#pragma once

#include <array>
#include <cstddef>

#include "commands/ResultCode.h"

class TPFactory;
class TPPWAdjust;
class TPrintWorkflows;
class TWorkflowFrontEnd;

// The "PW sensor adjustment" item: the four edge corrections with their check boxes, and the
// pattern print.
class TPWSensorWorkflow {
public:
    // One edge, by its TPPWAdjust index (right, left, top, bottom).
    struct TEdge {
        const char* name;  // as the terminal spells it: "right"
        const char* edit;
        const char* box;
        const char* upDown;
        const char* summary;
    };
    static const std::array<TEdge, 4>& Edges();

    TPWSensorWorkflow(TWorkflowFrontEnd& frontEnd, TPPWAdjust& pw, TPFactory& factory,
                      TPrintWorkflows& prints);

    ResultCode PWSensorInputBtnClick();
    ResultCode PWSensorCheckBtnClick();
    ResultCode PWSensorPrintBtnClick();
    // The edits' change handler: the edge's box checked while its edit holds text.
    void EditChange(std::size_t edge);

private:
    TWorkflowFrontEnd& frontEnd_;
    TPPWAdjust& pw_;
    TPFactory& factory_;
    TPrintWorkflows& prints_;
};
