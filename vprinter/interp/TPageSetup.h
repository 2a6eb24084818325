#pragma once

#include <cstdint>
#include <optional>

// Page set-up as the job stated it, in page units (TPageUnits.h); unset values are the
// printer's defaults, which the renderer chooses.
struct TPageSetup {
    std::optional<int64_t> paperWidth;
    std::optional<int64_t> paperLength;
    std::optional<int64_t> topMargin;
    std::optional<int64_t> bottomMargin;
    std::optional<int64_t> pageLength;

    bool operator==(const TPageSetup&) const = default;
};
