#include "console/panels/TProCounterMaintePnl.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

TProCounterMaintePnl::TProCounterMaintePnl(QWidget* parent)
    : TItemPanel("ProCounterMaintePnl", parent) {
    Title("ProCounterCheckTitleLbl", "Waste ink pad counter ");
    BeginGroup("GroupBox15", "Read");
    Text("ProCounterCheckMsgLbl1",
         "Click the [Read] button to read the present value from EEPROM.");
    // The edit sits in the gap the label leaves for it.
    QLabel* label =
        Text("ProCounterCheckMsgLbl2", "The present maximum value is                points.");
    label->setWordWrap(false);
    auto* edit = new QLineEdit(label);
    edit->setObjectName("ProCounterEdit");
    edit->setReadOnly(true);
    edit->setAccessibleName("Waste ink pad counter");
    const QFontMetrics metrics(label->font());
    const int start = metrics.horizontalAdvance("The present maximum value is ");
    const int gap =
        metrics.horizontalAdvance("The present maximum value is                points.") - start -
        metrics.horizontalAdvance("points.");
    edit->setGeometry(start, 0, gap, metrics.height() + 4);
    label->setMinimumHeight(metrics.height() + 4);
    Text("Label10",
         "The upper limited value of the waste ink pad counter on this product is variable from "
         "20000 to 46750. This is because a quantity ink evaporation in the waste ink pad is "
         "reflected to the value.");
    Button("ProCounterCheckBtn", "Read");
    EndGroup();
    BeginGroup("GroupBox16", "Reset");
    Text("Label30", "Click the [Reset] button to reset waste ink pad counter.");
    Text("Label31", "Replace the waste ink pad after performing this function.");
    Button("ProCounterClearBtn", "Reset");
    EndGroup();
    Stretch();
}
