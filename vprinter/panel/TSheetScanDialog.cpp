/*
 * Builds the form for one scan, checks its input on the window's thread and runs the scan itself
 * on a worker thread. StartScan turns the widgets into a TScanRequest and a path and gives the
 * worker copies of both, and the worker talks to the printer over a connection of its own. The
 * outcome comes back as a queued call of Finish, so the flags and widgets are touched on the
 * window's thread alone. Closing during a scan is put off by done until Finish runs, and the
 * destructor joins the worker.
 */
#include "vprinter/panel/TSheetScanDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "vprinter/TControlConnection.h"
#include "vprinter/scanner/TScanRequest.h"
#include "vprinter/scanner/TSheetScanClient.h"

namespace {

constexpr int Resolutions[] = {150, 300, 600, 1200};

// Names are compared exactly. An unknown one yields the first option instead of an error, so the
// names passed to Spin must match those in TScanRequest::Options().
const TScanRequest::TOption& Option(const char* name) {
    for (const TScanRequest::TOption& o : TScanRequest::Options()) {
        if (QString(o.name) == name) {
            return o;
        }
    }
    return TScanRequest::Options().front();
}

// Range, tooltip and start value come from the option's entry. o.value is a pointer to a member,
// read here from default conditions, so the form opens with the defaults of TScanConditions.
QDoubleSpinBox* Spin(const char* option, const char* objectName, double step, QWidget* parent) {
    const TScanRequest::TOption& o = Option(option);
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(objectName);
    spin->setRange(o.low, o.high);
    spin->setSingleStep(step);
    spin->setDecimals(2);
    spin->setValue(TScanConditions().*o.value);
    spin->setToolTip(QString(o.help));
    return spin;
}

// Makes a lower-case error text fit for the message label: "no such sheet" becomes "No such
// sheet.", and a full stop already there is not doubled.
QString Sentence(const std::string& text) {
    QString s = QString::fromStdString(text);
    if (!s.isEmpty()) {
        s[0] = s[0].toUpper();
    }
    return s.endsWith('.') ? s : s + ".";
}

}  // namespace

// Sheet 7 at 300 dpi gives "sheet-0007-300dpi.png" in the home folder; numbers above 9999 keep all
// their digits.
QString TSheetScanDialog::DefaultFile(unsigned sheet, int dpi) {
    return QDir::home().filePath(
        QString("sheet-%1-%2dpi.png").arg(sheet, 4, 10, QChar('0')).arg(dpi));
}

// The sheet number is what stands before the first dash of the file name, so "0007-...-page.png"
// gives 7. A name that does not start with a number gives 0.
TSheetScanDialog::TSheetScanDialog(const QString& port, const QString& sheet, QWidget* parent)
    : QDialog(parent), port_(port), sheet_(sheet.section('-', 0, 0).toUInt()) {
    setObjectName("sheetScanDialog");
    setWindowTitle(tr("Scan sheet %1").arg(sheet_));

    dpi_ = new QComboBox(this);
    dpi_->setObjectName("scanDpiCombo");
    for (int dpi : Resolutions) {
        dpi_->addItem(tr("%1 dpi").arg(dpi), dpi);
    }
    // The default resolution has to be one of Resolutions: findData gives -1 for one that is not,
    // which would leave the box with nothing selected.
    dpi_->setCurrentIndex(dpi_->findData(TScanConditions().dpi));
    colour_ = new QComboBox(this);
    colour_->setObjectName("scanColourCombo");
    colour_->addItem(tr("Colour"), true);
    colour_->addItem(tr("Grey"), false);
    skew_ = Spin("skew", "scanSkewSpin", 0.5, this);
    skew_->setSuffix(tr(" degrees"));
    noise_ = Spin("noise", "scanNoiseSpin", 0.5, this);
    headFirst_ = new QCheckBox(tr("Laid head first"), this);
    headFirst_->setObjectName("scanHeadFirstCheck");

    file_ = new QLineEdit(DefaultFile(sheet_, TScanConditions().dpi), this);
    file_->setObjectName("scanFileEdit");
    file_->setMinimumWidth(file_->fontMetrics().horizontalAdvance(file_->text()) + 24);
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName("scanBrowseButton");
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse);

    auto* form = new QFormLayout;
    form->addRow(tr("Sheet:"), new QLabel(sheet, this));
    form->addRow(tr("Resolution:"), dpi_);
    form->addRow(tr("Scan in:"), colour_);
    form->addRow(tr("Skew:"), skew_);
    form->addRow(tr("Sensor noise:"), noise_);
    form->addRow(QString(), headFirst_);
    form->addRow(tr("File:"), fileRow);

    message_ = new QLabel(this);
    message_->setObjectName("scanMessage");
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole neither accepts nor rejects the dialog, so the window stays open to show how the
    // scan went.
    scan_ = buttons->addButton(tr("Scan"), QDialogButtonBox::ActionRole);
    scan_->setObjectName("scanButton");
    scan_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(message_);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(scan_, &QPushButton::clicked, this, &TSheetScanDialog::StartScan);
    connect(browse, &QPushButton::clicked, this, &TSheetScanDialog::Browse);
    // textEdited comes from typing and not from setText, so the file name filled in by the
    // resolution handler below does not count as the person's own.
    connect(file_, &QLineEdit::textEdited, this, [this] { fileEdited_ = true; });
    connect(dpi_, &QComboBox::currentIndexChanged, this, [this] {
        if (!fileEdited_) {
            file_->setText(DefaultFile(sheet_, dpi_->currentData().toInt()));
        }
    });
}

