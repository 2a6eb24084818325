#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <opencv2/core.hpp>
#include <string>

#include <QProgressDialog>

#include "scan/TSaneScanner.h"

// One SANE scan in a thread of its own while the window shows the share done. The scan waits
// for each share to be shown before it reads on, so Cancel stops it at the next piece the
// scanner gives, and the device is let go before Run returns.
class TScanProgressDialog : public QProgressDialog {
    Q_OBJECT

public:
    explicit TScanProgressDialog(QWidget* parent);

    TSaneScanner::TResult Run(const std::string& device, int dpi,
                              const std::map<std::string, std::string>& options, cv::Mat& image,
                              std::string& error);

private:
    // In the window's thread: the share the scan reported, then the answer it waits for.
    void ShowReported();
    void Cancel();

    std::mutex mutex_;
    std::condition_variable answered_;
    double reported_ = 0;
    bool waiting_ = false;
    bool cancelled_ = false;
};
