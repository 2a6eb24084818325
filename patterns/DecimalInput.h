#pragma once

#include <charconv>
#include <string_view>

// An entry of the technician's as a decimal integer: an optional sign and digits, leading
// blanks allowed. Anything else (empty, letters, a number beyond int) gives fallback, which
// each workflow picks outside its range so that the range check refuses it.
inline int DecimalOr(std::string_view text, int fallback) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return fallback;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return fallback;
    }
    return value;
}
