#pragma once

#include <string>

#include "commands/ResultCode.h"

class TPFactory;
class TPHeadAngular;
class TPrintWorkflows;
class TWorkflowFrontEnd;

// The "Head angular adjustment" item's work, free of any window: print the pattern, feed
// paper, write and read the value.
class THeadAngularWorkflow {
public:
    THeadAngularWorkflow(TWorkflowFrontEnd& frontEnd, TPHeadAngular& headAngular,
                         TPFactory& factory, TPrintWorkflows& prints);

    ResultCode Print();
    ResultCode PaperFeed();
    // Writes a value given as text, then ends the write; out of -3..3 it is refused
    // (ResultHeadAngularInput) and nothing is sent.
    ResultCode Write(const std::string& value);
    // The stored value as signed decimal text.
    ResultCode Read(std::string& value);

private:
    TWorkflowFrontEnd& frontEnd_;
    TPHeadAngular& headAngular_;
    TPFactory& factory_;
    TPrintWorkflows& prints_;
};
