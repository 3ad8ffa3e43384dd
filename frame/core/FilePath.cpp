// The folder + file join.
#include "frame/core/FilePath.h"

namespace orv {

// Trailing blanks are skipped only for the backslash test and stay in the path; an empty folder
// gives "\file".
std::string JoinPath(std::string_view folder, std::string_view fileName) {
  size_t end = folder.size();
  while (end > 0 && folder[end - 1] == ' ') --end;
  std::string path(folder);
  if (end == 0 || folder[end - 1] != '\\') path += '\\';
  path += fileName;
  return path;
}

}  // namespace orv
