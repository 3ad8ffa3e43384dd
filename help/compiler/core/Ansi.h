// Help text goes into the file in the Windows ANSI code page (1252); the source is UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace orv {

// Throws std::invalid_argument for bad UTF-8 or a character code page 1252 does not have.
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace orv
