// Takes the screenshots of docs/screenshots/: the boot window, the main window on each tab,
// three item panels and three how-to windows, all against an in-process virtual printer. Under
// a window manager (scripts/screenshots.sh runs it under Xvfb with openbox) each window is
// taken from the screen with its frame; on the offscreen platform it is rendered by itself.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "app/TApplicationWindows.h"
#include "app/TFormBoot.h"
#include "app/TScanProgressDialog.h"
#include "app/TSheetReadHandlers.h"
#include "app/TSheetReviewDialog.h"
#include "app/TSheetSource.h"
#include "app/TSheetSourceDialog.h"
#include "catalogue/TItemCatalogue.h"
#include "console/TFormAdjust.h"
#include "console/panels/TAdjustmentPanelWiring.h"
#include "guides/THowToBidAdjustForm.h"
#include "guides/THowToCheckA4Pad2Form.h"
#include "guides/THowToCheckA4PatForm.h"
#include "guides/THowToFirstDotAdjustForm.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/translations/TTranslations.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/body/TNozzles.h"
#include "vprinter/scanner/TVirtualScanner.h"

namespace {

std::string folder;
// Set by a picture that cannot be written or a sheet that is refused. The run goes on to the other
// pictures and only the exit code tells of it.
bool failed = false;

// Lets the window manager map and frame the window, then takes it.
void Take(QWidget& widget, const char* name) {
    QApplication::processEvents();
    // Panels inside the main window come through here too. They have no frame and need no raising,
    // so only real windows wait to be exposed and settle.
    if (widget.isWindow()) {
        widget.raise();
        widget.activateWindow();
        (void)QTest::qWaitForWindowExposed(&widget, 2000);
        QTest::qWait(400);
    }
    QPixmap shot;
    QScreen* screen = widget.screen();
    if (widget.isWindow() && QGuiApplication::platformName() != "offscreen" && screen != nullptr) {
        // The window system's frame: the widget's own frame geometry can lag behind it.
        const QRect frame = widget.windowHandle() != nullptr
                                ? widget.windowHandle()->frameGeometry()
                                : widget.frameGeometry();
        // Window 0 stands for the whole screen, so what lies over the frame would be in the
        // picture too. That is why the window was raised first.
        shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    } else {
        shot = widget.grab();
    }
    const std::string path = folder + "/" + name + ".png";
    if (shot.isNull() || !shot.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", path.c_str());
        failed = true;
    }
}

// Searches the whole tree below the window by object name and type. A missing control ends the
// program at once, because the steps after it build on the click or choice made here.
template <typename T = QWidget>
T& Find(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(name);
    if (child == nullptr) {
        std::fprintf(stderr, "screenshots: no control %s\n", name);
        std::exit(1);
    }
    return *child;
}

// Picks an item as a user would: first its tab, then its radio button. The list's value doubles as
// the tab index, and index counts the group's radio buttons from 0, so ListAdjustment with 4
// clicks the fifth button of that group.
void Choose(TFormAdjust& adjust, TItemList list, int index) {
    Find<QTabWidget>(adjust, "AdjustmentTab").setCurrentIndex(static_cast<int>(list));
    auto& group = Find<QGroupBox>(adjust, TItemCatalogue::List(list).name);
    group.findChildren<QRadioButton*>().at(index)->click();
    adjust.Frame().DisableTimerTimer();
}

// The sheet the printer printed last, as the virtual scanner gives it; its review dialog is
// taken over the panel before the values are used.
class TShotSheetSource : public TSheetSource {
public:
    // Only the pointer to the name is kept, so the caller's string must live as long as the
    // source.
    TShotSheetSource(TInProcessPrinter& printer, QWidget& window, const char* name)
        : printer_(printer), window_(window), name_(name) {}
    // Takes the newest page at the moment of the call, so the print must be finished before a
    // sheet is read.
    bool Acquire(const std::string&, cv::Mat& scan, std::string& error) override {
        const std::vector<TPrintedPage> pages = printer_.Printer().Execution().Pages();
        if (pages.empty()) {
            error = "nothing printed";
            return false;
        }
        return TVirtualScanner::Scan(TVirtualScanner::SheetOf(pages.back()),
                                     TScanConditions::Random(61, 600, true), scan, error);
    }
    // Nobody is there to press a button, so the dialog is shown without blocking, taken, and
    // accepted by returning true. It is gone again when this returns, before the caller takes the
    // filled panel.
    bool Review(const cv::Mat& scan, const TSheetReading& reading) override {
        TSheetReviewDialog dialog(scan, reading, &window_);
        dialog.show();
        Take(dialog, name_);
        return true;
    }
    void Refused(const std::string& error) override {
        std::fprintf(stderr, "screenshots: sheet refused: %s\n", error.c_str());
        failed = true;
    }

private:
    TInProcessPrinter& printer_;
    QWidget& window_;
    const char* name_;
};

}  // namespace

