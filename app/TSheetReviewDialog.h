#pragma once

#include <QDialog>
#include <opencv2/core.hpp>

#include "scan/TSheetReading.h"

// The scanned sheet with every area the reader measured outlined (green read, red not
// readable) and its verdict beside it; "Use these values" accepts.
class TSheetReviewDialog : public QDialog {
public:
    TSheetReviewDialog(const cv::Mat& scan, const TSheetReading& reading, QWidget* parent);
};
