/*
 * Runs a scan in a worker thread while a local event loop keeps the dialog alive. For each share
 * done, the worker queues ShowReported to the window's thread and waits until it has answered,
 * then returns whether to go on. The mutex guards the share and the two flags that both threads
 * use.
 */
#include "app/TScanProgressDialog.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPushButton>
#include <thread>

namespace {

constexpr int Steps = 1000;

}  // namespace

TScanProgressDialog::TScanProgressDialog(QWidget* parent) : QProgressDialog(parent) {
    setObjectName("ReadSheetScanProgress");
    setWindowTitle(tr("Read sheet"));
    setWindowModality(Qt::WindowModal);
    setRange(0, Steps);
    setMinimumDuration(0);
    // A share of 1.0 reaches the maximum, where a progress dialog would otherwise reset and hide
    // by itself; Run hides it after the scan has ended.
    setAutoReset(false);
    setAutoClose(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("ReadSheetScanCancelBtn");
    setCancelButton(cancel);
    connect(this, &QProgressDialog::canceled, this, &TScanProgressDialog::Cancel);
    // Escape or the window's close: the same as Cancel.
    connect(this, &QDialog::rejected, this, &TScanProgressDialog::Cancel);
}

void TScanProgressDialog::Cancel() {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
    setLabelText(tr("Cancelling the scan..."));
}

void TScanProgressDialog::ShowReported() {
    double done = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done = reported_;
    }
    // Not under the lock: a modal progress dialog lets Cancel's click run here.
    setValue(static_cast<int>(done * Steps));
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = false;
    answered_.notify_all();
}

TSaneScanner::TResult TScanProgressDialog::Run(const std::string& device, int dpi,
                                               const std::map<std::string, std::string>& options,
                                               cv::Mat& image, std::string& error) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        cancelled_ = false;
        waiting_ = false;
    }
    setLabelText(tr("Scanning on %1 at %2 dpi...").arg(QString::fromStdString(device)).arg(dpi));
    setValue(0);
    show();
    QEventLoop loop;
    TSaneScanner::TResult result = TSaneScanner::TResult::Failed;
    std::thread scan([&] {
        result = TSaneScanner::Scan(
            device, dpi, options,
            [this](double done) {
                std::unique_lock<std::mutex> lock(mutex_);
                reported_ = done;
                waiting_ = true;
                // Queued because widgets may be touched only in their own thread. The wait below
                // releases the mutex, which ShowReported needs to clear waiting_.
                QMetaObject::invokeMethod(
                    this, [this] { ShowReported(); }, Qt::QueuedConnection);
                answered_.wait(lock, [this] { return !waiting_; });
                return !cancelled_;
            },
            image, error);
        // Queued, so that a scan ending before loop.exec() has begun still stops the loop; a
        // direct quit would be lost then.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The worker writes result, image and error by reference, so they are read only after the
    // join.
    scan.join();
    hide();
    return result;
}
