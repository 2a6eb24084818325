// "Read sheet..." from a scanner in the window: the source dialog lists what SANE finds, the
// scan shows its progress and Cancel stops it, a scanner that fails mid-scan is a clear message,
// and the scanned sheet fills the panel's edit. Through the real libsane with only its pnm
// backend, which "scans" the file its filename option names (the virtual scanner's image).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <opencv2/imgcodecs.hpp>

#include "app/TQtSheetSource.h"
#include "app/TSheetReadHandlers.h"
#include "tests/scan/TScannedSheets.h"

namespace {

namespace fs = std::filesystem;

// Acts on each dialog the moment it shows, as the technician would; the progress dialog's
// action runs before the scan starts, so what it connects sees every share.
class TDialogScript : public QObject {
public:
    // A filter on the application object sees the events of every object in the program, so
    // dialogs are caught without the code under test handing them over. The application must exist
    // before the script is made.
    TDialogScript() { qApp->installEventFilter(this); }
    ~TDialogScript() override { qApp->removeEventFilter(this); }

    // Keyed by the dialog's objectName. A dialog without an entry is rejected, so a test must give
    // even a dialog it only wants to let run an empty action.
    std::map<std::string, std::function<void(QDialog&)>> actions;
    std::vector<std::string> shown;

protected:
    // Returns false on every path: the filter only watches, and the dialog still receives its Show
    // event.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (event->type() != QEvent::Show || dialog == nullptr) {
            return false;
        }
        const std::string name = dialog->objectName().toStdString();
        // Recorded before the lookup, so an unexpected dialog also appears in the list, in the
        // order of showing.
        shown.push_back(name);
        const auto found = actions.find(name);
        if (found == actions.end()) {
            // Without this an unplanned dialog would wait for a user and hang the test. The zero
            // timer lets the Show event finish first, and naming the dialog as context drops the
            // call if the dialog is gone by then.
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        } else if (name == "ReadSheetScanProgress") {
            // Runs inside the Show event and not through a timer, because a deferred connection
            // could miss the first progress values.
            found->second(*dialog);
        } else {
            // The action is copied into the timer's lambda, so a later change to the map cannot
            // affect a call already waiting.
            QTimer::singleShot(0, dialog, [dialog, action = found->second] { action(*dialog); });
        }
        return false;
    }
};

// The lookup goes through all levels below parent and needs both the name and the type T to match.
template <typename T>
T& Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

