#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 everywhere; these count and cut them by character. A byte that begins no valid character counts as
// one character and decodes as `Replacement`.
namespace Engine::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Decodes the character at byte `position`, which must lie inside the text, and moves `position` past it.
char32_t Next(std::string_view text, size_t& position);
std::u32string Decode(std::string_view text);

void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

size_t Length(std::string_view text);

// Both stop at the end of a text that is too short.
std::string Left(std::string_view text, size_t count);
std::string Substring(std::string_view text, size_t start, size_t count = std::string::npos);

} // namespace Engine::Utf8
