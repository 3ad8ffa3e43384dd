// What every tray tool's tray window carries: settings, the tray record, the hook, help.
#pragma once
#include <windows.h>

#include <string>

#include "frame/core/HelpAccess.h"
#include "frame/core/TrayShell.h"
#include "frame/win/Menu.h"
#include "frame/win/MessageHook.h"
#include "frame/win/RegistrySettings.h"
#include "frame/win/Win32Platform.h"

namespace orv {

class TrayToolServices {
 public:
  explicit TrayToolServices(std::string programName) : platform(std::move(programName)) {}

  RegistrySettings settings;
  Win32TrayPlatform platform;
  TrayIcon trayIcon{platform};
  MessageHook Msghook1;
  Win32HelpPlatform helpPlatform;
  HelpAccess help{helpPlatform};

  // Points the hook at the tray window and switches on the tray callback and the tool's further messages.
  void HookTrayWindow(HWND trayWindow, std::initializer_list<uint16_t> furtherMessages);
  // Sets up help with the program's folder and its help file name.
  void InitHelp(HWND owner, const char* fileName = kHelpFileName);
  // Foreground, then the pop-up at the pointer with the main action in bold.
  static void OpenTrayMenu(HWND trayWindow, MenuModel& menu, const MenuItem& popup, const MenuItem* defaultItem);
};

// An icon resource at a given size (0 = the system's default size).
HICON LoadIconResource(int resourceId, int size = 0);
HCURSOR LoadCursorResource(int resourceId);
HBITMAP LoadBitmapResource(int resourceId);

}  // namespace orv
