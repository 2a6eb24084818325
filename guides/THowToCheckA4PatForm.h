#pragma once

#include "guides/THowToForm.h"

class QLabel;
class QPushButton;
class THowToCheckA4Pad2Form;
class THowToExample;

// Page 1 of the A4 pattern check, shared by the photo quality ink jet paper item and the photo
// paper/glossy photo paper item: the button that opens it sets it up for its item each time.
class THowToCheckA4PatForm : public THowToForm {
    Q_OBJECT

public:
    static constexpr const char* PhotoQualityCaption =
        QT_TR_NOOP("How to check the A4 photo quality ink jet paper print (1/2)");
    static constexpr const char* PhotoPaperCaption =
        QT_TR_NOOP("How to check the A4 photo paper/glossy photo paper print (1/2)");

    enum class TItem { PhotoQuality, PhotoPaper };

    explicit THowToCheckA4PatForm(QWidget* parent = nullptr);

    // Where "Next" leads; it must outlive this window.
    void SetSecondPage(THowToCheckA4Pad2Form* page) { secondPage_ = page; }
    // Caption, bracketed title and examples for the item: both examples for the photo quality
    // item, the window cut above the head angular example for the photo paper item.
    void SetUpFor(TItem item);
    void A4SFCheckNextBtnClick();

private:
    // The item the page is set up for: the caption is in the technician's language.
    TItem item_ = TItem::PhotoQuality;
    THowToCheckA4Pad2Form* secondPage_ = nullptr;
    QLabel* title_;
    QLabel* closeBracket_;
    QWidget* headAngularPart_;
};
