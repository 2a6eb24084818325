#pragma once

#include "app/TSheetSource.h"
#include "app/TSheetSourceDialog.h"

class QWidget;

// The window's sheet source: an image file or a SANE scanner, as the technician chooses (the
// scan with its progress and Cancel), the reading shown in the review dialog, refusals in a
// message box.
class TQtSheetSource : public TSheetSource {
public:
    explicit TQtSheetSource(QWidget& parent) : parent_(parent) {}

    bool Acquire(const std::string& page, cv::Mat& scan, std::string& error) override;
    bool Review(const cv::Mat& scan, const TSheetReading& reading) override;
    void Refused(const std::string& error) override;

private:
    QWidget& parent_;
    TSheetSourceDialog::TChoice last_;
};
