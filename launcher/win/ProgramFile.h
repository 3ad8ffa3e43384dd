// Whether a program file exists: a file, not a folder, at the path.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace orv {

inline bool ProgramFileExists(std::string_view path) {
  const std::string p(path);
  const DWORD attributes = GetFileAttributesA(p.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace orv
