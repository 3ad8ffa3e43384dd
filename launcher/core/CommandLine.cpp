// The setup-word test and the tool command lines of the launcher.
#include "launcher/core/CommandLine.h"

#include <cctype>

namespace orv {

bool IsSetupCommandLine(std::string_view args) {
  const std::string_view tail = args.size() > 5 ? args.substr(args.size() - 5) : args;
  std::string lower;
  for (char c : tail) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "setup";
}

std::string ProgramPath(std::string_view folder, std::string_view fileName) {
  std::string path(folder);
  if (path.empty() || path.back() != '\\') path += '\\';
  path += fileName;
  return path;
}

std::string ToolCommandLine(std::string_view folder, std::string_view fileName) {
  return "\"" + ProgramPath(folder, fileName) + "\" /NoMsg";
}

}  // namespace orv
