/*
 * Turns a page into PNG files in one folder, under names that were free there. WritePage draws the
 * sheet in bands, stores the bytes under a temporary name, links them to a numbered name, and then
 * does the same for the close looks. The sheet has to come first, because the details take their
 * number from its final path. Drawing is static and needs no object; the object holds just the
 * folder, the resolution and the detail switch, and the next number is read from the folder each
 * time.
 */
#include "vprinter/render/TPageOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "vprinter/render/TPageDetail.h"
#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TPngWriter.h"

namespace {

constexpr int BandRows = 256;
// Names taken by someone else between the scan and the link are skipped this many times.
constexpr int Attempts = 1000;

// Reads errno, so it has to run right after the failed call, before a close() or unlink() can
// change it.
std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Writes all bytes and makes them durable before the file gets its name.
bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    // O_EXCL makes the open fail when the name is taken, so the bytes cannot land in a file that
    // was already there.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError("cannot create", path);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = SystemError("cannot write", path);
            ::close(fd);
            return false;
        }
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped.
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = SystemError("cannot write", path);
        ::close(fd);
        return false;
    }
    // Some file systems report a late write error at close(), so its result counts too.
    if (::close(fd) != 0) {
        error = SystemError("cannot write", path);
        return false;
    }
    return true;
}

}  // namespace

TPageOutput::TPageOutput(std::string folder, int dpi) : folder_(std::move(folder)), dpi_(dpi) {}

std::string TPageOutput::SafeName(const std::string& name) {
    std::string safe;
    // Works on single bytes: "LPT 1/a" becomes "LPT_1_a", and a UTF-8 letter of two bytes becomes
    // two underscores.
    for (char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        safe.push_back(keep ? c : '_');
    }
    // The names "." and ".." would mean the folder itself and its parent. An empty string ends
    // here as well, since the search finds nothing in it.
    if (safe.find_first_not_of('.') == std::string::npos) {
        return "_";
    }
    return safe;
}

std::string TPageOutput::DefaultFolder(const std::string& stateDir, const std::string& port) {
    return stateDir + "/pages/" + SafeName(port);
}

std::string TPageOutput::FileName(uint64_t sequence, const TLocalTime& time,
                                  const std::string& kind) {
    char stamp[64];
    // The clamps hold each time field to its width. Even a sequence of 20 digits gives 37
    // characters, which fit the buffer; a sequence above 9999 just takes more than the four padded
    // digits.
    std::snprintf(stamp, sizeof stamp, "%04llu-%04d%02d%02d-%02d%02d%02d-",
                  static_cast<unsigned long long>(sequence), std::clamp(time.year, 0, 9999),
                  std::clamp(time.month, 0, 99), std::clamp(time.day, 0, 99),
                  std::clamp(time.hour, 0, 99), std::clamp(time.minute, 0, 99),
                  std::clamp(time.second, 0, 99));
    return stamp + SafeName(kind.empty() ? std::string("page") : kind) + ".png";
}

uint64_t TPageOutput::SequenceOf(const std::string& name) {
    uint64_t value = 0;
    size_t i = 0;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') {
        // Eighteen digits stay below 10^18 and fit uint64_t; a longer run could overflow and
        // counts as no number.
        if (i >= 18) {
            return 0;
        }
        value = value * 10 + static_cast<uint64_t>(name[i] - '0');
        ++i;
    }
    // The dash is required: "0012-a.png" gives 12, while "0012.png" and "0012" give 0.
    return (i > 0 && i < name.size() && name[i] == '-') ? value : 0;
}

// Errors come back in ec instead of as exceptions. A folder that cannot be opened ends the loop at
// once, which gives 1. Temporary files start with a dot and count as 0, and details repeat their
// sheet's number, so neither moves the count.
uint64_t TPageOutput::NextSequence() const {
    uint64_t highest = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        highest = std::max(highest, SequenceOf(it->path().filename().string()));
    }
    return highest + 1;
}

