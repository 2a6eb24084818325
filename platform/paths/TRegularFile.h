#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class TFileReadResult {
    Ok,
    Missing,  // nothing of that name
    Refused,  // not a regular file, larger than the reader takes, or unreadable
};

// Reads a file the program is handed (a backup, a dump, a capture, a state file) only when it is
// a regular file no larger than the reader takes: a folder, a FIFO or a device is refused before
// a byte is read, so it can neither block the program nor fill its memory.
class TRegularFile {
public:
    // The whole file into bytes. why says what was wrong, beginning with the path.
    static TFileReadResult Read(const std::string& path, std::size_t maxBytes,
                                std::vector<uint8_t>& bytes, std::string& why);
    // Only the check, for a reader that streams the file itself (a capture of many megabytes).
    static TFileReadResult Check(const std::string& path, std::size_t maxBytes, std::string& why);
    // The same, as text.
    static TFileReadResult ReadText(const std::string& path, std::size_t maxBytes,
                                    std::string& text, std::string& why);
};
