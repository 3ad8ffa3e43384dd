// The command-line arguments as the tools read them: the command line without the program's path.
#pragma once
#include <string>
#include <string_view>

namespace orv {

// Skips the program token (quoted or not) and the blanks after it; the rest,
// trailing blanks included, is the arguments.
std::string ArgumentsOf(std::string_view commandLine);

// The last five characters of the arguments (all of them when fewer): where a switch stands.
std::string_view LastFiveCharacters(std::string_view args);

}  // namespace orv
