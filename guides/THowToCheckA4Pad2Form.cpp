/*
 * Builds one help window that serves two variants of the A4 check. The constructor lays out the
 * shared texts, an empty pitch line label and both sheet drawings, keeping pointers to the parts
 * that vary. SetUp then fills in the caption and pitch line and picks the sheet, so it has to run
 * before the window is shown. Back returns to the first page, if one was set.
 */
#include "guides/THowToCheckA4Pad2Form.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "guides/THowToCheckA4PatForm.h"
#include "guides/THowToExample.h"

// No caption yet: page 1 sets it.
THowToCheckA4Pad2Form::THowToCheckA4Pad2Form(QWidget* parent)
    : THowToForm("HowToCheckA4Pad2Form", "", parent) {
    Text(tr("[Top margin adjustment, First dot adjustment]"), "A4SFCheck2TitleLbl");
    Line("", tr("Top margin:"));
    Text(tr("Please confirm the length from top edge."));
    Text(tr("Standard : 3±1.0mm from top edge"));
    Line("", tr("First dot:"));
    Text(tr("Please confirm the length from left edge."));
    Text(tr("Standard : 3±1.0mm from left edge"));
    Text(tr("If standard value is not satisfied, please adjust value again."));
    THowToExample* corner = Example("A4CornerExamplePnl");
    corner->Picture("a4photo-corner");
    corner->Beside(THowToExample::TSide::Above, tr("Top margin: 3±1.0mm"));
    corner->Beside(THowToExample::TSide::Left, tr("First dot:\n3±1.0mm"));
    Line("", tr("Accumulated pitch line"));
    pitchLine_ = Text("", "PitchLineLbl");
    // The sheet of the page the check is for, with its top line and pitch line, beside the
    // texts: under them the window would not fit a 1280 x 800 screen.
    const std::vector<std::pair<QString, QString>> lines = {
        {"top", tr("top line")}, {"pitch", tr("Accumulated pitch line")}};
    auto* quality = new THowToExample("A4PitchExamplePnl", this);
    SideColumn()->addWidget(quality);
    quality->Picture("a4photo-sheet");
    quality->PlacedLabels("a4photo-sheet", lines);
    qualitySheet_ = quality;
    auto* paper = new THowToExample("A4PaperPitchExamplePnl", this);
    SideColumn()->addWidget(paper);
    SideColumn()->addStretch();
    paper->Picture("a4paper-sheet");
    paper->PlacedLabels("a4paper-sheet", lines);
    paperSheet_ = paper;
    // Both sheets share the side column, so one starts hidden; SetUp switches them.
    paperSheet_->hide();

    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName("A4SFCheckBackBtn");
    // In a dialog, Enter would otherwise press an auto-default button.
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &THowToCheckA4Pad2Form::A4SFCheckBackBtnClick);
    Content()->addWidget(back, 0, Qt::AlignRight);
}

void THowToCheckA4Pad2Form::SetUp(const QString& caption, const QString& pitchLine,
                                  bool photoPaper) {
    setWindowTitle(caption);
    pitchLine_->setText(pitchLine);
    // The two calls take opposite values, so exactly one sheet is left unhidden.
    qualitySheet_->setVisible(!photoPaper);
    paperSheet_->setVisible(photoPaper);
    // Comes last because the new text and sheet change the room needed.
    FitContents();
}

void THowToCheckA4Pad2Form::A4SFCheckBackBtnClick() {
    // Without a first page, Back just closes this window.
    if (firstPage_ != nullptr) {
        firstPage_->ShowInFront();
    }
    close();
}
