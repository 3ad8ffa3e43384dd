// Starting a tool: CreateProcessA minimised with the focus, both handles closed at once, nothing waited for.
#include "launcher/win/WakelyWin32Platform.h"

#include <windows.h>

#include <string>

#include "frame/win/Handles.h"
#include "frame/win/Program.h"
#include "launcher/win/ProgramFile.h"

namespace orv {

std::string WakelyWin32Platform::CommandLineArgs() { return CommandLineArguments(); }
std::string WakelyWin32Platform::ProgramFolder() { return orv::ProgramFolder(); }
bool WakelyWin32Platform::ProgramFileExists(std::string_view path) { return orv::ProgramFileExists(path); }
void WakelyWin32Platform::DoEvents() { m_program.DoEvents(); }
void WakelyWin32Platform::EndProgram() { Program::EndProgram(); }

bool WakelyWin32Platform::StartProgram(std::string_view commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWMINIMIZED;
  PROCESS_INFORMATION process{};
  // CreateProcessA may write into its command-line buffer: hand it a copy.
  std::string line(commandLine);
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  UniqueKernelHandle thread(process.hThread);
  UniqueKernelHandle processHandle(process.hProcess);
  return true;
}

}  // namespace orv
