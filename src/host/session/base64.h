// SPDX-License-Identifier: MIT
// Base64 (RFC 4648, with padding), for the bytes a recording carries in its text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

std::string encodeBase64(const uint8_t* bytes, size_t count);
// False for text that is not padded base64.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& bytes);

}  // namespace headless
