// Splitting the program path off a raw command line.
#include "frame/core/CommandLine.h"

namespace orv {

std::string ArgumentsOf(std::string_view commandLine) {
  size_t p = 0;
  const size_t n = commandLine.size();
  if (p < n && commandLine[p] == '"') {
    ++p;
    while (p < n && commandLine[p] != '"') ++p;
    if (p < n) ++p;
  } else {
    while (p < n && commandLine[p] != ' ' && commandLine[p] != '\t') ++p;
  }
  while (p < n && (commandLine[p] == ' ' || commandLine[p] == '\t')) ++p;
  return std::string(commandLine.substr(p));
}

}  // namespace orv
