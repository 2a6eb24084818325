#pragma once

#include <cstdint>
#include <string>

// A run of text printed with the resident font. Characters printed one after the other on
// the same line form one label, also when a command (such as the EEPROM value print) came
// between them.
struct TPageLabel {
    int64_t x = 0;  // left edge of the first character, page units from the left margin
    int64_t y = 0;  // top of the print line, page units from the top of the page
    std::string text;

    int64_t EndX() const;
    bool operator==(const TPageLabel&) const = default;
};
