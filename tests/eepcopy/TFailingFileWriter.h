#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "eepcopy/TAtomicFileWriter.h"

// A disk that fills up: after failAfter bytes every write fails with ENOSPC (the bytes before
// it do reach the file), or the flush to disk fails; optionally without unnamed files, so the
// named temporary file is used.
class TFailingFileWriter : public TAtomicFileWriter {
public:
    static constexpr std::size_t Never = static_cast<std::size_t>(-1);

    std::size_t failAfter = Never;
    bool failSync = false;
    bool noUnnamedFiles = false;  // as on a file system without O_TMPFILE
    std::size_t written = 0;

protected:
    ssize_t WriteSome(int fd, const uint8_t* data, std::size_t n) override {
        if (written >= failAfter) {
            errno = ENOSPC;
            return -1;
        }
        // One byte at a time, so a failure can fall on any byte.
        const ssize_t r = TAtomicFileWriter::WriteSome(fd, data, 1);
        if (r > 0) {
            written += static_cast<std::size_t>(r);
        }
        (void)n;
        return r;
    }
    int OpenUnnamed(const std::string& directory) override {
        if (noUnnamedFiles) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return TAtomicFileWriter::OpenUnnamed(directory);
    }
    int SyncFile(int fd) override {
        if (failSync) {
            errno = EIO;
            return -1;
        }
        return TAtomicFileWriter::SyncFile(fd);
    }
};
