// SPDX-License-Identifier: MIT
// A number on a host's command line or in its script: the whole text one decimal number
// within low..high, nothing before or after it.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace host {

template <typename Number>
bool parseNumber(std::string_view text, Number low, Number high, Number& value) {
    const char* end = text.data() + text.size();
    auto [stop, status] = std::from_chars(text.data(), end, value);
    return status == std::errc() && stop == end && value >= low && value <= high;
}

}  // namespace host
