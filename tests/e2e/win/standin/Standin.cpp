// A stand-in tool for Wakely's end-to-end tests: writes one line saying how it was started (its own
// file, command line, nCmdShow, creation time) into "<its own path>.log", then ends.
#include <windows.h>

#include <cstdint>
#include <string>

namespace {

std::string ModuleFileName() {
  char buffer[MAX_PATH * 2] = {};
  const DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof(buffer));
  return std::string(buffer, n < sizeof(buffer) ? n : 0);
}

// The process's creation time in 100 ns units: the server stamps it as the
// parent's CreateProcess runs, so it orders the starts even when the children race.
uint64_t CreationTime() {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  return (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
  const std::string self = ModuleFileName();
  if (self.empty()) return 1;
  const std::string line = "file=" + self + "\tcmdline=" + GetCommandLineA() + "\tshow=" + std::to_string(showCommand) +
                           "\tcreated=" + std::to_string(CreationTime()) + "\r\n";
  // A file of its own per copy: stand-ins started at once never write into the same file.
  HANDLE file = CreateFileA((self + ".log").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}
