/*
 * Constructs the program's windows and panel wirings in one constructor and joins them by
 * pointers, callbacks and signals. The boot window is handed the windows it opens, the main window
 * asks the boot window for the chosen model and port, and the main window's Closed signal shows
 * the quit window. The wirings build on one another's workflows, so their order of construction
 * matters. Start() then shows the boot window, whose own Closed signal ends the message loop.
 */
#include "app/TApplicationWindows.h"

#include <QCoreApplication>

#include "app/TAboutBox.h"
#include "app/TFormBoot.h"
#include "app/TFormQuit.h"
#include "app/TFormServiceRecord.h"
#include "app/TQtMessageBoxes.h"
#include "app/TSheetReadWiring.h"
#include "console/TFormAdjust.h"
#include "console/panels/TAdjustmentPanelWiring.h"
#include "console/panels/TEepromPanelWiring.h"
#include "console/panels/TMaintenancePanelWiring.h"
#include "console/panels/TPrintPanelWiring.h"
#include "guides/THowToBidAdjustForm.h"
#include "guides/THowToCheckA4Pad2Form.h"
#include "guides/THowToCheckA4PatForm.h"
#include "guides/THowToCheckA4PatNormalForm.h"
#include "guides/THowToCheckCDRForm.h"
#include "guides/THowToFirstDotAdjustForm.h"
#include "guides/THowToHdAngAdjustForm.h"
#include "guides/THowToPWAdjustForm.h"
#include "guides/THowToTopMarginAdjustForm.h"
#include "guides/THowToWiring.h"
#include "platform/time/TClock.h"
#include "record/TRecordOpener.h"

// Makes a window and notes its address in creationOrder_; the caller's unique_ptr keeps the
// ownership, so the list must not be used to delete anything. T has to derive from QWidget.
template <typename T, typename... Args>
std::unique_ptr<T> TApplicationWindows::Create(Args&&... args) {
    auto window = std::make_unique<T>(std::forward<Args>(args)...);
    creationOrder_.push_back(window.get());
    return window;
}

// The service record is opened in the initialiser list, before any window exists. It is declared
// ahead of the windows, so it also outlives the main window's frame, which gets a plain pointer to
// it.
TApplicationWindows::TApplicationWindows(TMessageBoxes* boxes, TClock* clock)
    : serviceRecord_(TRecordOpener::Open(clock != nullptr ? *clock : TSystemClock::Default())) {
    // The windows take their boxes by reference, so the boxes have to exist first; their owners
    // can be set only once the windows are made.
    if (boxes == nullptr) {
        bootBoxes_ = std::make_unique<TQtMessageBoxes>();
        adjustBoxes_ = std::make_unique<TQtMessageBoxes>();
    }
    formBoot_ = Create<TFormBoot>(boxes != nullptr ? *boxes : *bootBoxes_);
    formAdjust_ = Create<TFormAdjust>(boxes != nullptr ? *boxes : *adjustBoxes_, nullptr, clock);
    aboutBox_ = Create<TAboutBox>();
    formQuit_ = Create<TFormQuit>();
    howToHdAngAdjustForm_ = Create<THowToHdAngAdjustForm>();
    howToBidAdjustForm_ = Create<THowToBidAdjustForm>();
    howToPWAdjustForm_ = Create<THowToPWAdjustForm>();
    howToCheckA4PatForm_ = Create<THowToCheckA4PatForm>();
    howToTopMarginAdjustForm_ = Create<THowToTopMarginAdjustForm>();
    howToFirstDotAdjustForm_ = Create<THowToFirstDotAdjustForm>();
    howToCheckA4PatNormalForm_ = Create<THowToCheckA4PatNormalForm>();
    howToCheckA4Pad2Form_ = Create<THowToCheckA4Pad2Form>();
    howToCheckCDRForm_ = Create<THowToCheckCDRForm>();

    if (boxes == nullptr) {
        // Each window owns its boxes, so a box stays in front of the window that raised it.
        bootBoxes_->SetOwner(formBoot_.get());
        adjustBoxes_->SetOwner(formAdjust_.get());
    }

    TFormBoot* boot = formBoot_.get();
    boot->SetMainWindow(formAdjust_.get());
    boot->SetAboutBox(aboutBox_.get());
    // The callbacks read the boot window when they are called, not now, so after another
    // connection the main window gets the new model and port code.
    formAdjust_->SetModelIndexSource([boot] { return boot->ModelIndex(); });
    formAdjust_->SetPortCodeSource([boot] { return boot->PortCode(); });
    formAdjust_->Frame().SetRecorder(serviceRecord_.get());
    formServiceRecord_ = std::make_unique<TFormServiceRecord>(
        *serviceRecord_, clock != nullptr ? *clock : TSystemClock::Default(),
        boxes != nullptr ? *boxes : *bootBoxes_);
    boot->SetServiceRecordWindow(formServiceRecord_.get());
    // Order matters from here: the print wiring takes the EEPROM wiring's head and USB ID
    // workflows, the adjustment and maintenance wirings take the print workflows, and sheet
    // reading takes the adjustment wiring. Members are destroyed in reverse, so a wiring goes
    // before those it was given.
    eepromPanels_ = std::make_unique<TEepromPanelWiring>(*formAdjust_, formAdjust_->Frame());
    printPanels_ = std::make_unique<TPrintPanelWiring>(*formAdjust_, formAdjust_->Frame(),
                                                       eepromPanels_->Workflows().headId,
                                                       eepromPanels_->Workflows().usbId);
    adjustmentPanels_ = std::make_unique<TAdjustmentPanelWiring>(*formAdjust_, formAdjust_->Frame(),
                                                                 printPanels_->Workflows());
    maintenancePanels_ = std::make_unique<TMaintenancePanelWiring>(
        *formAdjust_, formAdjust_->Frame(), printPanels_->Workflows());
    sheetReadPanels_ = std::make_unique<TSheetReadWiring>(
        *formAdjust_, formAdjust_->Frame(), formAdjust_->Frame().Recorder(), *adjustmentPanels_);
    howToButtons_ = std::make_unique<THowToWiring>(
        *formAdjust_,
        THowToForms{*howToHdAngAdjustForm_, *howToBidAdjustForm_, *howToPWAdjustForm_,
                    *howToCheckA4PatForm_, *howToTopMarginAdjustForm_, *howToFirstDotAdjustForm_,
                    *howToCheckA4PatNormalForm_, *howToCheckA4Pad2Form_, *howToCheckCDRForm_});
    QObject::connect(formAdjust_.get(), &TFormAdjust::Closed, formQuit_.get(), &QWidget::show);
    formQuit_->SetBootForm(boot);
    // exit() rather than quit(): quit() would first try to close every window again.
    QObject::connect(boot, &TFormBoot::Closed, boot, [] { QCoreApplication::exit(0); });
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares those types.
TApplicationWindows::~TApplicationWindows() = default;

void TApplicationWindows::Start() {
    formBoot_->show();
}
