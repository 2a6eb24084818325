#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/time/TClock.h"
#include "vprinter/THeldSheets.h"
#include "vprinter/TPrintedPage.h"
#include "vprinter/render/TPageOutput.h"

class TVirtualPrinter;

// Draws the sheets a printer ejects into PNG files of one folder (TPageOutput), on a thread of
// its own: the printer hands a sheet over under its lock and goes on at once, so the link never
// waits for a drawing. The printer's own prints ("NC", "VI") are drawn onto their sheet where
// the command came. Nothing is dropped: when MaxWaiting sheets wait, the next one waits for
// room.
class TPageWriter {
public:
    static constexpr size_t MaxWaiting = 8;
    using TMessage = std::function<void(const std::string& text, bool failure)>;

    // message gets a line for every file written and every failure (from the writer's thread).
    TPageWriter(std::string folder, TClock& clock, TMessage message);
    ~TPageWriter();  // writes what is still waiting, then stops
    TPageWriter(const TPageWriter&) = delete;
    TPageWriter& operator=(const TPageWriter&) = delete;

    // The printer's sheets come here from now on. Detach before the writer ends.
    void Attach(TVirtualPrinter& printer);
    void Detach(TVirtualPrinter& printer);
    void Add(const TPrintedPage& page);
    // Returns once every sheet handed over so far is written (or has failed).
    void Flush();
    std::vector<std::string> Written() const;
    size_t Failures() const;
    const std::string& Folder() const { return output_.Folder(); }
    // The sheets written, by their numbers in the folder, for the virtual scanner.
    const THeldSheets& Held() const { return held_; }

private:
    struct TJob {
        TPrintedPage page;
        TLocalTime time;
    };
    void Run();
    void Write(TJob& job);

    TPageOutput output_;
    THeldSheets held_;
    TClock& clock_;
    TMessage message_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TJob> waiting_;
    bool busy_ = false;
    bool stop_ = false;
    std::vector<std::string> written_;
    size_t failures_ = 0;
    std::thread thread_;
};
