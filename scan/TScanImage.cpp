#include "scan/TScanImage.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <vector>

extern char** environ;

namespace {

bool IsPdf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[5] = {};
    in.read(head, 5);
    return in.gcount() == 5 && std::string(head, 5) == "%PDF-";
}

// The first page through pdftoppm into a folder of our own; the file name goes as one
// argument, never through a shell.
bool LoadPdf(const std::string& path, cv::Mat& image, std::string& error) {
    std::string folder = (std::filesystem::temp_directory_path() / "svc-pdf-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        error = "cannot make a temporary folder for the PDF page";
        return false;
    }
    const std::string prefix = folder + "/page";
    const std::string dpi = std::to_string(TScanImage::PdfDpi);
    std::vector<std::string> args = {"pdftoppm", "-f", "1", "-l", "1", "-r", dpi, "-png",
                                     "-singlefile", path, prefix};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    const bool started = ::posix_spawnp(&pid, "pdftoppm", nullptr, nullptr, argv.data(), environ) == 0;
    const bool done = started && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                      WEXITSTATUS(status) == 0;
    if (done) {
        image = cv::imread(prefix + ".png", cv::IMREAD_COLOR);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!started) {
        error = "cannot read the PDF " + path + ": pdftoppm (poppler-utils) is not installed";
        return false;
    }
    if (!done || image.empty()) {
        error = "cannot read the first page of the PDF " + path;
        return false;
    }
    return true;
}

}  // namespace

bool TScanImage::Load(const std::string& path, cv::Mat& image, std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "no such file: " + path;
        return false;
    }
    if (IsPdf(path)) {
        return LoadPdf(path, image, error);
    }
    try {
        image = cv::imread(path, cv::IMREAD_ANYCOLOR);
    } catch (const cv::Exception&) {
        image.release();
    }
    if (image.empty() || image.depth() != CV_8U ||
        (image.channels() != 1 && image.channels() != 3)) {
        error = "cannot read " + path + " as a scan (PNG, JPEG, TIFF, PNM or PDF, 8 bits)";
        return false;
    }
    return true;
}
