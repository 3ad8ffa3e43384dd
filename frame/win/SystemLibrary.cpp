// Loading a DLL of the system folder by its full path.
#include "frame/win/SystemLibrary.h"

#include <string>

namespace orv {

SystemLibrary::SystemLibrary(const char* name) {
  char folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const std::string path = std::string(folder, length) + "\\" + name;
  m_module = LoadLibraryA(path.c_str());
}

SystemLibrary::~SystemLibrary() {
  if (m_module) FreeLibrary(m_module);
}

}  // namespace orv
