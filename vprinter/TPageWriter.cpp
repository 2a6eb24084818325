/*
 * Passes ejected sheets from the printer to a single writer thread through a bounded queue. Add()
 * stamps a sheet and queues it, Run() takes the sheets in order, and Write() draws the printer's
 * own prints, stores the files and keeps the page for the scanner. One mutex guards the queue, the
 * two flags and the results, and one condition variable serves the writer as well as callers
 * blocked in Add() and Flush(). A printer must be detached before the writer is destroyed, because
 * its sink holds a bare pointer to it.
 */
#include "vprinter/TPageWriter.h"

#include <filesystem>

#include "vprinter/TPrinterExecution.h"
#include "vprinter/TVirtualPrinter.h"
#include "vprinter/render/TPrinterPages.h"

TPageWriter::TPageWriter(std::string folder, TClock& clock, TMessage message)
    : output_(std::move(folder)), clock_(clock), message_(std::move(message)) {
    // There from the start: the service record waits for a sheet only in a folder a printer
    // writes into.
    std::error_code ignored;
    std::filesystem::create_directories(output_.Folder(), ignored);
    // Started last, since Run() uses the other members at once.
    thread_ = std::thread([this] { Run(); });
}

TPageWriter::~TPageWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so the writer cannot miss it between testing its condition and
        // going to sleep.
        stop_ = true;
    }
    changed_.notify_all();
    // Run() returns only once the queue is empty, so this also waits for the sheets still queued.
    thread_.join();
}

void TPageWriter::Attach(TVirtualPrinter& printer) {
    printer.Execution().SetPageSink([this](const TPrintedPage& page) { Add(page); });
}

void TPageWriter::Detach(TVirtualPrinter& printer) {
    printer.Execution().SetPageSink({});
}

void TPageWriter::Add(const TPrintedPage& page) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.size() < MaxWaiting; });
    // The time is taken at the handover, so a backlog does not shift the time a sheet is written
    // with.
    waiting_.push_back(TJob{page, clock_.LocalTime()});
    changed_.notify_all();
}

void TPageWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the last sheet has left it while Write() is still at work,
    // which busy_ shows.
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

std::vector<std::string> TPageWriter::Written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

size_t TPageWriter::Failures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

void TPageWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            return;  // stopping, and nothing left to write
        }
        TJob job = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        changed_.notify_all();
        // Drawing runs unlocked, so Add() can queue further sheets meanwhile.
        lock.unlock();
        Write(job);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void TPageWriter::Write(TJob& job) {
    TPageModel& page = job.page.page;
    std::string kind = "page";
    for (const TPrintedPage::TOwnPrint& own : job.page.ownPrints) {
        int64_t bottom = 0;
        const bool drawn = own.command == "NC"
                               ? TPrinterPages::AddNozzleCheck(page, own.y, own.nozzles, bottom)
                               : TPrinterPages::AddFirmwareVersion(
                                     page, own.y, TPrinterPages::DefaultFirmwareVersion, bottom);
        if (!drawn && message_) {
            message_("sheet " + std::to_string(job.page.number) + ": no room left for the \"" +
                         own.command + "\" print",
                     true);
        }
        // The first own print names the file kind: "NC" followed by "VI" stays "nozzle-check".
        if (kind == "page") {
            kind = own.command == "NC" ? "nozzle-check" : "firmware-version";
        }
    }
    std::vector<std::string> paths;
    std::string error;
    const bool ok = output_.WritePage(page, job.time, kind, paths, error);
    // Said by the folder's number, the one its file name and a scan of it go by.
    const uint64_t number =
        paths.empty()
            ? job.page.number
            : TPageOutput::SequenceOf(std::filesystem::path(paths.front()).filename().string());
    // The page is moved away here, so this has to follow WritePage(); a sheet with no file has no
    // folder number to be held under.
    if (!paths.empty()) {
        held_.Hold(number, std::move(page));
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        written_.insert(written_.end(), paths.begin(), paths.end());
        failures_ += ok ? 0 : 1;
    }
    if (message_) {
        for (const std::string& path : paths) {
            message_("sheet " + std::to_string(number) + " written to " + path, false);
        }
        if (!ok) {
            message_("sheet " + std::to_string(job.page.number) + ": " + error, true);
        }
    }
}
