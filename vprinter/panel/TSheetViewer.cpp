/*
 * Ties a list of image files to one canvas: the image list picks the file to load, the zoom list
 * sets the canvas's scale, and the canvas sends the mouse position back for the label below it.
 * Index 0 is the sheet and the later ones are its details, in the same order in files_ and in the
 * image list, so one index serves both. Loading goes through ShowImage, whether the list or a
 * caller asks for it.
 */
#include "vprinter/panel/TSheetViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "vprinter/panel/TSheetCanvas.h"
#include "vprinter/panel/TSheetScanDialog.h"

namespace {

// These have to stay within the canvas's scale limits: 6400 % is its MaxScale of 64, and 5 % is
// 0.05, above its MinScale of 1/64.
constexpr int ZoomPercents[] = {5, 10, 25, 50, 100, 200, 400, 800, 1600, 3200, 6400};
constexpr int AllocationLimitMb = 512;

}  // namespace

// Index 0 is the sheet even if its file has a title. Of three untitled details the second is
// "Detail 2", while a single one is plain "Detail".
QString TSheetViewer::ImageName(const QString& title, int index, int details) {
    if (index == 0) {
        return tr("Sheet");
    }
    if (!title.isEmpty()) {
        return title;
    }
    return details == 1 ? tr("Detail") : tr("Detail %1").arg(index);
}

TSheetViewer::TSheetViewer(const QString& folder, const QString& sheet, const QStringList& details,
                           QWidget* parent)
    : QDialog(parent), folder_(folder) {
    setObjectName("sheetViewer");
    setWindowTitle(sheet);
    files_ << sheet << details;

    images_ = new QComboBox(this);
    images_->setObjectName("sheetImages");
    images_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < files_.size(); ++i) {
        // Only the header is read here: the text says what the image shows.
        QImageReader reader(QDir(folder_).filePath(files_[i]));
        images_->addItem(ImageName(reader.text("Title"), i, static_cast<int>(details.size())));
        images_->setItemData(i, files_[i], Qt::ToolTipRole);
    }
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName("sheetZoom");
    zoomBox_->addItem(tr("Fit"), 0);
    for (int percent : ZoomPercents) {
        zoomBox_->addItem(QString("%1 %").arg(percent), percent);
    }
    guides_ = new QCheckBox(tr("5 mm from the edges"), this);
    guides_->setObjectName("sheetGuides");
    guides_->setToolTip(tr("Lines 5 mm inside each paper edge, where the PW sensor rows are read"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Image:"), this));
    bar->addWidget(images_);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(tr("Zoom:"), this));
    bar->addWidget(zoomBox_);
    bar->addSpacing(12);
    bar->addWidget(guides_);
    bar->addStretch();
    scan_ = new QPushButton(tr("Scan this sheet..."), this);
    scan_->setObjectName("scanSheetButton");
    scan_->setToolTip(tr("Scan the sheet through the virtual scanner beside the printer"));
    scan_->hide();
    bar->addWidget(scan_);

    canvas_ = new TSheetCanvas(this);
    pointer_ = new QLabel(this);
    pointer_->setObjectName("sheetPointer");
    pointer_->setText(tr("Drag to move, Ctrl+wheel to zoom."));
    error_ = new QLabel(this);
    error_->setObjectName("sheetError");
    error_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(error_);
    layout->addWidget(canvas_, 1);
    layout->addWidget(pointer_);
    resize(900, 700);

    // Connected only after the lists are filled: the first item added to an empty combo box
    // changes its current index, which would call ShowImage before the canvas exists.
    connect(images_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowImage(i); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetZoom(zoomBox_->itemData(i).toInt()); });
    connect(guides_, &QCheckBox::toggled, canvas_, &TSheetCanvas::SetGuides);
    connect(canvas_, &TSheetCanvas::PointerMoved, pointer_, [this](const QString& text) {
        // Off the image the text is empty, and the label keeps the last position or the opening
        // hint.
        if (!text.isEmpty()) {
            pointer_->setText(text);
        }
    });
    // The list already stands at 0, so no change signal would load the first image.
    ShowImage(0);
}

void TSheetViewer::SetScanPort(const QString& port) {
    if (scanPort_.isEmpty() && !port.isEmpty()) {
        // The handler reads scanPort_ at the click, so a later change of port needs no new
        // connection. It scans files_.front(), the sheet, even while a detail is on show.
        connect(scan_, &QPushButton::clicked, this, [this] {
            auto* dialog = new TSheetScanDialog(scanPort_, files_.front(), this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
        });
    }
    scanPort_ = port;
    scan_->setVisible(!port.isEmpty());
}

int TSheetViewer::ImageCount() const {
    return static_cast<int>(files_.size());
}

void TSheetViewer::ShowImage(int index) {
    if (index < 0 || index >= files_.size()) {
        return;
    }
    // Moving the list sends its change signal, which loads the image in a nested call; returning
    // afterwards keeps it from being read twice.
    if (images_->currentIndex() != index) {
        images_->setCurrentIndex(index);  // comes back here
        return;
    }
    // A Bi-D item's detail at 2880 dpi is about 17000 x 3200 pixels, some 210 MB once read.
    if (QImageReader::allocationLimit() < AllocationLimitMb) {
        // The limit holds for the whole process, so a higher one set elsewhere is left as it is.
        QImageReader::setAllocationLimit(AllocationLimitMb);
    }
    image_ = QImage(QDir(folder_).filePath(files_[index]));
    if (image_.isNull()) {
        error_->setText(tr("The image %1 cannot be read.").arg(files_[index]));
        error_->show();
        // Clears the canvas, so the image shown before does not stay under the error message.
        canvas_->SetImage(QImage());
        return;
    }
    error_->hide();
    canvas_->SetImage(image_);
}

void TSheetViewer::SetZoom(int percent) {
    // 50 becomes 0.5, and the 0 of "Fit" stays 0, which the canvas takes as fitting the view.
    canvas_->SetScale(percent / 100.0);
}
