/*
 * Requests a scan and puts the result under the wanted name in one step. ScanInto() checks the
 * request and the target, opens a temporary file, passes its descriptor along with the request,
 * then syncs, closes and renames. Each step counts only while ok holds, so the first failure's
 * text is the one reported, and a failure removes the temporary file.
 */
#include "vprinter/scanner/TSheetScanClient.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/wire/TWireProtocol.h"

namespace {

// A new file beside path, with the mode any new file of the person gets; -1 with errno set.
int CreateBeside(const std::string& path, std::string& temp) {
    // The process id keeps processes apart and the atomic counter keeps threads apart; O_EXCL
    // refuses a name that exists all the same.
    static std::atomic<unsigned> count{0};
    const std::filesystem::path target(path);
    // rename() cannot cross file systems, so the temporary file goes into the target's own folder,
    // "." for a bare file name.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + "/." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
               std::to_string(++count) + ".part";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; other errors return at once with errno intact.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

bool TSheetScanClient::ScanInto(TControlConnection& connection, const TScanRequest& request,
                                const std::string& path, std::string& summary, std::string& error) {
    summary.clear();
    if (!request.Valid(error)) {
        return false;
    }
    const std::filesystem::path target(path);
    std::error_code ec;
    if (path.empty() || !target.has_filename() || std::filesystem::is_directory(target, ec)) {
        error = "cannot write " + path + ": it names a folder, not a file";
        return false;
    }
    std::string temp;
    const int fd = CreateBeside(path, temp);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<uint8_t> data;
    std::string failure;
    bool ok = connection.Exchange(TMsgType::ScanSheet, request.Encode(), data, failure, fd);
    // The reply's first byte is the status and the rest is text: the summary on success, the
    // reason otherwise.
    if (ok && (data.empty() || data[0] != WireScanDone)) {
        failure = data.size() > 1 ? std::string(data.begin() + 1, data.end())
                                  : std::string("the printer did not scan the sheet");
        ok = false;
    }
    // Syncing before the rename keeps the name from pointing at data that has not reached the
    // disk.
    if (ok && ::fsync(fd) != 0) {
        failure = "cannot write " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        failure = "cannot write " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        failure = "cannot write " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = failure;
        return false;
    }
    summary.assign(data.begin() + 1, data.end());
    return true;
}
