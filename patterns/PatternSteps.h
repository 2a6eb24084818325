#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

#include "commands/ResultCode.h"
#include "commands/TPRaster.h"

// Every generator is a long run of steps that stops at the first failing one and hands its
// code back; this keeps each step to one line.
#define SVC_TRY(expr)                                                           \
    do {                                                                        \
        if (const ResultCode svcTryResult = (expr); svcTryResult != ResultOk) { \
            return svcTryResult;                                                \
        }                                                                       \
    } while (false)

// A label of exactly Count bytes: the literal with its terminating zero. The byte count is
// checked when the page is compiled.
template <std::size_t Count, std::size_t N>
ResultCode SendLabel(TPRaster& raster, const char (&text)[N]) {
    static_assert(Count == N, "label byte count does not match its text and zero");
    return raster.DataSend(reinterpret_cast<const uint8_t*>(text), Count);
}

// Text of exactly Count bytes without a terminating zero.
template <std::size_t Count, std::size_t N>
ResultCode SendText(TPRaster& raster, const char (&text)[N]) {
    static_assert(Count + 1 == N, "text byte count does not match its text");
    return raster.DataSend(reinterpret_cast<const uint8_t*>(text), Count);
}

// A signed decimal number in a zero-filled field of width bytes, all of them sent. A number
// too wide for the field is cut at the field's end rather than written past it.
inline ResultCode SendNumberField(TPRaster& raster, int value, std::size_t width) {
    char digits[16] = {};
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::size_t length = static_cast<std::size_t>(end - digits);
    if (length > width) {
        length = width;
    }
    return raster.LabelSend(std::string_view(digits, length), width);
}