bool TPageOutput::WriteTemp(const std::vector<uint8_t>& png, std::string& temp,
                            std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_, ec)) {
        error = "cannot create the page folder " + folder_ + ": " +
                (ec ? ec.message() : std::string("a file of that name is in the way"));
        return false;
    }
    // The process id keeps two processes apart, the shared counter two calls within one. The file
    // lies in the page folder because link() cannot cross file systems.
    static std::atomic<uint64_t> tempCount{0};
    temp = folder_ + "/.page-" + std::to_string(::getpid()) + "-" + std::to_string(++tempCount) +
           ".tmp";
    if (!WriteAll(temp, png, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool TPageOutput::Publish(const std::string& temp, const std::string& name, std::string& path,
                          bool& exists, std::string& error) {
    const std::string target = folder_ + "/" + name;
    // link() never replaces a file, so a page already there is never lost.
    exists = false;
    if (::link(temp.c_str(), target.c_str()) == 0) {
        ::unlink(temp.c_str());
        path = target;
        return true;
    }
    // On failure the temp file stays, so that the caller can try another name with it or remove
    // it.
    exists = errno == EEXIST;
    error = SystemError("cannot name the page file", target);
    return false;
}

bool TPageOutput::WriteFile(const std::vector<uint8_t>& png, const TLocalTime& time,
                            const std::string& kind, std::string& path, std::string& error) {
    std::string temp;
    if (!WriteTemp(png, temp, error)) {
        return false;
    }
    // The bytes are written once and just the name is retried: when the name with number 7 is
    // taken, the next try uses 8. A failure of another kind ends the loop at once.
    uint64_t sequence = NextSequence();
    for (int attempt = 0; attempt < Attempts; ++attempt, ++sequence) {
        bool exists = false;
        if (Publish(temp, FileName(sequence, time, kind), path, exists, error)) {
            return true;
        }
        if (!exists) {
            ::unlink(temp.c_str());
            return false;
        }
    }
    error = "no free page file name in " + folder_;
    ::unlink(temp.c_str());
    return false;
}

bool TPageOutput::EncodeWindow(const TPageModel& page, const TSheetLayout& layout, int dpi,
                               const TPageRect& window, std::vector<uint8_t>& png,
                               std::string& error, const std::string& title) {
    // The renderer's constructor falls back to a default resolution without a word, so a bad one
    // has to be refused here to become an error.
    if (!TPageRenderer::ValidDpi(dpi, error)) {
        return false;
    }
    try {
        return EncodeBands(page, layout, dpi, window, png, error, title);
    } catch (const std::bad_alloc&) {
        error = "not enough memory to draw the page";
        return false;
    }
}

bool TPageOutput::EncodeBands(const TPageModel& page, const TSheetLayout& layout, int dpi,
                              const TPageRect& window, std::vector<uint8_t>& png,
                              std::string& error, const std::string& title) {
    TPageRenderer renderer(page, layout, dpi, window);
    TRgbBitmap band;
    // A window lower than a band needs just its own rows; 600 rows go out as 256, 256 and 88.
    const int bandRows = std::min(BandRows, renderer.Height());
    if (!band.Allocate(renderer.Width(), bandRows, TRgb{}, error)) {
        return false;
    }
    TPngWriter writer;
    std::vector<std::pair<std::string, std::string>> text;
    if (!title.empty()) {
        text.emplace_back("Title", title);
    }
    text.emplace_back("Window", std::to_string(window.x) + " " + std::to_string(window.y) + " " +
                                    std::to_string(window.width) + " " +
                                    std::to_string(window.height));
    text.emplace_back(
        "Paper", std::to_string(layout.PaperWidth()) + " " + std::to_string(layout.PaperLength()));
    text.emplace_back("Dpi", std::to_string(dpi));
    writer.SetText(std::move(text));
    writer.SetDpi(dpi);
    if (!writer.Begin(renderer.Width(), renderer.Height(), error)) {
        return false;
    }
    for (int first = 0; first < renderer.Height(); first += bandRows) {
        const int rows = std::min(bandRows, renderer.Height() - first);
        renderer.DrawRows(first, rows, band);
        if (!writer.AddRows(band.Row(0), rows, error)) {
            return false;
        }
    }
    return writer.Finish(png, error);
}

bool TPageOutput::WritePage(const TPageModel& page, const TLocalTime& time, const std::string& kind,
                            std::vector<std::string>& paths, std::string& error) {
    return WritePage(page, TSheetLayout::For(page.Setup()), time, kind, paths, error);
}

bool TPageOutput::WritePage(const TPageModel& page, const TSheetLayout& layout,
                            const TLocalTime& time, const std::string& kind,
                            std::vector<std::string>& paths, std::string& error) {
    paths.clear();
    std::vector<uint8_t> png;
    if (!EncodeWindow(page, layout, dpi_, layout.FullWindow(), png, error)) {
        return false;
    }
    std::string sheet;
    if (!WriteFile(png, time, kind, sheet, error)) {
        return false;
    }
    paths.push_back(sheet);

    if (!detail_) {
        return true;
    }
    const std::vector<TPageDetail::TView> views = TPageDetail::FindAll(page, layout, dpi_);
    // Cuts off the folder with its slash and the ".png"; the 5 is that slash and these four
    // characters. "out/0007-x.png" in the folder "out" leaves 14 - 3 - 5 = 6 characters, "0007-x".
    const std::string stem = sheet.substr(folder_.size() + 1, sheet.size() - folder_.size() - 5);
    for (size_t i = 0; i < views.size(); ++i) {
        // One view keeps the plain name; several are numbered top to bottom.
        const std::string name = views.size() == 1
                                     ? stem + "-detail.png"
                                     : stem + "-detail-" + std::to_string(i + 1) + ".png";
        std::string temp;
        std::string detail;
        bool exists = false;
        bool ok =
            EncodeWindow(page, layout, views[i].dpi, views[i].window, png, error, views[i].title) &&
            WriteTemp(png, temp, error);
        // A taken name is not retried here, since a detail under another number would no longer
        // match its sheet. WriteTemp removes its own file when it fails; after a failed Publish
        // that is left to this loop.
        if (ok && !Publish(temp, name, detail, exists, error)) {
            ::unlink(temp.c_str());
            ok = false;
        }
        if (!ok) {
            // The loop stops at the first failure, so the later views are missing too: of three
            // views, a failure at the second reads "its details 2 to 3", at the third "its detail
            // 3 of 3".
            const std::string n = std::to_string(views.size());
            const std::string which = views.size() == 1 ? std::string("its detail")
                                      : i + 1 == views.size()
                                          ? "its detail " + n + " of " + n
                                          : "its details " + std::to_string(i + 1) + " to " + n;
            error = "the page " + sheet + " is written, but not " + which + ": " + error;
            return false;
        }
        paths.push_back(detail);
    }
    return true;
}
