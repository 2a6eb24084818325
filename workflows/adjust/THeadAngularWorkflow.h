#pragma once

#include "commands/ResultCode.h"

class TPFactory;
class TPHeadAngular;
class TPrintWorkflows;
class TWorkflowFrontEnd;

// The "Head angular adjustment" item: print the pattern, feed paper, write and read the value.
class THeadAngularWorkflow {
public:
    THeadAngularWorkflow(TWorkflowFrontEnd& frontEnd, TPHeadAngular& headAngular,
                         TPFactory& factory, TPrintWorkflows& prints);

    ResultCode HeadAngularPrintBtnClick();
    ResultCode HeadAngularPaperFeedBtnClick();
    ResultCode HeadAngularInputBtnClick();
    ResultCode HeadAngularReadBtnClick();

private:
    TWorkflowFrontEnd& frontEnd_;
    TPHeadAngular& headAngular_;
    TPFactory& factory_;
    TPrintWorkflows& prints_;
};
