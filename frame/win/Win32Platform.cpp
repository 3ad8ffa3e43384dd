// Shell_NotifyIcon, SHAppBarMessage, the copy mutex, message boxes and WinHelpA.
#include "frame/win/Win32Platform.h"

#include <shellapi.h>

#include <cstring>

#include "frame/win/Program.h"

namespace orv {

static_assert(sizeof(void*) == 4, "the tray and taskbar records are the 32-bit forms");
static_assert(NOTIFYICONDATAA_V1_SIZE == sizeof(TrayIconData), "NOTIFYICONDATAA first form");
static_assert(sizeof(APPBARDATA) == sizeof(AppBarData), "APPBARDATA");

uint32_t Win32TrayPlatform::AppBarGetTaskbarPos(AppBarData& data) {
  APPBARDATA abd;
  std::memcpy(&abd, static_cast<const void*>(&data), sizeof(abd));
  const UINT_PTR result = SHAppBarMessage(ABM_GETTASKBARPOS, &abd);
  std::memcpy(static_cast<void*>(&data), &abd, sizeof(abd));
  return static_cast<uint32_t>(result);
}

bool Win32TrayPlatform::OtherCopyRunning() {
  if (!m_asked) {
    m_asked = true;
    // Local\ keeps copies of other signed-in users apart.
    const std::string name = "Local\\Orvanta." + m_programName + ".SingleCopy";
    m_copyMutex.reset(CreateMutexA(nullptr, FALSE, name.c_str()));
    m_otherCopy = GetLastError() == ERROR_ALREADY_EXISTS;
  }
  return m_otherCopy;
}

std::string Win32TrayPlatform::CommandLineArgs() { return CommandLineArguments(); }

void Win32TrayPlatform::ShowMessage(uint32_t iconFlag, std::string_view title, std::string_view text) {
  const std::string t(title), m(text);
  MessageBoxA(nullptr, m.c_str(), t.c_str(), MB_OK | iconFlag | MB_SETFOREGROUND);
}

void Win32TrayPlatform::NotifyIcon(uint32_t message, const TrayIconData& data) {
  NOTIFYICONDATAA nid{};
  std::memcpy(&nid, static_cast<const void*>(&data), sizeof(data));
  Shell_NotifyIconA(message, &nid);
}

void Win32TrayPlatform::EndProgram() { Program::EndProgram(); }

void Win32HelpPlatform::CallWinHelp(const HelpRequest& request) {
  ULONG_PTR data = 0;
  switch (request.kind) {
    case HelpRequest::Data::Number:
      data = request.number;
      break;
    case HelpRequest::Data::Text:
      data = reinterpret_cast<ULONG_PTR>(request.text.c_str());
      break;
    case HelpRequest::Data::WindowInfo:
      data = reinterpret_cast<ULONG_PTR>(request.windowInfo);
      break;
  }
  WinHelpA(HandleFrom<HWND>(request.owner), request.file.c_str(), request.command, data);
}

void SetTopmost(HWND window) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace orv
