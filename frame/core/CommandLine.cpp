// Splitting the program path off a raw command line.
#include "frame/core/CommandLine.h"

namespace orv {

// Cuts the program token off a raw command line and gives helpers for the tail and lower case of a
// text. The tail is a view into the caller's text, which must outlive it.
std::string_view LastFiveCharacters(std::string_view args) {
  return args.size() < 5 ? args : args.substr(args.size() - 5);
}

std::string ArgumentsOf(std::string_view commandLine) {
  size_t p = 0;
  const size_t n = commandLine.size();
  if (p < n && commandLine[p] == '"') {
    ++p;
    while (p < n && commandLine[p] != '"') ++p;
    // With no closing quote p is already at the end, and the arguments come out empty.
    if (p < n) ++p;
  } else {
    while (p < n && commandLine[p] != ' ' && commandLine[p] != '\t') ++p;
  }
  while (p < n && (commandLine[p] == ' ' || commandLine[p] == '\t')) ++p;
  return std::string(commandLine.substr(p));
}

}  // namespace orv
