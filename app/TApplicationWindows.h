#pragma once

#include <memory>
#include <vector>

#include "platform/frontend/TMessageBoxes.h"

class QWidget;
class TClock;
class TQtMessageBoxes;
class TFormBoot;
class TFormAdjust;
class TAboutBox;
class TFormQuit;
class THowToHdAngAdjustForm;
class THowToBidAdjustForm;
class THowToPWAdjustForm;
class THowToCheckA4PatForm;
class THowToTopMarginAdjustForm;
class THowToFirstDotAdjustForm;
class THowToCheckA4PatNormalForm;
class THowToCheckA4Pad2Form;
class THowToCheckCDRForm;
class TEepromPanelWiring;
class TPrintPanelWiring;
class TAdjustmentPanelWiring;
class TSheetReadWiring;
class TMaintenancePanelWiring;
class THowToWiring;
class TServiceRecord;
class TFormServiceRecord;

// Every window of the program, created once, boot window first, and wired together: the boot
// window hands over to the main window, the main window's close leads to the quit window, and
// the quit window back to the boot window or out. Closing the boot window ends the message
// loop.
class TApplicationWindows {
public:
    // boxes: where the windows' message boxes go; null for Qt boxes owned by each window.
    // clock: the main window's clock of every wait; null for the system clock.
    explicit TApplicationWindows(TMessageBoxes* boxes = nullptr, TClock* clock = nullptr);
    ~TApplicationWindows();

    TApplicationWindows(const TApplicationWindows&) = delete;
    TApplicationWindows& operator=(const TApplicationWindows&) = delete;

    // Shows the boot window, the only window visible at start.
    void Start();

    TFormBoot& FormBoot() { return *formBoot_; }
    TServiceRecord& ServiceRecord() { return *serviceRecord_; }
    TFormServiceRecord& FormServiceRecord() { return *formServiceRecord_; }
    TFormAdjust& FormAdjust() { return *formAdjust_; }
    TAdjustmentPanelWiring& AdjustmentPanels() { return *adjustmentPanels_; }
    TAboutBox& AboutBox() { return *aboutBox_; }
    TFormQuit& FormQuit() { return *formQuit_; }
    THowToHdAngAdjustForm& HowToHdAngAdjustForm() { return *howToHdAngAdjustForm_; }
    THowToBidAdjustForm& HowToBidAdjustForm() { return *howToBidAdjustForm_; }
    THowToPWAdjustForm& HowToPWAdjustForm() { return *howToPWAdjustForm_; }
    THowToCheckA4PatForm& HowToCheckA4PatForm() { return *howToCheckA4PatForm_; }
    THowToTopMarginAdjustForm& HowToTopMarginAdjustForm() { return *howToTopMarginAdjustForm_; }
    THowToFirstDotAdjustForm& HowToFirstDotAdjustForm() { return *howToFirstDotAdjustForm_; }
    THowToCheckA4PatNormalForm& HowToCheckA4PatNormalForm() { return *howToCheckA4PatNormalForm_; }
    THowToCheckA4Pad2Form& HowToCheckA4Pad2Form() { return *howToCheckA4Pad2Form_; }
    THowToCheckCDRForm& HowToCheckCDRForm() { return *howToCheckCDRForm_; }

    // All windows in the order they were created.
    [[nodiscard]] const std::vector<QWidget*>& CreationOrder() const { return creationOrder_; }

private:
    template <typename T, typename... Args>
    std::unique_ptr<T> Create(Args&&... args);

    // The Qt boxes, when no others were given; they outlive the windows that use them.
    std::unique_ptr<TQtMessageBoxes> bootBoxes_;
    std::unique_ptr<TQtMessageBoxes> adjustBoxes_;
    std::vector<QWidget*> creationOrder_;
    // The service record of the run: the main window's sessions, and the window that shows it.
    std::unique_ptr<TServiceRecord> serviceRecord_;

    // Declared in creation order, so they are destroyed in reverse.
    std::unique_ptr<TFormBoot> formBoot_;
    std::unique_ptr<TFormAdjust> formAdjust_;
    // The panels' buttons and their workflows; gone before the window they are wired to.
    std::unique_ptr<TEepromPanelWiring> eepromPanels_;
    std::unique_ptr<TPrintPanelWiring> printPanels_;
    std::unique_ptr<TAdjustmentPanelWiring> adjustmentPanels_;
    std::unique_ptr<TSheetReadWiring> sheetReadPanels_;
    std::unique_ptr<TMaintenancePanelWiring> maintenancePanels_;
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TFormQuit> formQuit_;
    std::unique_ptr<THowToHdAngAdjustForm> howToHdAngAdjustForm_;
    std::unique_ptr<THowToBidAdjustForm> howToBidAdjustForm_;
    std::unique_ptr<THowToPWAdjustForm> howToPWAdjustForm_;
    std::unique_ptr<THowToCheckA4PatForm> howToCheckA4PatForm_;
    std::unique_ptr<THowToTopMarginAdjustForm> howToTopMarginAdjustForm_;
    std::unique_ptr<THowToFirstDotAdjustForm> howToFirstDotAdjustForm_;
    std::unique_ptr<THowToCheckA4PatNormalForm> howToCheckA4PatNormalForm_;
    std::unique_ptr<THowToCheckA4Pad2Form> howToCheckA4Pad2Form_;
    std::unique_ptr<THowToCheckCDRForm> howToCheckCDRForm_;
    // The panels' how-to buttons; gone before the windows they open.
    std::unique_ptr<THowToWiring> howToButtons_;
    // Not one of the start-up windows: made beside them, shown only from the pop-up menu.
    std::unique_ptr<TFormServiceRecord> formServiceRecord_;
};
