/*
 * Keeps the wording, icon and buttons of the program's fixed prompts in one table and looks them
 * up by id. The table is a compile-time constant, so the references handed out stay valid for the
 * whole run and no row can be added while it runs.
 */
#include "catalogue/TPromptCatalogue.h"

#include <array>

#include "catalogue/TranslatableText.h"

namespace {

// The size is part of the type: an eleventh row does not compile until the 10 is raised, while a
// count set too high would leave empty rows at the end. Rows that omit the last member take its
// default.
constexpr std::array<TPromptRow, 10> Rows = {{
    {TPromptId::PaperReload, SVC_TRANSLATE_NOOP("Dialogs", "Error"),
     SVC_TRANSLATE_NOOP(
         "Dialogs",
         "Paper not loaded correctly.\nReload the paper and press the Paper button on the "
         "printer.\nThen click the [OK] button on the screen."),
     TMsgIcon::Error, TMsgButtons::Ok, true},
    {TPromptId::RestartPrinter, SVC_TRANSLATE_NOOP("Dialogs", "Information"),
     SVC_TRANSLATE_NOOP("Dialogs", "Click the [OK] button to restart the printer."),
     TMsgIcon::Information, TMsgButtons::Ok},
    {TPromptId::AbortFunction, SVC_TRANSLATE_NOOP("Dialogs", "Confirm"),
     SVC_TRANSLATE_NOOP("Dialogs", "Do you abort this function?"), TMsgIcon::Confirmation,
     TMsgButtons::OkCancel},
    {TPromptId::CannotReadFile, SVC_TRANSLATE_NOOP("Dialogs", "Error!"),
     SVC_TRANSLATE_NOOP("Dialogs", "Cannot read data from file."), TMsgIcon::Error,
     TMsgButtons::Ok},
    {TPromptId::JigRemoval, SVC_TRANSLATE_NOOP("Dialogs", "Information"),
     SVC_TRANSLATE_NOOP("Dialogs", "Pull out the Shipment Liquid jig and continue!"),
     TMsgIcon::Information, TMsgButtons::Ok, true},
    {TPromptId::PowerOff, SVC_TRANSLATE_NOOP("Dialogs", "Information"),
     SVC_TRANSLATE_NOOP("Dialogs", "Trun off the printer. Don't disconnect AC cable."),
     TMsgIcon::Information, TMsgButtons::Ok, true},
    // The last word of the exchange: nothing follows it that could be held back.
    {TPromptId::DisconnectAc, SVC_TRANSLATE_NOOP("Dialogs", "Information"),
     SVC_TRANSLATE_NOOP("Dialogs", "Disconnect AC cable."), TMsgIcon::Information, TMsgButtons::Ok},
    {TPromptId::CrSpreadError, SVC_TRANSLATE_NOOP("Dialogs", "Error!"),
     SVC_TRANSLATE_NOOP("Dialogs",
                        "CRばらつき実行時にエラーが発生しました。再度、実施してください。"),
     TMsgIcon::Error, TMsgButtons::Ok},
    {TPromptId::CartridgesOut, SVC_TRANSLATE_NOOP("Dialogs", "Information"),
     SVC_TRANSLATE_NOOP("Dialogs", "Pull out the ink cartrige and continue!"),
     TMsgIcon::Information, TMsgButtons::Ok, true},
    {TPromptId::JigOn, SVC_TRANSLATE_NOOP("Dialogs", "Information"),
     SVC_TRANSLATE_NOOP("Dialogs", "Put on the Shipment Liquid jig and continue!"),
     TMsgIcon::Information, TMsgButtons::Ok, true},
}};

}  // namespace

// Returns a reference, so callers have no null to check, unlike with the other catalogues'
// searches.
const TPromptRow& TPromptCatalogue::Find(TPromptId id) {
    for (const TPromptRow& row : Rows) {
        if (row.id == id) {
            return row;
        }
    }
    // An id without a row gets the first one, the PaperReload error. The order of the rows matters
    // only for this fallback, so a new prompt belongs after the first row.
    return Rows[0];
}
