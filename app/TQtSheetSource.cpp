/*
 * Gets a sheet image from a file or a scanner, shows the reading for approval and reports
 * refusals, each in a dialog over the same parent window. Acquire returns false in two ways: with
 * an error text for a failure, and with an empty one when the technician cancelled, so the caller
 * knows whether to call Refused.
 */
#include "app/TQtSheetSource.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "app/TScanProgressDialog.h"
#include "app/TSheetReviewDialog.h"
#include "console/TDisplayText.h"
#include "scan/TScanImage.h"

bool TQtSheetSource::Acquire(const std::string& page, cv::Mat& scan, std::string& error) {
    error.clear();
    TSheetSourceDialog dialog(page, last_, &parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Remembered only once the dialog is accepted, and offered as the starting choice next time; a
    // cancelled dialog leaves the earlier choice alone.
    last_ = dialog.Choice();
    if (!last_.scanner) {
        return TScanImage::Load(last_.file, scan, error);
    }
    std::map<std::string, std::string> options;
    TSheetSourceDialog::ParseOptions(last_.options, options, error);
    TScanProgressDialog progress(&parent_);
    switch (progress.Run(last_.device, last_.dpi, options, scan, error)) {
        case TSaneScanner::TResult::Ok:
            return true;
        case TSaneScanner::TResult::Cancelled:
            error.clear();  // the technician's own choice: nothing to tell
            scan.release();
            return false;
        case TSaneScanner::TResult::Failed:
            break;
    }
    error = "The scan on " + last_.device + " failed: " + error;
    // A failed scan may have left part of an image, which must not reach the caller.
    scan.release();
    return false;
}

bool TQtSheetSource::Review(const cv::Mat& scan, const TSheetReading& reading) {
    TSheetReviewDialog dialog(scan, reading, &parent_);
    return dialog.exec() == QDialog::Accepted;
}

void TQtSheetSource::Refused(const std::string& error) {
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("TQtSheetSource", "Read sheet"),
                    TDisplayText::Dialog(error), QMessageBox::Ok, &parent_);
    box.setObjectName("ReadSheetRefusedBox");
    box.exec();
}
