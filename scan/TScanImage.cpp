/*
 * Loads a scan from disk into a cv::Mat, choosing the path by content: a file that begins like a
 * PDF goes through poppler's command line tools and a temporary folder, anything else straight to
 * OpenCV. Failures come back as false with a message composed for translation.
 */
#include "scan/TScanImage.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <vector>

#include "catalogue/TComposedText.h"
#include "catalogue/TranslatableText.h"

extern char** environ;

namespace {

// Goes by the first five bytes, not the file extension. A file shorter than that fails the gcount
// test and is treated as an image.
bool IsPdf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[5] = {};
    in.read(head, 5);
    return in.gcount() == 5 && std::string(head, 5) == "%PDF-";
}

// Runs a poppler tool with its arguments given one by one, never through a shell.
bool RunTool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The first page of a PDF: a scanner's PDF holds the scan as an image, taken out as it is
// (pdfimages); a page without one is drawn at PdfDpi (pdftoppm).
bool LoadPdf(const std::string& path, cv::Mat& image, std::string& error) {
    std::string folder = (std::filesystem::temp_directory_path() / "svc-pdf-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so folder names the real directory only after this
    // call.
    if (::mkdtemp(folder.data()) == nullptr) {
        error = "cannot make a temporary folder for the PDF page";
        return false;
    }
    const std::string prefix = folder + "/page";
    bool ran = RunTool({"pdfimages", "-f", "1", "-l", "1", "-all", path, prefix});
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        cv::Mat candidate = cv::imread(entry.path().string(), cv::IMREAD_ANYCOLOR);
        // A page can hold several images, so the one with the most pixels is kept: a 2480 x 3508
        // scan (8.7 million) beats a 200 x 100 logo. Files OpenCV cannot decode come back empty
        // and are passed over.
        if (!candidate.empty() && candidate.depth() == CV_8U && candidate.total() > image.total()) {
            image = candidate;
        }
    }
    if (image.empty()) {
        // With -singlefile the output is exactly prefix.png, without a page number, which the
        // imread below relies on.
        ran = RunTool({"pdftoppm", "-f", "1", "-l", "1", "-r", std::to_string(TScanImage::PdfDpi),
                       "-png", "-singlefile", path, prefix});
        if (ran) {
            image = cv::imread(prefix + ".png", cv::IMREAD_COLOR);
        }
    }
    std::filesystem::remove_all(folder, code);
    if (image.empty()) {
        error = TComposedText::Compose(
            ran ? SVC_TRANSLATE_NOOP("Dialogs", "cannot read the first page of the PDF %1")
                : SVC_TRANSLATE_NOOP("Dialogs",
                                     "cannot read the PDF %1: poppler-utils is not installed"),
            {path});
        return false;
    }
    return true;
}

}  // namespace

bool TScanImage::Load(const std::string& path, cv::Mat& image, std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = TComposedText::Compose(SVC_TRANSLATE_NOOP("Dialogs", "no such file: %1"), {path});
        return false;
    }
    if (IsPdf(path)) {
        return LoadPdf(path, image, error);
    }
    try {
        // ANYCOLOR keeps a grey file at one channel and gives a colour one as BGR.
        image = cv::imread(path, cv::IMREAD_ANYCOLOR);
    } catch (const cv::Exception&) {
        image.release();
    }
    if (image.empty() || image.depth() != CV_8U ||
        (image.channels() != 1 && image.channels() != 3)) {
        error = TComposedText::Compose(
            SVC_TRANSLATE_NOOP("Dialogs",
                               "cannot read %1 as a scan (PNG, JPEG, TIFF, PNM or PDF, 8 bits)"),
            {path});
        return false;
    }
    return true;
}
