/*
 * Writes new contents to a file that has no name or a temporary one, flushes it, and renames it
 * over the target as the last step that can fail. Write runs the whole sequence and reaches the
 * disk through the three virtual calls. Failures pass through Fail, which keeps the message for
 * LastError. Default hands out one shared writer, so the message must be read before the next
 * Write replaces it.
 */
#include "eepcopy/TAtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

struct TTarget {
    std::string directory;
    std::string name;
};

// "/a/b" gives "/a" and "b", "/b" gives "/" and "b", and a bare "b" gives "." and "b". "a/" gives
// an empty name, which Write refuses.
TTarget Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

// Replacing a symbolic link must replace the file it points to, as writing through it would.
std::string Resolve(const std::string& path) {
    // With an error code these calls report failure without throwing; the path is then used as
    // given.
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        const auto target = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            return target.string();
        }
    }
    return path;
}

}  // namespace

TAtomicFileWriter& TAtomicFileWriter::Default() {
    static TAtomicFileWriter writer;
    return writer;
}

ssize_t TAtomicFileWriter::WriteSome(int fd, const uint8_t* data, std::size_t n) {
    return ::write(fd, data, n);
}

int TAtomicFileWriter::SyncFile(int fd) {
    return ::fsync(fd);
}

int TAtomicFileWriter::OpenUnnamed(const std::string& directory) {
    // O_EXCL must stay out of these flags: with it, linkat could not give the file a name later.
    return ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
}

TFileWriteResult TAtomicFileWriter::Fail(TFileWriteResult result, const std::string& what,
                                         int error) {
    lastError_ = what + (error != 0 ? std::string(": ") + std::strerror(error) : std::string());
    return result;
}

TFileWriteResult TAtomicFileWriter::Write(const std::string& requested,
                                          std::span<const uint8_t> bytes,
                                          const TFileWriteOptions& options) {
    lastError_.clear();
    struct stat link {};
    if (!options.followLink && ::lstat(requested.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return Fail(TFileWriteResult::CannotOpen,
                    requested + " is a symbolic link; it is not written through", 0);
    }
    // The link is resolved before the split, so the temporary file lands in the folder of the real
    // target; rename cannot cross file systems.
    const std::string path = options.followLink ? Resolve(requested) : requested;
    const TTarget target = Split(path);
    if (target.name.empty()) {
        return Fail(TFileWriteResult::CannotOpen, path + " names no file", 0);
    }
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        return Fail(TFileWriteResult::CannotOpen, path + " is not a regular file", 0);
    }
    // A rename needs write permission on the folder only, so without this check it would replace a
    // read-only file.
    if (exists && (existing.st_mode & S_IWUSR) == 0) {
        return Fail(TFileWriteResult::CannotOpen, path + " is read-only", 0);
    }

    // An unnamed file vanishes by itself if the program dies while writing it; where the file
    // system cannot make one, a named temporary file is removed on every failure path.
    std::string tempPath;
    bool unnamed = true;
    int fd = OpenUnnamed(target.directory);
    if (fd < 0) {
        unnamed = false;
        tempPath = target.directory + "/." + target.name + ".XXXXXX";
        std::vector<char> pattern(tempPath.begin(), tempPath.end());
        pattern.push_back('\0');
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            return Fail(TFileWriteResult::CannotOpen, "cannot create a file in " + target.directory,
                        errno);
        }
        // mkostemp has put the real name into the buffer; rename and unlink need it. It creates
        // files with mode 0600, so the usual mode is set next.
        tempPath = pattern.data();
        ::fchmod(fd, 0644);
    }
    // The mode is settled before the first byte is written, so private contents never sit under a
    // wider one.
    if (options.privateFile) {
        ::fchmod(fd, 0600);
    } else if (exists) {
        ::fchmod(fd, existing.st_mode & 07777);
    }

    // Takes the error as an argument because close and unlink may change errno.
    auto abandon = [&](const std::string& what, int error) {
        ::close(fd);
        if (!tempPath.empty()) {
            ::unlink(tempPath.c_str());
        }
        return Fail(TFileWriteResult::WriteFailed, what, error);
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = WriteSome(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write that takes nothing counts as a full disk; otherwise the loop would never end. A
        // short write just goes round again from done.
        if (n <= 0) {
            return abandon("cannot write " + path, n < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(n);
    }
    // Without the flush, a power cut after the rename could leave the name on a file whose bytes
    // never reached the disk.
    if (SyncFile(fd) != 0) {
        return abandon("cannot flush " + path + " to disk", errno);
    }

    if (unnamed) {
        // Give the finished file a temporary name first: linkat cannot replace an existing file.
        const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
        // A candidate name already taken gives EEXIST and the next number is tried; another error
        // ends the write.
        for (int attempt = 0; attempt < 100 && tempPath.empty(); ++attempt) {
            const std::string candidate = target.directory + "/." + target.name + "." +
                                          std::to_string(::getpid()) + "." +
                                          std::to_string(attempt);
            if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, candidate.c_str(),
                         AT_SYMLINK_FOLLOW) == 0) {
                tempPath = candidate;
            } else if (errno != EEXIST) {
                return abandon("cannot name the new " + path, errno);
            }
        }
        if (tempPath.empty()) {
            return abandon("cannot name the new " + path, EEXIST);
        }
    }
    // From here the file has a temporary name on both routes, so each failure has to unlink it.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return Fail(TFileWriteResult::WriteFailed, "cannot write " + path, error);
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return Fail(TFileWriteResult::WriteFailed, "cannot replace " + path, error);
    }
    // The new file is already in place, so a folder that cannot be opened does not fail the write.
    const int dirFd = ::open(target.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return TFileWriteResult::Ok;
}