int main(int argc, char** argv) {
    // The switch counts only as the second argument: "svcscreens out --every-howto" is accepted,
    // while any other second word leads to the usage text and exit code 2.
    const bool everyHowTo = argc == 3 && std::string(argv[2]) == "--every-howto";
    if (argc != 2 && !everyHowTo) {
        std::fprintf(stderr, "usage: svcscreens FOLDER [--every-howto]\n");
        return 2;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    // A home of its own: no printer or state of the person running it is touched.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("svcscreens-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "run");
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks this.
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    // The environment is changed before QApplication exists, so that Qt and all the program's code
    // after it find these folders and not the user's. The 1 replaces values already set.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);

    QApplication app(argc, argv);
    QApplication::setApplicationName("Adjustment program");
    // The windows in the language of the locale, as the program shows them (LANGUAGE=de for the
    // German screenshots).
    TTranslations::Install(app);
    // Stands outside the block below because the printer and the windows both hold on to it and
    // must be destroyed before it.
    TManualClock clock;
    int result = 0;
    {
        // Declared before the windows, so it is destroyed after them and the port they use keeps
        // its printer until they are gone.
        TInProcessPrinter printer(TPrinterModel::T500, clock);
        printer.AttachAsPort(1025);  // the port code of USB001
        clock.Advance(10000);
        TApplicationWindows windows(nullptr, &clock);
        windows.Start();
        TFormBoot& boot = windows.FormBoot();
        Find<QComboBox>(boot, "ModelNameCombo").setCurrentIndex(0);
        auto& ports = Find<QComboBox>(boot, "InterfaceCombo");
        // Needs the port to be in the list already. findText gives -1 for a missing text, which
        // would leave the combo box with no choice.
        ports.setCurrentIndex(ports.findText("USB001"));
        Take(boot, "boot-window");
        // click() runs the connected handlers before it returns, so the main window can be used on
        // the next line.
        Find<QPushButton>(boot, "PortSelectOKBtn").click();

        TFormAdjust& adjust = windows.FormAdjust();
        Choose(adjust, ListAdjustment, 4);
        Take(adjust, "main-adjustment");
        Choose(adjust, ListMaintenance, 3);
        Take(adjust, "main-maintenance");
        Choose(adjust, ListCheckPattern, 1);
        Take(adjust, "main-check-pattern");
        Choose(adjust, ListAppendix, 0);
        Take(adjust, "main-appendix");

        Choose(adjust, ListAdjustment, 2);
        // A panel is no window of its own, so Take renders the widget alone, without a frame.
        Take(Find(adjust, "HeadIDInputPnl"), "panel-head-id-input");
        Choose(adjust, ListAdjustment, 6);
        Take(Find(adjust, "LandMarginAdjustPnl"), "panel-first-dot-adjustment");
        Choose(adjust, ListCheckPattern, 3);
        Take(Find(adjust, "CDRPrintPnl"), "panel-cdr-print");

        Choose(adjust, ListAdjustment, 4);
        // The item must be chosen first, as its panel holds this button. The how-to window does
        // not block, so it can be taken and closed from here before the next item is chosen.
        Find<QPushButton>(adjust, "BidPrintHowToAdjustBtn").click();
        Take(windows.HowToBidAdjustForm(), "howto-bid-adjustment");
        windows.HowToBidAdjustForm().close();
        Choose(adjust, ListCheckPattern, 1);
        Find<QPushButton>(adjust, "HowToCheckA4Pat").click();
        Take(windows.HowToCheckA4PatForm(), "howto-a4-photo-quality-check");
        windows.HowToCheckA4PatForm().close();
        Choose(adjust, ListAdjustment, 6);
        Find<QPushButton>(adjust, "Button3").click();
        Take(windows.HowToFirstDotAdjustForm(), "howto-first-dot-adjustment");
        windows.HowToFirstDotAdjustForm().close();
        if (everyHowTo) {
            // For a look at every window: each how-to button in turn, page 2 through Next.
            const std::vector<std::tuple<TItemList, int, const char*>> buttons = {
                {ListAdjustment, 3, "HeadAngularAdjustHowToBtn"},
                {ListAdjustment, 5, "PWSensorHowToAdjustBtn"},
                {ListAdjustment, 7, "Button1"},
                {ListCheckPattern, 0, "HowToCheckA4PatNormal"},
                {ListCheckPattern, 2, "HowToPhotoPaperPrint"},
                {ListCheckPattern, 3, "HowToCheckCDRBtn"}};
            for (const auto& [list, item, button] : buttons) {
                Choose(adjust, list, item);
                Find<QPushButton>(adjust, button).click();
                // The active window is only the fallback, as focus is up to the window manager. Of
                // the visible windows other than the main one, the last in creation order wins.
                QWidget* shown = QApplication::activeWindow();
                for (QWidget* w : windows.CreationOrder()) {
                    if (w->isVisible() && w != &adjust) {
                        shown = w;
                    }
                }
                Take(*shown, (std::string("every-") + button).c_str());
                if (std::string(button) == "HowToPhotoPaperPrint") {
                    // Page 2 is opened from page 1, which is still in shown. It is closed here and
                    // page 1 after the if.
                    Find<QPushButton>(*shown, "A4SFCheckNextBtn").click();
                    Take(windows.HowToCheckA4Pad2Form(), "every-A4SFCheckNextBtn");
                    windows.HowToCheckA4Pad2Form().close();
                }
                shown->close();
            }
        }
        // Read sheet...: a Bi-D page of a board out of adjustment, then a nozzle check with
        // clogged nozzles.
        printer.Printer().SetMechanism(TMechanism::Drifted(printer.Printer().EepromImage(), 7));
        Choose(adjust, ListAdjustment, 4);
        Find<QPushButton>(adjust, "BidPrintOKBtn").click();
        adjust.Frame().ShowPanel("BidInputPnl");
        {
            TShotSheetSource source(printer, adjust, "read-sheet-bid");
            TSheetReadHandlers read(adjust.Frame(), source, TServiceRecorder::None());
            TSheetReading reading;
            // One call gives two pictures: the review dialog is taken inside it through the
            // source, and the panel with the values is taken after it has returned.
            read.ReadSheetBtnClick("bid", true, reading);
            Take(adjust, "read-sheet-bid-filled");
        }
        TNozzles nozzles;
        nozzles.Set(0, 17, TNozzles::TFault::Missing);
        nozzles.Set(0, 40, TNozzles::TFault::Broken);
        nozzles.Set(3, 62, TNozzles::TFault::Missing);
        // The faults must be in the printer before the button is pressed, since the scan is made
        // from the page as it was printed.
        printer.Printer().SetNozzles(nozzles);
        Choose(adjust, ListCheckPattern, 4);
        Find<QPushButton>(adjust, "NozzleCheckPatternPrintBtn").click();
        {
            TShotSheetSource source(printer, adjust, "read-sheet-nozzle-check");
            TSheetReadHandlers read(adjust.Frame(), source, TServiceRecorder::None());
            TSheetReading reading;
            // Only the review is taken here; no picture of a filled panel follows.
            read.ReadSheetBtnClick("nozzle-check", true, reading);
        }
        // The head angular and first dot panels of the same board; the first dot's change is
        // added to the value read from the printer.
        TMarginHandlers& margins = windows.AdjustmentPanels().Handlers().margins;
        for (const auto& [item, print, page] :
             {std::tuple{3, "HeadAngularPrintBtn", "head-angular"},
              std::tuple{6, "LandMarginPrintBtn", "first-dot"}}) {
            Choose(adjust, ListAdjustment, item);
            Find<QPushButton>(adjust, print).click();
            // Lives through the whole pass of the loop, as the source keeps a pointer into it.
            const std::string name = std::string("read-sheet-") + page;
            TShotSheetSource source(printer, adjust, name.c_str());
            TSheetReadHandlers read(adjust.Frame(), source, TServiceRecorder::None(), &margins);
            TSheetReading reading;
            read.ReadSheetBtnClick(page, true, reading);
            Take(adjust, (name + "-filled").c_str());
        }
        // The scanner choice and a scan under way, on SANE's pnm backend with the last sheet.
        {
            const std::filesystem::path sane = home / "sane.d";
            std::filesystem::create_directories(sane);
            std::ofstream(sane / "dll.conf") << "pnm\n";
            // SANE's dll backend loads the backends named in dll.conf, so with this folder only
            // pnm is offered and the scanners of the machine stay out of the picture. It has to be
            // set before SANE is started.
            setenv("SANE_CONFIG_DIR", sane.c_str(), 1);
            cv::Mat glass;
            std::string error;
            // The last sheet is the first dot page, the final one of the loop above, which fits
            // the "first-dot" dialog below.
            TVirtualScanner::Scan(
                TVirtualScanner::SheetOf(printer.Printer().Execution().Pages().back()),
                TScanConditions::Random(62, 600, false), glass, error);
            const std::string file = (home / "glass.pnm").string();
            // OpenCV chooses the format by the file extension, and .pnm is what the backend can
            // read.
            cv::imwrite(file, glass);
            TSheetSourceDialog::TChoice last;
            last.scanner = true;
            last.device = "pnm:0";
            last.options = "filename=" + file;
            TSheetSourceDialog dialog("first-dot", last, &adjust);
            dialog.show();
            Take(dialog, "read-sheet-scanner-choice");
            dialog.close();
            TScanProgressDialog progress(&adjust);
            bool taken = false;
            // The picture has to be taken from within Run, while the bar is moving. Steps such as
            // 390, 410, 430 give one picture, at 410.
            QObject::connect(progress.findChild<QProgressBar*>(), &QProgressBar::valueChanged,
                             [&progress, &taken](int v) {
                                 if (v >= 400 && !taken) {
                                     // Set before Take, which processes events while it waits:
                                     // another step of the bar could come in during that time and
                                     // start a second picture.
                                     taken = true;
                                     Take(progress, "read-sheet-scan-progress");
                                 }
                             });
            cv::Mat scan;
            progress.Run("pnm:0", 600, {{"filename", file}}, scan, error);
        }
        adjust.close();
        result = failed ? 1 : 0;
    }
    PortClose();
    // Comes last, since the state folders, the SANE configuration and the scanned image all lie in
    // this home.
    std::filesystem::remove_all(home);
    return result;
}
