/*
 * Asks where a sheet is to be read from and gives back a checked choice; the scan itself is not
 * made here. The two radio buttons decide which controls can be used, and turning to the scanner
 * for the first time also starts the search for devices. Read gathers the controls into a new
 * choice, which replaces the stored one only after passing the checks. After a cancel, Choice
 * therefore still returns what the dialog was opened with.
 */
#include "app/TSheetSourceDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <sstream>
#include <vector>

#include "scan/TSaneScanner.h"

namespace {

// The resolutions offered; the reader refuses the Bi-D, margin and photo check pages under
// 550 dpi, so 600 is the default.
constexpr int Resolutions[] = {300, 600, 1200};

}  // namespace

TSheetSourceDialog::TSheetSourceDialog(const std::string& page, const TChoice& last,
                                       QWidget* parent)
    : QDialog(parent), choice_(last) {
    setObjectName("ReadSheetSourceDialog");
    setWindowTitle(tr("Read sheet"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("Read the printed %1 sheet from:").arg(QString::fromStdString(page))));

    auto* grid = new QGridLayout;
    fromFile_ = new QRadioButton(tr("An image file (PNG, JPEG, TIFF, PDF)"));
    fromFile_->setObjectName("ReadSheetFileRdo");
    grid->addWidget(fromFile_, 0, 0, 1, 3);
    file_ = new QLineEdit(QString::fromStdString(last.file));
    file_->setObjectName("ReadSheetFileEdit");
    file_->setAccessibleName(tr("Image file"));
    file_->setMinimumWidth(360);
    grid->addWidget(file_, 1, 1);
    auto* browse = new QPushButton(tr("Browse..."));
    browse->setObjectName("ReadSheetBrowseBtn");
    grid->addWidget(browse, 1, 2);

    fromScanner_ = new QRadioButton(tr("A scanner"));
    fromScanner_->setObjectName("ReadSheetScannerRdo");
    grid->addWidget(fromScanner_, 2, 0, 1, 3);
    scanners_ = new QComboBox;
    scanners_->setObjectName("ReadSheetScannerCombo");
    scanners_->setAccessibleName(tr("Scanner"));
    grid->addWidget(scanners_, 3, 1);
    auto* again = new QPushButton(tr("Look again"));
    again->setObjectName("ReadSheetScannersBtn");
    grid->addWidget(again, 3, 2);
    scannerNote_ = new QLabel;
    scannerNote_->setObjectName("ReadSheetScannerLbl");
    scannerNote_->setWordWrap(true);
    grid->addWidget(scannerNote_, 4, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Resolution")), 5, 0, Qt::AlignRight);
    dpi_ = new QComboBox;
    dpi_->setObjectName("ReadSheetDpiCombo");
    dpi_->setAccessibleName(tr("Resolution"));
    for (const int dpi : Resolutions) {
        // The number is kept as the item's data, so the selection and the result do not depend on
        // the translated text.
        dpi_->addItem(tr("%1 dpi").arg(dpi), dpi);
    }
    // A resolution that is not offered falls back to the default: 400 is not found (-1), so 600 is
    // selected. DefaultDpi must therefore stay among Resolutions, or nothing would be selected.
    const int lastDpi = dpi_->findData(last.dpi);
    dpi_->setCurrentIndex(lastDpi >= 0 ? lastDpi : dpi_->findData(DefaultDpi));
    grid->addWidget(dpi_, 5, 1);
    grid->addWidget(new QLabel(tr("Options")), 6, 0, Qt::AlignRight);
    options_ = new QLineEdit(QString::fromStdString(last.options));
    options_->setObjectName("ReadSheetOptionsEdit");
    options_->setAccessibleName(tr("Scanner options"));
    options_->setPlaceholderText(tr("the backend's NAME=VALUE, e.g. source=Flatbed"));
    grid->addWidget(options_, 6, 1, 1, 2);
    grid->setColumnMinimumWidth(0, 90);
    layout->addLayout(grid);

    problem_ = new QLabel;
    problem_->setObjectName("ReadSheetProblemLbl");
    problem_->setStyleSheet("color: #b00000");
    problem_->setWordWrap(true);
    layout->addWidget(problem_);
    auto* buttons = new QDialogButtonBox;
    QPushButton* read = buttons->addButton(tr("Read"), QDialogButtonBox::AcceptRole);
    read->setObjectName("ReadSheetReadBtn");
    read->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &TSheetSourceDialog::Browse);
    connect(again, &QPushButton::clicked, this, &TSheetSourceDialog::ListScanners);
    // Connected before a button is checked below, as that already calls Follow. A switch makes
    // both buttons send toggled, so Follow runs twice and must stand being repeated.
    connect(fromFile_, &QRadioButton::toggled, this, &TSheetSourceDialog::Follow);
    connect(fromScanner_, &QRadioButton::toggled, this, &TSheetSourceDialog::Follow);
    connect(buttons, &QDialogButtonBox::accepted, this, &TSheetSourceDialog::ReadClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    (last.scanner ? fromScanner_ : fromFile_)->setChecked(true);
    // With a scanner chosen last, the search has already run by now, before the dialog is shown;
    // listed_ keeps this call from starting it again.
    Follow();
}

// Brings the controls into line with the radio buttons and drops the message of an earlier
// attempt, which may no longer apply.
void TSheetSourceDialog::Follow() {
    const bool scanner = fromScanner_->isChecked();
    file_->setEnabled(!scanner);
    // This button and the one for a new search are not kept as members but found by object name,
    // so a name changed in the constructor has to be changed here too.
    findChild<QPushButton*>("ReadSheetBrowseBtn")->setEnabled(!scanner);
    for (QWidget* w : std::vector<QWidget*>{scanners_, dpi_, options_,
                                            findChild<QPushButton*>("ReadSheetScannersBtn")}) {
        w->setEnabled(scanner);
    }
    problem_->clear();
    // Asked only when wanted: finding scanners can take SANE some seconds.
    if (scanner && !listed_) {
        ListScanners();
    }
}

// Fills the combo from SANE and tries to keep the selection. Follow calls it once at most, while
// "Look again" calls it at each click.
void TSheetSourceDialog::ListScanners() {
    // Set before the search, so that one that fails is not repeated at every switch of the radio
    // buttons.
    listed_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    scannerNote_->setText(tr("Looking for scanners..."));
    // Devices holds up the event loop, so the note has to be painted now; setText alone would show
    // it only after the search.
    scannerNote_->repaint();
    std::vector<TSaneScanner::TDevice> devices;
    std::string error;
    const bool ok = TSaneScanner::Devices(devices, error);
    QApplication::restoreOverrideCursor();
    // Taken before the combo is cleared: the device now selected or, when there is none, as on the
    // first search, the one chosen last time.
    const QString wanted = scanners_->currentIndex() >= 0 ? scanners_->currentData().toString()
                                                          : QString::fromStdString(choice_.device);
    scanners_->clear();
    for (const TSaneScanner::TDevice& d : devices) {
        scanners_->addItem(
            QString::fromStdString(d.vendor + " " + d.model + " (" + d.type + ")  " + d.name),
            QString::fromStdString(d.name));
    }
    // Matched by device name, not by the text shown. If the device is gone, the first one listed
    // stays selected, as Qt selects the first item added to an empty combo.
    const int index = scanners_->findData(wanted);
    if (index >= 0) {
        scanners_->setCurrentIndex(index);
    }
    if (!ok) {
        scannerNote_->setText(QString::fromStdString(error));
    } else if (devices.empty()) {
        scannerNote_->setText(
            tr("No scanner found (SANE lists none: is it connected and switched on?)"));
    } else {
        scannerNote_->setText(tr("%n scanner(s) found", "", static_cast<int>(devices.size())));
    }
}

// Starts in the folder of the path already entered: "/scans/a.png" opens "/scans". A cancel leaves
// the edit as it was.
void TSheetSourceDialog::Browse() {
    const QString current = file_->text();
    QFileDialog dialog(
        this, tr("Read sheet"), current.isEmpty() ? QString() : QFileInfo(current).path(),
        tr("Scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf *.pnm *.ppm *.pgm);;All files (*)"));
    dialog.setObjectName("ReadSheetFileDialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        file_->setText(dialog.selectedFiles().front());
        fromFile_->setChecked(true);
    }
}

// Splits at white space, so a value cannot contain a blank, and each word at its first "=":
// "a=b=c" gives a the value "b=c", and "a=" an empty one. "=b" is refused for having no name. A
// name given twice keeps its last value, and an empty text is valid and gives no options. On
// failure, options still holds the words before the bad one.
bool TSheetSourceDialog::ParseOptions(const std::string& text,
                                      std::map<std::string, std::string>& options,
                                      std::string& error) {
    options.clear();
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "a scanner option is NAME=VALUE, not \"" + word + "\"";
            return false;
        }
        options[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return true;
}

// Each check that fails shows its message and returns with the dialog open and choice_ untouched.
// Only the side selected is checked, but the entries of both are kept, so the other side is there
// to be offered again.
void TSheetSourceDialog::ReadClicked() {
    TChoice choice;
    choice.scanner = fromScanner_->isChecked();
    choice.file = file_->text().trimmed().toStdString();
    // The item's data is the SANE device name; the text shown also has vendor, model and type in
    // it.
    choice.device = scanners_->currentIndex() >= 0
                        ? scanners_->currentData().toString().toStdString()
                        : std::string();
    choice.dpi = dpi_->currentData().toInt();
    choice.options = options_->text().trimmed().toStdString();
    std::map<std::string, std::string> options;
    std::string error;
    if (!choice.scanner && choice.file.empty()) {
        problem_->setText(tr("Choose the image file of the scan (Browse...)."));
        return;
    }
    if (choice.scanner && choice.device.empty()) {
        problem_->setText(tr("Choose a scanner (Look again, once it is connected)."));
        return;
    }
    // Parsed only to find a mistake while it can still be corrected: the map is dropped, and the
    // choice keeps the text.
    if (choice.scanner && !ParseOptions(choice.options, options, error)) {
        problem_->setText(QString::fromStdString(error));
        return;
    }
    // Stored before accept, so Choice is already right when the dialog reports its result.
    choice_ = choice;
    accept();
}
