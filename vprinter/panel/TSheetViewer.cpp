#include "vprinter/panel/TSheetViewer.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TSheetViewer::TSheetViewer(const QString& folder, const QString& sheet, const QStringList& details,
                           QWidget* parent)
    : QDialog(parent), folder_(folder) {
    setObjectName("sheetViewer");
    setWindowTitle(sheet);
    files_ << sheet << details;

    images_ = new QComboBox(this);
    images_->setObjectName("sheetImages");
    images_->addItem("Sheet");
    for (int i = 0; i < details.size(); ++i) {
        images_->addItem(details.size() == 1 ? QString("Detail") : QString("Detail %1").arg(i + 1));
    }
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName("sheetZoom");
    zoomBox_->addItem("Fit", 0);
    for (int percent : {25, 50, 100, 200, 400}) {
        zoomBox_->addItem(QString("%1 %").arg(percent), percent);
    }
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel("Image:", this));
    bar->addWidget(images_);
    bar->addSpacing(12);
    bar->addWidget(new QLabel("Zoom:", this));
    bar->addWidget(zoomBox_);
    bar->addStretch();

    picture_ = new QLabel;
    picture_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(picture_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);
    resize(820, 760);
    // Fit follows the visible area, which is known only once the layout has placed it.
    scroll_->viewport()->installEventFilter(this);

    connect(images_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowImage(i); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetZoom(zoomBox_->itemData(i).toInt()); });
    ShowImage(0);
}

int TSheetViewer::ImageCount() const {
    return static_cast<int>(files_.size());
}

void TSheetViewer::ShowImage(int index) {
    if (index < 0 || index >= files_.size()) {
        return;
    }
    image_ = QImage(QDir(folder_).filePath(files_[index]));
    if (image_.isNull()) {
        picture_->setText("The image " + files_[index] + " cannot be read.");
        picture_->adjustSize();
        return;
    }
    Redraw();
}

void TSheetViewer::SetZoom(int percent) {
    zoom_ = percent;
    Redraw();
}

bool TSheetViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && zoom_ == 0) {
        Redraw();
    }
    return QDialog::eventFilter(watched, event);
}

void TSheetViewer::Redraw() {
    if (image_.isNull()) {
        return;
    }
    QSize size = image_.size() * (zoom_ > 0 ? zoom_ / 100.0 : 1.0);
    if (zoom_ == 0) {
        size = image_.size().scaled(scroll_->viewport()->size() - QSize(4, 4), Qt::KeepAspectRatio);
    }
    // Enlarged without smoothing, so single dots stay sharp; reduced smoothly.
    const Qt::TransformationMode mode =
        size.width() > image_.width() ? Qt::FastTransformation : Qt::SmoothTransformation;
    picture_->setPixmap(QPixmap::fromImage(image_.scaled(size, Qt::KeepAspectRatio, mode)));
    picture_->adjustSize();
}