class SheetSource : public TScannedSheets {
protected:
    void SetUp() override {
        TScannedSheets::SetUp();
        // The process id keeps test programs running at the same time out of each other's folders.
        folder_ = fs::temp_directory_path() / ("svc-sheet-source-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "sane.d");
        // dll.conf names the backends SANE loads; with only pnm in it no real scanner on the
        // machine can turn up. The temporary stream closes at the end of the statement, so the
        // file is complete before it is read.
        std::ofstream(folder_ / "sane.d" / "dll.conf") << "pnm\n";
        ::setenv("SANE_CONFIG_DIR", (folder_ / "sane.d").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("SANE_CONFIG_DIR");
        fs::remove_all(folder_);
        TScannedSheets::TearDown();
    }

    // The head angular page of a head 3 steps to the right, on the pnm backend's glass.
    std::string Glass() {
        // The drift of 3 is the value the reader should find again: the first test expects "3" in
        // the panel's edit.
        Drift("head-angular", 3);
        EXPECT_EQ(w_.headAngular.Print(), ResultOk) << fe_.statusText;
        // Kept in the fixture so that a test can compare the size of what arrives through SANE
        // with the image put on the glass.
        scan_ = Scan(LastPage(), TScanConditions::Random(90, 600, false));
        const std::string path = (folder_ / "glass.pnm").string();
        EXPECT_TRUE(cv::imwrite(path, scan_));
        return path;
    }

    // The source dialog set to the pnm scanner with these options, then Read.
    std::function<void(QDialog&)> ChooseScanner(const std::string& options) {
        // The options are captured by value because the action runs long after ChooseScanner has
        // returned.
        return [options](QDialog& d) {
            Child<QRadioButton>(d, "ReadSheetScannerRdo").click();
            QComboBox& scanners = Child<QComboBox>(d, "ReadSheetScannerCombo");
            // Searches the device name stored with each entry, not the text shown. The result is
            // -1 when the scanner is not listed, and the failure then prints what the dialog says
            // about its search.
            const int pnm = scanners.findData("pnm:0");
            ASSERT_GE(pnm, 0) << Child<QLabel>(d, "ReadSheetScannerLbl").text().toStdString();
            scanners.setCurrentIndex(pnm);
            Child<QLineEdit>(d, "ReadSheetOptionsEdit").setText(QString::fromStdString(options));
            Child<QPushButton>(d, "ReadSheetReadBtn").click();
            // Read closes the dialog only when it accepts the input. If it is still open, its
            // complaint is reported and the dialog rejected, so the test fails instead of waiting.
            if (d.isVisible()) {
                ADD_FAILURE() << Child<QLabel>(d, "ReadSheetProblemLbl").text().toStdString();
                d.reject();
            }
        };
    }

    fs::path folder_;
    cv::Mat scan_;
    QWidget window_;
    // The order of these members matters: source_ takes window_ and must come after it, and
    // script_, being last, is destroyed first and stops filtering before the other two go.
    TQtSheetSource source_{window_};
    TDialogScript script_;
};

TEST_F(SheetSource, AScanFromTheChosenScannerFillsThePanelWithProgressShown) {
    const std::string glass = Glass();
    script_.actions["ReadSheetSourceDialog"] = ChooseScanner("filename=" + glass);
    std::vector<int> shares;
    script_.actions["ReadSheetScanProgress"] = [&shares](QDialog& d) {
        // The connection lasts as long as the progress bar, and shares outlives it because the
        // whole dialog sequence runs inside the ReadSheetBtnClick call below.
        QObject::connect(d.findChild<QProgressBar*>(), &QProgressBar::valueChanged,
                         [&shares](int v) { shares.push_back(v); });
    };
    script_.actions["SheetReviewDialog"] = [](QDialog& d) {
        Child<QPushButton>(d, "SheetReviewUseBtn").click();
    };
    TSheetReadHandlers read(fe_, source_, TServiceRecorder::None());
    TSheetReading reading;
    ASSERT_TRUE(read.ReadSheetBtnClick("head-angular", true, reading)) << reading.error;
    EXPECT_EQ(fe_.edits["HeadAngularInputEdit"], "3");
    EXPECT_EQ(script_.shown,
              (std::vector<std::string>{"ReadSheetSourceDialog", "ReadSheetScanProgress",
                                        "SheetReviewDialog"}));
    // At least three steps rule out a bar that jumps straight to the end. Shares are in
    // thousandths, so a finished scan ends at 1000.
    ASSERT_GE(shares.size(), 3u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.back(), 1000);
}

TEST_F(SheetSource, CancelStopsTheScanAndTheScannerServesTheNextOne) {
    const std::string glass = Glass();
    script_.actions["ReadSheetSourceDialog"] = ChooseScanner("filename=" + glass);
    int last = 0;
    script_.actions["ReadSheetScanProgress"] = [&last](QDialog& d) {
        QPushButton* cancel = d.findChild<QPushButton*>("ReadSheetScanCancelBtn");
        QObject::connect(d.findChild<QProgressBar*>(), &QProgressBar::valueChanged,
                         [&last, cancel](int v) {
                             last = v;
                             // Cancels at the first share of 300 or more. If the values run 100,
                             // 200, 310, the click comes at 310, and the check below 500 then
                             // shows that the scan did not simply run on to its end.
                             if (v >= 300) {
                                 cancel->click();
                             }
                         });
    };
    cv::Mat scan;
    std::string error;
    // Acquire is called directly here, without the read handlers, so the script needs no action
    // for the review dialog.
    EXPECT_FALSE(source_.Acquire("head-angular", scan, error));
    EXPECT_EQ(error, "");  // cancelled: nothing to tell
    EXPECT_TRUE(scan.empty());
    EXPECT_LT(last, 500);

    // The dialog offers the same scanner again; the scan goes through.
    script_.actions["ReadSheetScanProgress"] = [](QDialog&) {};
    // Neither the scanner nor its options are entered again. The scan can succeed only if the
    // source has kept both from the cancelled attempt.
    script_.actions["ReadSheetSourceDialog"] = [](QDialog& d) {
        EXPECT_TRUE(Child<QRadioButton>(d, "ReadSheetScannerRdo").isChecked());
        EXPECT_EQ(Child<QComboBox>(d, "ReadSheetScannerCombo").currentData().toString(), "pnm:0");
        Child<QPushButton>(d, "ReadSheetReadBtn").click();
    };
    ASSERT_TRUE(source_.Acquire("head-angular", scan, error)) << error;
    // Equal size shows that the full sheet arrived and not just the part read before a break.
    EXPECT_EQ(scan.size(), scan_.size());
}

TEST_F(SheetSource, AScannerFailingMidScanOrMissingIsAClearMessage) {
    const std::string glass = Glass();
    struct TCase {
        const char* options;
        const char* said;
    };
    for (const TCase& c :
         {TCase{" status-ioerror=yes",
                "the scan broke off: Error during device I/O (is the scanner "
                "still connected and switched on?)"},
          TCase{" no-such-option=1", "the scanner has no option no-such-option"}}) {
        SCOPED_TRACE(c.options);
        // The options begin with a blank, giving "filename=... status-ioerror=yes": the edit takes
        // several NAME=VALUE pairs separated by blanks.
        script_.actions["ReadSheetSourceDialog"] = ChooseScanner("filename=" + glass + c.options);
        cv::Mat scan;
        std::string error;
        EXPECT_FALSE(source_.Acquire("head-angular", scan, error));
        EXPECT_EQ(error, std::string("The scan on pnm:0 failed: ") + c.said);
        EXPECT_TRUE(scan.empty());
    }
}

// What the dialog will not take: it stays open and says why; a SANE without scanners says so.
TEST_F(SheetSource, TheSourceDialogSaysWhatIsMissing) {
    struct TCase {
        const char* what;
        std::function<void(QDialog&)> set;
        const char* said;
    };
    const TCase cases[] = {
        {"no file", [](QDialog&) {}, "Choose the image file of the scan (Browse...)."},
        {"an option without =",
         [](QDialog& d) {
             Child<QRadioButton>(d, "ReadSheetScannerRdo").click();
             Child<QLineEdit>(d, "ReadSheetOptionsEdit").setText("filename");
         },
         "a scanner option is NAME=VALUE, not \"filename\""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string said;
        // Capturing by reference works because the dialog opens and closes within the Acquire call
        // of the same round.
        script_.actions["ReadSheetSourceDialog"] = [&c, &said](QDialog& d) {
            c.set(d);
            Child<QPushButton>(d, "ReadSheetReadBtn").click();
            EXPECT_TRUE(d.isVisible());
            said = Child<QLabel>(d, "ReadSheetProblemLbl").text().toStdString();
            d.reject();
        };
        cv::Mat scan;
        std::string error;
        EXPECT_FALSE(source_.Acquire("bid", scan, error));
        EXPECT_EQ(said, c.said);
        // A refused entry is explained only inside the dialog. Leaving it afterwards counts as
        // cancelling, so no error text comes back.
        EXPECT_EQ(error, "");
    }

    // An empty dll.conf leaves SANE without a backend. The pnm scanner was available until now, so
    // the expected note appears only if the next dialog searches again.
    std::ofstream(folder_ / "sane.d" / "dll.conf", std::ios::trunc) << "";
    std::string note, problem;
    script_.actions["ReadSheetSourceDialog"] = [&note, &problem](QDialog& d) {
        Child<QRadioButton>(d, "ReadSheetScannerRdo").click();
        // Read before the Read button is pressed: the note belongs to the search, while the
        // problem text below answers the attempt to go on without a scanner.
        note = Child<QLabel>(d, "ReadSheetScannerLbl").text().toStdString();
        Child<QPushButton>(d, "ReadSheetReadBtn").click();
        problem = Child<QLabel>(d, "ReadSheetProblemLbl").text().toStdString();
        d.reject();
    };
    cv::Mat scan;
    std::string error;
    EXPECT_FALSE(source_.Acquire("bid", scan, error));
    EXPECT_EQ(note, "No scanner found (SANE lists none: is it connected and switched on?)");
    EXPECT_EQ(problem, "Choose a scanner (Look again, once it is connected).");
}

}  // namespace
