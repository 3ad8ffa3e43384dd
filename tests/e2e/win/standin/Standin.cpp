// A stand-in tool for Wakely's end-to-end tests: appends one line saying how it was started
// (its own file, command line, nCmdShow, creation time) to the file named by ORV_STANDIN_LOG, then ends.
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
  char logPath[MAX_PATH * 2] = {};
  const DWORD n = GetEnvironmentVariableA("ORV_STANDIN_LOG", logPath, sizeof(logPath));
  if (n == 0 || n >= sizeof(logPath)) return 1;
  const std::string line = "file=" + ModuleFileName() + "\tcmdline=" + GetCommandLineA() +
                           "\tshow=" + std::to_string(showCommand) + "\tcreated=" + std::to_string(CreationTime()) +
                           "\r\n";
  // Appending writes land whole even when several stand-ins write at once.
  HANDLE file = CreateFileA(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}
