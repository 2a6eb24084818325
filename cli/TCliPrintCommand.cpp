/*
 * Turns the words of "print PAGE" into one call of a print workflow. RunPrint picks the workflow
 * by the page's name and, for bid, has BidArguments read the kind and the items first. PrintWords
 * gives the shell's completion the same page names that the error text lists. PrintCliCommand ties
 * these functions into the command's row.
 */
#include "cli/TCliPrintCommand.h"

#include <string>
#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TModelCatalogue.h"
#include "console/TAdjustFrame.h"
#include "workflows/eeprom/TEepromWorkflows.h"
#include "workflows/print/TPrintWorkflows.h"
#include "workflows/print/TStoredPageTexts.h"

namespace {

// Both shown in the error for an unknown page and split by PrintWords, so the separator must stay
// a comma and one space. A page added here needs its branch in RunPrint too.
constexpr const char* PageNames =
    "a4-normal, head-check, a4-photo-quality, a4-photo-paper, cdr, nozzle-check, "
    "firmware-version, head-angular, first-dot, top-margin, bid, pw-sensor, paper-feed";

// The Bi-D kind and items of "print bid"; false (with the usage error set) when they are wrong.
bool BidArguments(TCliContext& context, bool& typ, TBidItems& items) {
    typ = true;
    items = {};
    bool any = false;
    bool noPg = false;  // an item without a PG- value was asked for
    // Starts at 1 because the first argument is the page. "--kind" may stand before or after the
    // items, and the last one given wins.
    for (std::size_t i = 1; i < context.args.size(); ++i) {
        const std::string& arg = context.args[i];
        if (arg == "--kind") {
            if (i + 1 >= context.args.size()) {
                context.Usage("--kind needs typ or pg-.");
                return false;
            }
            const std::string& kind = context.args[++i];
            if (kind != "typ" && kind != "pg-") {
                context.Usage("unknown Bi-D kind " + kind + " (typ or pg-).");
                return false;
            }
            typ = kind == "typ";
            continue;
        }
        const TBidItemRow* item = TBidCatalogue::FindName(arg);
        if (item == nullptr) {
            std::string names;
            for (const TBidItemRow& row : TBidCatalogue::Rows()) {
                names += (names.empty() ? "" : ", ") + std::string(row.name);
            }
            context.Usage("unknown Bi-D item " + arg + " (" + names + ").");
            return false;
        }
        // Items keep the order typed, and one named twice is entered twice.
        items.push_back(item->id);
        noPg = noPg || !item->HasPg();
        any = true;
    }
    // Tested after the loop because the kind may come last: "bid eco-black --kind pg-" is refused
    // just as "bid --kind pg- eco-black" is.
    if (!typ && noPg) {
        context.Usage("PG- has no ECO items.");
        return false;
    }
    if (!any) {
        // The default depends on the model and the kind, so the frame must know its model before
        // the command runs.
        for (const TBidItemRow* row : TModelCatalogue::BidItems(context.frame.ModelIndex(), typ)) {
            items.push_back(row->id);
        }
    }
    return true;
}

ResultCode RunPrint(TCliContext& context) {
    // at() throws on an empty list, so the caller must pass the page's name.
    const std::string& page = context.args.at(0);
    if (page != "bid" && context.args.size() > 1) {
        return context.Usage("print " + page + " takes no further arguments.");
    }
    TAdjustFrame& frame = context.frame;
    // The identity modules read the head ID and USB ID of the A4 normal page, their ErrorKinds
    // registered for the result handler.
    TEepromWorkflows eeprom(frame, frame.Modules().raster, frame.Clock());
    // The three objects are built in this order because each takes something from the one before:
    // the ID modules feed the texts, and the texts feed the print workflows.
    TStoredPageTexts texts(eeprom.headId, eeprom.usbId);
    TPrintWorkflows prints(frame, frame.Modules(), frame.Clock(), texts);

    if (page == "a4-normal") {
        return prints.A4NormalPaperPrint();
    }
    if (page == "head-check") {
        return prints.HeadCheckPrint();
    }
    if (page == "a4-photo-quality") {
        return prints.A4PhotoQualityPrint();
    }
    if (page == "a4-photo-paper") {
        return prints.A4PhotoPaperPrint();
    }
    if (page == "cdr") {
        return prints.CdrPrint();
    }
    if (page == "nozzle-check") {
        return prints.NozzleCheckPrint();
    }
    if (page == "firmware-version") {
        return prints.FirmwareVersionPrint();
    }
    if (page == "head-angular") {
        return prints.HeadAngularPrint();
    }
    if (page == "first-dot") {
        return prints.FirstDotPrint();
    }
    if (page == "top-margin") {
        return prints.TopMarginPrint();
    }
    if (page == "paper-feed") {
        // The nozzle check page's Paper feed button.
        return prints.PaperFeed(TPrintWorkflows::NozzleCheckFeedLines);
    }
    if (page == "pw-sensor") {
        return prints.PwSensorPrint();
    }
    if (page == "bid") {
        bool typ = true;
        TBidItems items;
        if (!BidArguments(context, typ, items)) {
            // This code does not hide the mistake: BidArguments has set the usage error, which
            // RunCommand looks at before the result.
            return ResultOk;
        }
        return prints.BidPrint(typ, items);
    }
    return context.Usage("unknown page " + page + " (" + PageNames + ").");
}

// The pages, then after bid its items.
std::vector<std::string> PrintWords(const std::vector<std::string>& before) {
    std::vector<std::string> words;
    if (before.empty()) {
        std::string names = PageNames;
        // "a4-normal, head-check" has its first comma at 9, so the first word is characters 0 to 8
        // and the next search starts at 11. After the last name no comma is found, the rest is
        // taken whole, and at becomes npos, which ends the loop.
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t comma = names.find(", ", at);
            words.push_back(names.substr(at, comma == std::string::npos ? comma : comma - at));
            at = comma == std::string::npos ? comma : comma + 2;
        }
    } else if (before.front() == "bid") {
        // The items are offered whatever kind was typed, since before holds operands and not the
        // value of "--kind"; BidArguments refuses a wrong pair later.
        for (const TBidItemRow& row : TBidCatalogue::Rows()) {
            words.emplace_back(row.name);
        }
    }
    return words;
}

}  // namespace

// RunPrint does the work, while PrintWords and BidKinds serve completion. The "15 lines" and the
// page names in the summary are plain text, whereas RunPrint takes its count from
// NozzleCheckFeedLines, so a change there has to be repeated here.
TCliCommand PrintCliCommand() {
    return {"print",
            "PAGE [--kind typ|pg-] [ITEM ...]",
            "print a check or adjustment page: a4-normal, head-check, a4-photo-quality, "
            "a4-photo-paper, cdr, nozzle-check, firmware-version, head-angular, first-dot, "
            "top-margin, pw-sensor, or bid with its kind and items (default all); paper-feed "
            "feeds 15 lines",
            1,
            10,
            true,
            RunPrint,
            {{"--kind", "typ|pg-", "the Bi-D page's kind (default typ)", BidKinds}},
            PrintWords};
}
