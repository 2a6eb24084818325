/*
 * Goes through the panel table once, at construction, and joins each row's buttons, found by
 * object name, to the handlers. A click on a read button starts the reading of that row's page. A
 * click on the panel's Input button passes on the outcome of that Input for the same page. Both
 * pass the PG selection as it stands when clicked, and a button the window lacks is passed over.
 */
#include "app/TSheetReadWiring.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "app/TQtSheetSource.h"
#include "console/TAdjustFrame.h"
#include "console/panels/TAdjustmentPanelWiring.h"

namespace {

// Called from the constructor's initialiser list, so own_ must stay declared before handlers_: it
// is written to here while handlers_ is being built. A given source stays the caller's and has to
// outlive the handlers.
TSheetSource& SourceFor(QWidget& window, TSheetSource* given, std::unique_ptr<TSheetSource>& own) {
    if (given == nullptr) {
        own = std::make_unique<TQtSheetSource>(window);
        return *own;
    }
    return *given;
}

}  // namespace

TSheetReadWiring::TSheetReadWiring(QWidget& window, TAdjustFrame& frame, TServiceRecorder& record,
                                   TAdjustmentPanelWiring& adjustment, TSheetSource* source)
    : window_(window),
      frame_(frame),
      adjustment_(adjustment),
      handlers_(frame, SourceFor(window, source, own_), record, &adjustment.Handlers().margins) {
    handlers_.SetPrinterRun(
        [this](const std::function<void()>& run) { return frame_.RunHandler(run); });
    for (const TSheetReadHandlers::TPanelRow& row : TSheetReadHandlers::Panels()) {
        const std::string page = row.page;
        if (auto* button = window_.findChild<QPushButton*>(row.button)) {
            button->setEnabled(TSheetReadHandlers::HasReader(page));
            connect(button, &QPushButton::clicked, this, [this, page] {
                if (frame_.HandlerRunning()) {
                    return;  // a workflow is waiting: its window events must not start this
                }
                TSheetReading reading;
                handlers_.ReadSheetBtnClick(page, Typ(), reading);
            });
        }
        // Connected after the panel's own Input, so it sees the rows as Input wrote them.
        const std::string input = row.input;
        auto* inputButton = input.empty() ? nullptr : window_.findChild<QPushButton*>(row.input);
        if (inputButton != nullptr) {
            // Qt calls slots in the order they were connected, so adjustment has to be wired
            // before this object is built.
            connect(inputButton, &QPushButton::clicked, this, [this, page, input] {
                handlers_.InputBtnClick(page, Typ(), adjustment_.TakeInputResult(input));
            });
        }
    }
}

TSheetReadWiring::~TSheetReadWiring() = default;

// Without the group box, or with no radio button in it, the answer is true, the same default
// TTaken starts with.
bool TSheetReadWiring::Typ() const {
    const auto* box = window_.findChild<QGroupBox*>("PGSelectInputRadioGrp");
    if (box == nullptr) {
        return true;
    }
    const QList<QRadioButton*> items = box->findChildren<QRadioButton*>();
    return items.isEmpty() || items.front()->isChecked();
}
