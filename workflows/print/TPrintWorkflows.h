#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "commands/ResultCode.h"
#include "patterns/TPAdjustPattern.h"
#include "patterns/TPBid.h"
#include "patterns/TPCheckPattern.h"
#include "patterns/TPPWAdjust.h"

class TCheckPageTexts;
class TClock;
class TWorkflowFrontEnd;
struct TPrinterModules;

// The Bi-D items to print, by their ids (TBidCatalogue).
using TBidItems = std::vector<int>;

// Every print button of the main window, free of widgets so that the window and the terminal
// front end share them: the busy message (which waits for the printer), the remote-mode block
// where the button sends one, the page, the eject where the button sends it, the done message.
// A failure goes to HandleResultCode and is returned; the page is left as far as it got. The
// done message reports its own wait failure. Owns the page generators of the run.
class TPrintWorkflows {
public:
    // Lines of the "Paper feed" buttons.
    static constexpr int HeadAngularFeedLines = 20;  // also the head check page's
    static constexpr int BidFeedLines = 12;
    static constexpr int FirstDotFeedLines = 5;
    static constexpr int NozzleCheckFeedLines = 15;

    TPrintWorkflows(TWorkflowFrontEnd& frontEnd, TPrinterModules& modules, TClock& clock,
                    TCheckPageTexts& texts);

    // Check pattern items.
    ResultCode A4NormalPaperPrint();
    ResultCode A4PhotoQualityPrint();
    ResultCode A4PhotoPaperPrint();
    ResultCode CdrPrint();
    ResultCode NozzleCheckPrint();
    // Head ID item, print page.
    ResultCode HeadCheckPrint();
    // Adjustment items.
    ResultCode HeadAngularPrint();
    // typ: the normal platen gap ("Typ", remote-mode block 2), else "PG-" (block 3, items
    // without a PG- value ignored). Items the session's model does not have are ignored. With
    // nothing of the mode checked the block has still been sent and "Please select item." is shown;
    // the result is then ResultOk.
    ResultCode BidPrint(bool typ, const TBidItems& items);
    ResultCode PwSensorPrint();
    ResultCode FirstDotPrint();
    ResultCode TopMarginPrint();
    ResultCode FirmwareVersionPrint();

    // The "Paper feed" buttons: n line feeds; no status message.
    ResultCode PaperFeed(int lines);

    // True when the Bi-D print of the mode has something to print for the session's model.
    bool AnyBidItem(bool typ, const TBidItems& items) const;

    TPCheckPattern& CheckPattern() { return check_; }
    // The one instance of each for the run: their input operations live there too.
    TPBid& Bid() { return bid_; }
    TPPWAdjust& PwAdjust() { return pw_; }

private:
    // name: the page as the service record lists it.
    template <class TPage>
    ResultCode Print(const char* name, const char* done, TPage page);
    // The page, with what of its job has gone to the printer shown beside "Printing now...".
    template <class TPage>
    ResultCode SendWithProgress(TPage& page);
    ResultCode Failed(ResultCode r);

    TWorkflowFrontEnd& frontEnd_;
    TPrinterModules& modules_;
    TPCheckPattern check_;
    TPAdjustPattern adjust_;
    TPBid bid_;
    TPPWAdjust pw_;
};
