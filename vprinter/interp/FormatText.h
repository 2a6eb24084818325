#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// printf into a string, for the reasons of refusals; long texts are cut at 240 characters.
__attribute__((format(printf, 1, 2))) inline std::string FormatText(const char* format, ...) {
    char text[240];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}
