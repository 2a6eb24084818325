#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

// What the shell's completion offers svcadjust-cli after the words typed so far, from the
// program's own options and the commands' rows: the program's options and their values (the
// models, the ports listed now), the commands, a command's options and their values, and its
// operands (items, pages, edges, file names).
class TCliCompletion {
public:
    // global: the program's options. words: the words after the program's name, the last one
    // the word being completed (may be empty). files: set when file names fit there too.
    static std::vector<std::string> Candidates(const CLI::App& global,
                                               const std::vector<std::string>& words, bool& files);
};
