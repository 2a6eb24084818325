#pragma once

#include "commands/ResultCode.h"

class TWorkflowFrontEnd;

// The "Market setting" item: writes the market data of the boot window's model and restarts the
// printer; Check reads the market back and shows the model name the printer reports. Both go on
// while the printer reports an error state.
class TMarketSettingWorkflow {
public:
    explicit TMarketSettingWorkflow(TWorkflowFrontEnd& frontEnd);

    ResultCode DefaultSetOKBtnClick();
    // ResultOk also when the market is wrong (that is reported, not a failure); MarketRight
    // tells which.
    ResultCode DestCheckBtnClick();
    bool MarketRight() const { return marketRight_; }

private:
    // Busy message; on a printer error state the same text without the wait. False: reported.
    bool StartBusy(const char* text, ResultCode& r);

    TWorkflowFrontEnd& frontEnd_;
    bool marketRight_ = false;
};
