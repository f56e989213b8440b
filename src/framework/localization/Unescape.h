#pragma once

#include <string>
#include <string_view>

namespace QuorvexFramework {

// Turns the backslash escapes of regular expressions into their characters: \n and its kin, \cX, \xHH, \uHHHH, octal
// numbers and escaped punctuation. Any other escape throws std::invalid_argument.
std::string Unescape(std::string_view text);

} // namespace QuorvexFramework
