#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

enum class TFileWriteResult {
    Ok,
    CannotOpen,   // no file could be created there (missing folder, no permission, not a file)
    WriteFailed,  // the bytes, the flush or the rename failed (disk full, I/O error)
};

// How a file is written, beyond its bytes.
struct TFileWriteOptions {
    // Mode 0600 whatever the file had before (a backup holds a customer's identities); else a
    // new file gets 0644 and a replaced one keeps its mode.
    bool privateFile = false;
    // A symbolic link in place of the file is replaced through (the file it names is written);
    // false refuses it with CannotOpen, for files named on a command line that must never land
    // anywhere else.
    bool followLink = true;
};

// Replaces a file as a whole or not at all: the bytes go to an unnamed (or temporary) file in
// the same folder, are flushed to disk, and only then take the file's name; the folder is synced
// after the rename. A failure at any point leaves the previous file exactly as it was and no
// partial file beside it.
class TAtomicFileWriter {
public:
    virtual ~TAtomicFileWriter() = default;

    TFileWriteResult Write(const std::string& path, std::span<const uint8_t> bytes,
                           const TFileWriteOptions& options = {});
    // What went wrong in the last Write, in words (empty after success).
    const std::string& LastError() const { return lastError_; }

    // The writer every module uses unless a test hands it another one.
    static TAtomicFileWriter& Default();

protected:
    // Seams for tests that need a disk that fills up or fails, or a file system without
    // unnamed files.
    virtual ssize_t WriteSome(int fd, const uint8_t* data, std::size_t n);
    virtual int SyncFile(int fd);
    virtual int OpenUnnamed(const std::string& directory);

private:
    TFileWriteResult Fail(TFileWriteResult result, const std::string& what, int error);

    std::string lastError_;
};
