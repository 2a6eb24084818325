/*
 * Lays out the waste ink pad counter page in two groups, one to read and one to reset. The
 * read-only edit is a child of a label and is placed by font metrics over a run of blanks in its
 * sentence, so the value appears inside the translated text.
 */
#include "console/panels/TProCounterMaintePnl.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

TProCounterMaintePnl::TProCounterMaintePnl(QWidget* parent)
    : TItemPanel("ProCounterMaintePnl", parent) {
    Title("ProCounterCheckTitleLbl", tr("Waste ink pad counter "));
    BeginGroup("GroupBox15", tr("Read"));
    Text("ProCounterCheckMsgLbl1",
         tr("Click the [Read] button to read the present value from EEPROM."));
    // The edit sits in the gap the label leaves for it.
    QLabel* label =
        Text("ProCounterCheckMsgLbl2", tr("The present maximum value is                points."));
    // The offsets below are measured along a single line, so the text must not wrap.
    label->setWordWrap(false);
    auto* edit = new QLineEdit(label);
    edit->setObjectName("ProCounterEdit");
    edit->setReadOnly(true);
    edit->setAccessibleName(tr("Waste ink pad counter"));
    const QFontMetrics metrics(label->font());
    // The gap is the run of blanks, wherever the label's language puts it.
    const QString text = label->text();
    // In the English text the run starts at index 28. A text without three blanks in a row gives
    // -1, which becomes 0.
    const int blanks = std::max(0, static_cast<int>(text.indexOf(QRegularExpression(" {3,}"))));
    const int after =
        std::max(blanks, static_cast<int>(text.indexOf(QRegularExpression("\\S"), blanks)));
    const int start = metrics.horizontalAdvance(text.left(blanks + 1));
    // What is left of the full width once the part before the edit and the words after the gap are
    // taken off.
    const int gap =
        metrics.horizontalAdvance(text) - start - metrics.horizontalAdvance(text.mid(after));
    edit->setGeometry(start, 0, gap, metrics.height() + 4);
    label->setMinimumHeight(metrics.height() + 4);
    Text("Label10",
         tr("The upper limited value of the waste ink pad counter on this product is variable from "
            "20000 to 46750. This is because a quantity ink evaporation in the waste ink pad is "
            "reflected to the value."));
    Button("ProCounterCheckBtn", tr("Read"));
    EndGroup();
    BeginGroup("GroupBox16", tr("Reset"));
    Text("Label30", tr("Click the [Reset] button to reset waste ink pad counter."));
    Text("Label31", tr("Replace the waste ink pad after performing this function."));
    Button("ProCounterClearBtn", tr("Reset"));
    EndGroup();
    Stretch();
}
