/*
 * Builds page 1 of the A4 pattern check once and relabels it for one of two paper items. The
 * constructor lays out the bracketed title, the instructions, two example panels and the Next
 * button, but leaves caption and title empty, so SetUpFor has to run before the window is shown.
 * The item stored there also decides which texts Next hands to page 2.
 */
#include "guides/THowToCheckA4PatForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "guides/THowToCheckA4Pad2Form.h"
#include "guides/THowToExample.h"

namespace {

QLabel* Plain(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    if (name != nullptr) {
        label->setObjectName(name);
    }
    return label;
}

}  // namespace

// No caption yet: the panel that opens this page sets it.
THowToCheckA4PatForm::THowToCheckA4PatForm(QWidget* parent)
    : THowToForm("HowToCheckA4PatForm", "", parent) {
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->addWidget(Plain(this, "[", "A4SFCheckOpenBracketLbl"));
    // Empty until SetUpFor fills it; with zero spacing the two brackets and the title read as one
    // text.
    title_ = Plain(this, "", "A4SFCheckTitleLbl");
    titleRow->addWidget(title_);
    closeBracket_ = Plain(this, "]", "A4SFCheckCloseBracketLbl");
    titleRow->addWidget(closeBracket_);
    titleRow->addStretch(1);
    Content()->addLayout(titleRow);

    Content()->addWidget(
        Plain(this, tr("Please confirm that \"X\" is the best value of the three.")));
    Content()->addWidget(Plain(this, tr("If \"X\" is not best value, please adjust value again.")));

    auto* bid = new THowToExample("A4BidExamplePnl", this);
    // Picture comes before ColumnLabels, which takes the width of its strip from the loaded
    // pixmap.
    bid->Picture("a4photo-bid");
    bid->ColumnLabels({"X", "X+1", "X-1"}, true);
    bid->Beside(THowToExample::TSide::Left, tr("VSD1"));
    bid->Beside(THowToExample::TSide::Right, tr("Black = 0 = X"));
    bid->Note(tr("X:current value"));
    Content()->addWidget(bid);

    headAngularPart_ = new THowToExample("A4HeadAngExamplePnl", this);
    // The member is a plain QWidget because SetUpFor just shows or hides it; the cast back is
    // valid since the line above created a THowToExample.
    auto* headAngular = static_cast<THowToExample*>(headAngularPart_);
    headAngular->Picture("a4photo-headang");
    headAngular->ColumnLabels({"X", "X+3", "X-3"}, true);
    headAngular->Beside(THowToExample::TSide::Right, tr("Head angular value = -003 = X"));
    Content()->addWidget(headAngularPart_);

    auto* next = new QPushButton(tr("Next"), this);
    next->setObjectName("A4SFCheckNextBtn");
    // Push buttons in a QDialog are auto-default, so without this the Enter key could press Next.
    next->setAutoDefault(false);
    connect(next, &QPushButton::clicked, this, &THowToCheckA4PatForm::A4SFCheckNextBtnClick);
    Content()->addWidget(next, 0, Qt::AlignRight);
}

void THowToCheckA4PatForm::SetUpFor(TItem item) {
    item_ = item;
    const bool quality = item == TItem::PhotoQuality;
    // The captions are constants merely marked for translation, so they are translated here, on
    // each set-up.
    setWindowTitle(tr(quality ? PhotoQualityCaption : PhotoPaperCaption));
    title_->setText(quality ? tr("Bi-D adjustment, Head angular adjustment")
                            : tr("Bi-D adjustment"));
    // The bracket follows the title as the layout places it; the photo paper page ends above
    // the head angular example, so the window is the shorter one.
    headAngularPart_->setVisible(quality);
    // Has to follow the text and visibility changes, or the page would be laid out for the
    // previous item.
    FitContents();
}

void THowToCheckA4PatForm::A4SFCheckNextBtnClick() {
    // Null until SetSecondPage is called; Next then does nothing.
    if (secondPage_ == nullptr) {
        return;
    }
    if (item_ == TItem::PhotoPaper) {
        secondPage_->SetUp(tr("How to check the A4 photo paper/glossy photo paper print (2/2)"),
                           tr("The length from top line is 268.5±1.0mm."), true);
    } else {
        secondPage_->SetUp(tr("How to check the A4 photo quality ink jet paper print (2/2)"),
                           tr("The length from top line is 254±1.0mm."), false);
    }
    // Page 1 stays open.
    secondPage_->ShowInFront();
}
