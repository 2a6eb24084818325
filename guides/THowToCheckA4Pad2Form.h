#pragma once

#include "guides/THowToForm.h"

class QLabel;
class THowToCheckA4PatForm;

// Page 2 of the A4 pattern check: top margin, first dot and the accumulated pitch line. Page
// 1 sets its caption and pitch line text before it shows it.
class THowToCheckA4Pad2Form : public THowToForm {
    Q_OBJECT

public:
    explicit THowToCheckA4Pad2Form(QWidget* parent = nullptr);

    // Where "Back" leads; it must outlive this window.
    void SetFirstPage(THowToCheckA4PatForm* page) { firstPage_ = page; }
    // photoPaper: the photo paper page's sheet beside the pitch line, else the photo quality
    // page's.
    void SetUp(const QString& caption, const QString& pitchLine, bool photoPaper);
    void A4SFCheckBackBtnClick();

private:
    THowToCheckA4PatForm* firstPage_ = nullptr;
    QLabel* pitchLine_ = nullptr;
    QWidget* qualitySheet_ = nullptr;
    QWidget* paperSheet_ = nullptr;
};
