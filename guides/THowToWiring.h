#pragma once

#include <QObject>

class QWidget;
class THowToBidAdjustForm;
class THowToCheckA4Pad2Form;
class THowToCheckA4PatForm;
class THowToCheckA4PatNormalForm;
class THowToCheckCDRForm;
class THowToFirstDotAdjustForm;
class THowToForm;
class THowToHdAngAdjustForm;
class THowToPWAdjustForm;
class THowToTopMarginAdjustForm;

// The how-to windows of the run, created once at start.
struct THowToForms {
    THowToHdAngAdjustForm& headAngular;
    THowToBidAdjustForm& bid;
    THowToPWAdjustForm& pwSensor;
    THowToCheckA4PatForm& a4Page1;
    THowToTopMarginAdjustForm& topMargin;
    THowToFirstDotAdjustForm& firstDot;
    THowToCheckA4PatNormalForm& a4Normal;
    THowToCheckA4Pad2Form& a4Page2;
    THowToCheckCDRForm& cdr;
};

// Connects every "How to adjust" and "How to check" button of the main window's panels to its
// how-to window, and the two pages of the A4 pattern check to each other. The buttons are
// found in window by objectName. A window opens without being modal; a second click brings
// the open one to the front. The windows must outlive this.
class THowToWiring : public QObject {
public:
    THowToWiring(QWidget& window, const THowToForms& forms);

    // The handlers, by the names of the panels' buttons.
    void HeadAngularAdjustHowToBtnClick();
    // Also the Bi-D input page's button.
    void BidPrintHowToAdjustBtnClick();
    void PWSensorHowToAdjustBtnClick();
    // The first dot panel's button.
    void Button3Click();
    // The top margin panel's button (Button1).
    void HowToTopMarginAdjustBtnClick();
    void HowToCheckA4PatNormalClick();
    void HowToCheckA4PatClick();
    void HowToPhotoPaperPrintClick();
    void HowToCheckCDRBtnClick();

private:
    void Wire(QWidget& window, const char* button, void (THowToWiring::*handler)());

    THowToForms forms_;
};
