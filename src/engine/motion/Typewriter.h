#pragma once

#include <string>
#include <string_view>

// Cuts rich text short for typing it out: a tag counts as no character and is never cut or left open.
namespace Engine::Typewriter {

size_t Length(std::string_view text);

// The first `count` characters of the text.
std::string Reveal(std::string_view text, size_t count);

} // namespace Engine::Typewriter
