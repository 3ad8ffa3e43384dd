// Shared tray-window services and resource loading.
#include "frame/win/TrayTool.h"

#include "frame/win/Program.h"
#include "frame/win/Window.h"

namespace orv {

// Connects a tray tool's window to the message hook, starts its help, opens its pop-up menu and
// loads icons, cursors and bitmaps from the program's own module. The hook gets its window first,
// then the tray callback and each further message is switched on singly.
void TrayToolServices::HookTrayWindow(HWND trayWindow, std::initializer_list<uint16_t> furtherMessages) {
  Msghook1.WatchedWindow(trayWindow);
  Msghook1.WatchedMessage(static_cast<uint16_t>(kTrayCallbackMessage), true);
  for (uint16_t message : furtherMessages) Msghook1.WatchedMessage(message, true);
}

void TrayToolServices::InitHelp(HWND owner, const char* fileName) {
  help.InitHelp(HandleValue(owner), ProgramFolder(), fileName);
}

void TrayToolServices::OpenTrayMenu(HWND trayWindow, MenuModel& menu, const MenuItem& popup,
                                    const MenuItem* defaultItem) {
  // A pop-up opened from a tray icon does not close on a click elsewhere unless its owner window
  // is in the foreground.
  SetForegroundWindow(trayWindow);
  menu.PopupMenu(trayWindow, popup, defaultItem);
}

HICON LoadIconResource(int resourceId, int size) {
  // Without LR_DEFAULTSIZE a size of 0 would mean the resource's own size, not the system's icon
  // size.
  return static_cast<HICON>(LoadImageA(Window::Instance(), MAKEINTRESOURCEA(resourceId), IMAGE_ICON, size, size,
                                       size == 0 ? LR_DEFAULTSIZE : 0));
}

HCURSOR LoadCursorResource(int resourceId) {
  return static_cast<HCURSOR>(LoadImageA(Window::Instance(), MAKEINTRESOURCEA(resourceId), IMAGE_CURSOR, 0, 0, 0));
}

HBITMAP LoadBitmapResource(int resourceId) {
  return static_cast<HBITMAP>(LoadImageA(Window::Instance(), MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0, 0));
}

}  // namespace orv
