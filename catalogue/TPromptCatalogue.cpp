#include "catalogue/TPromptCatalogue.h"

#include <array>

namespace {

constexpr std::array<TPromptRow, 10> Rows = {{
    {TPromptId::PaperReload, "Error",
     "Paper not loaded correctly.\nReload the paper and press the Paper button on the "
     "printer.\nThen click the [OK] button on the screen.",
     TMsgIcon::Error, TMsgButtons::Ok, true},
    {TPromptId::RestartPrinter, "Information", "Click the [OK] button to restart the printer.",
     TMsgIcon::Information, TMsgButtons::Ok},
    {TPromptId::AbortFunction, "Confirm", "Do you abort this function?", TMsgIcon::Confirmation,
     TMsgButtons::OkCancel},
    {TPromptId::CannotReadFile, "Error!", "Cannot read data from file.", TMsgIcon::Error,
     TMsgButtons::Ok},
    {TPromptId::JigRemoval, "Information", "Pull out the Shipment Liquid jig and continue!",
     TMsgIcon::Information, TMsgButtons::Ok, true},
    {TPromptId::PowerOff, "Information", "Trun off the printer. Don't disconnect AC cable.",
     TMsgIcon::Information, TMsgButtons::Ok, true},
    // The last word of the exchange: nothing follows it that could be held back.
    {TPromptId::DisconnectAc, "Information", "Disconnect AC cable.", TMsgIcon::Information,
     TMsgButtons::Ok},
    {TPromptId::CrSpreadError, "Error!",
     "CRばらつき実行時にエラーが発生しました。再度、実施してください。", TMsgIcon::Error,
     TMsgButtons::Ok},
    {TPromptId::CartridgesOut, "Information", "Pull out the ink cartrige and continue!",
     TMsgIcon::Information, TMsgButtons::Ok, true},
    {TPromptId::JigOn, "Information", "Put on the Shipment Liquid jig and continue!",
     TMsgIcon::Information, TMsgButtons::Ok, true},
}};

}  // namespace

const TPromptRow& TPromptCatalogue::Find(TPromptId id) {
    for (const TPromptRow& row : Rows) {
        if (row.id == id) {
            return row;
        }
    }
    return Rows[0];
}
