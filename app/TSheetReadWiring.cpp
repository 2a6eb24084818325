#include "app/TSheetReadWiring.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "app/TQtSheetSource.h"

namespace {

TSheetSource& SourceFor(QWidget& window, TSheetSource* given, std::unique_ptr<TSheetSource>& own) {
    if (given == nullptr) {
        own = std::make_unique<TQtSheetSource>(window);
        return *own;
    }
    return *given;
}

}  // namespace

const std::vector<TSheetReadWiring::TButtonRow>& TSheetReadWiring::Buttons() {
    static const std::vector<TButtonRow> rows = {
        {"BidInputReadSheetBtn", "bid"},
        {"NozzleCheckReadSheetBtn", "nozzle-check"},
        {"HeadAngularReadSheetBtn", "head-angular"},
        {"PWSensorReadSheetBtn", "pw-sensor"},
        {"LandMarginReadSheetBtn", "first-dot"},
        {"TopMarginReadSheetBtn", "top-margin"},
    };
    return rows;
}

TSheetReadWiring::TSheetReadWiring(QWidget& window, TPanelControls& controls,
                                   TServiceRecorder& record, TSheetSource* source)
    : window_(window), handlers_(controls, SourceFor(window, source, own_), record) {
    for (const TButtonRow& row : Buttons()) {
        auto* button = window_.findChild<QPushButton*>(row.button);
        if (button == nullptr) {
            continue;
        }
        const std::string page = row.page;
        button->setEnabled(TSheetReadHandlers::HasReader(page));
        connect(button, &QPushButton::clicked, this, [this, page] {
            TSheetReading reading;
            handlers_.ReadSheetBtnClick(page, Typ(), reading);
        });
    }
    WireInput();
}

TSheetReadWiring::~TSheetReadWiring() = default;

void TSheetReadWiring::WireInput() {
    // Connected after the panel's own Input, so it sees the rows as Input wrote them.
    if (auto* input = window_.findChild<QPushButton*>("BidInputOKBtn")) {
        connect(input, &QPushButton::clicked, this,
                [this] { handlers_.BidInputOKBtnClick(Typ()); });
    }
}

bool TSheetReadWiring::Typ() const {
    const auto* box = window_.findChild<QGroupBox*>("PGSelectInputRadioGrp");
    if (box == nullptr) {
        return true;
    }
    const QList<QRadioButton*> items = box->findChildren<QRadioButton*>();
    return items.isEmpty() || items.front()->isChecked();
}
