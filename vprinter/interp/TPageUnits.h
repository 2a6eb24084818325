#pragma once

#include <cstdint>

// Every position and distance of a page is kept in 1/28800 inch: the smallest unit that
// holds each unit the jobs choose (u/3600 inch, 1/2880, 1/1440, 1/5760) without rounding.
inline constexpr int64_t PageUnitsPerInch = 28800;

// Resident text font: 10 characters per inch, 6 lines per inch, a tab stop every 8 columns.
inline constexpr int64_t TextCharPitch = PageUnitsPerInch / 10;
inline constexpr int64_t TextLineSpacing = PageUnitsPerInch / 6;
inline constexpr int TextTabColumns = 8;
