#pragma once

#include <algorithm>

// The first row of a catalogue table that matches, or null.
template <class TRows, class TMatch>
auto FirstRow(const TRows& rows, TMatch match) -> decltype(&*rows.begin()) {
    const auto it = std::find_if(rows.begin(), rows.end(), match);
    return it != rows.end() ? &*it : nullptr;
}