TSheetScanDialog::~TSheetScanDialog() {
    // Destroying a joinable std::thread ends the program, and the worker still needs this object
    // to post its result to.
    if (worker_.joinable()) {
        worker_.join();
    }
}

void TSheetScanDialog::done(int result) {
    // While a scan runs, the result passed in is dropped: the window is only hidden, and Finish
    // later calls the base done with Rejected.
    if (busy_) {
        closeWhenDone_ = true;
        hide();
        return;
    }
    QDialog::done(result);
}

void TSheetScanDialog::Browse() {
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Scan sheet %1 into").arg(sheet_), file_->text(),
                                     tr("Images (*.png *.jpg *.tif *.pnm)"));
    if (!name.isEmpty()) {
        file_->setText(name);
        // setText sends no textEdited, so the flag is set by hand; otherwise the next change of
        // resolution would replace the chosen name.
        fileEdited_ = true;
    }
}

// Input that fails a check also ends in Finish, so ScanFinished(false) is sent even when no thread
// was started.
void TSheetScanDialog::StartScan() {
    if (busy_) {
        return;
    }
    TScanRequest request;
    request.sheet = sheet_;
    request.conditions.dpi = dpi_->currentData().toInt();
    request.conditions.colour = colour_->currentData().toBool();
    request.conditions.skewDegrees = skew_->value();
    request.conditions.noise = noise_->value();
    request.conditions.upsideDown = headFirst_->isChecked();
    const std::string path = QDir::cleanPath(file_->text().trimmed()).toStdString();
    std::string error;
    if (file_->text().trimmed().isEmpty()) {
        Finish(false, tr("Name the file the scan goes into."));
        return;
    }
    // The format is settled from the path before the request is copied into the worker. If Valid
    // fails, FormatOf is not run, and error keeps the first reason.
    if (!request.Valid(error) || !TScanRequest::FormatOf(path, request.format, error)) {
        Finish(false, Sentence(error));
        return;
    }
    // The last worker posted its Finish before busy_ was cleared, so it is at its end and this
    // wait is short. Without the join, assigning a new thread to worker_ would end the program.
    if (worker_.joinable()) {
        worker_.join();
    }
    busy_ = true;
    scan_->setEnabled(false);
    message_->setStyleSheet(QString());
    message_->setText(tr("Scanning sheet %1 at %2 dpi...").arg(sheet_).arg(request.conditions.dpi));
    const std::string port = port_.toStdString();
    // Port, request and path are captured by value, so later edits in the form do not reach a
    // running scan.
    worker_ = std::thread([this, port, request, path] {
        TControlConnection connection(port, TSheetScanClient::TimeoutMs);
        std::string summary;
        std::string failure;
        const bool ok = TSheetScanClient::ScanInto(connection, request, path, summary, failure);
        const QString text = ok ? tr("Sheet %1 scanned into %2 (%3).")
                                      .arg(request.sheet)
                                      .arg(QString::fromStdString(path))
                                      .arg(QString::fromStdString(summary))
                                : Sentence(failure);
        // Back on the window's thread; the destructor waits for this thread first.
        QMetaObject::invokeMethod(
            this, [this, ok, text] { Finish(ok, text); }, Qt::QueuedConnection);
    });
}

void TSheetScanDialog::Finish(bool ok, const QString& text) {
    busy_ = false;
    // The window was closed during the scan: it goes without sending ScanFinished, and nothing of
    // the object is touched after done.
    if (closeWhenDone_) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    scan_->setEnabled(true);
    message_->setStyleSheet(ok ? QString() : QString("color: #c00000;"));
    message_->setText(text);
    emit ScanFinished(ok);
}
