#include "app/TQtSheetSource.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "app/TSheetReviewDialog.h"
#include "scan/TScanImage.h"

bool TQtSheetSource::Acquire(const std::string& page, cv::Mat& scan, std::string& error) {
    static_cast<void>(page);
    QFileDialog dialog(
        &parent_, QCoreApplication::translate("TQtSheetSource", "Read sheet"), QString(),
        QCoreApplication::translate(
            "TQtSheetSource",
            "Scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf *.pnm *.ppm *.pgm);;All files (*)"));
    dialog.setObjectName("ReadSheetFileDialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        error.clear();
        return false;
    }
    return TScanImage::Load(dialog.selectedFiles().front().toStdString(), scan, error);
}

bool TQtSheetSource::Review(const cv::Mat& scan, const TSheetReading& reading) {
    TSheetReviewDialog dialog(scan, reading, &parent_);
    return dialog.exec() == QDialog::Accepted;
}

void TQtSheetSource::Refused(const std::string& error) {
    QMessageBox::warning(&parent_, QCoreApplication::translate("TQtSheetSource", "Read sheet"),
                         QString::fromStdString(error));
}
