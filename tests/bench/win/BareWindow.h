// The few Win32 steps that the benchmarks' bare programs and bare windows share: a popup window of a
// class of its own (with the object it serves), a tray icon, the message loop. Nothing here does more
// than a plain program would.
#pragma once
#include <windows.h>
// After <windows.h>, which the shell header needs first.
#include <shellapi.h>

namespace orv::bench {

// A WS_POPUP window of its own class; `self` comes back from SelfOf in its procedure.
inline HWND MakeBareWindow(const char* name, WNDPROC proc, DWORD style, DWORD exStyle, int x, int y, int width,
                           int height, void* self = nullptr) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = name;
  if (!RegisterClassA(&windowClass)) return nullptr;
  return CreateWindowExA(exStyle, name, name, WS_POPUP | style, x, y, width, height, nullptr, nullptr,
                         windowClass.hInstance, self);
}

// The object given to MakeBareWindow, from WM_NCCREATE on (nullptr before).
template <typename T>
T* SelfOf(HWND hwnd, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
  }
  return reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

// A tray icon in its first record form (88 bytes), reporting to `hwnd` with the tools' callback message.
inline bool AddTrayIcon(NOTIFYICONDATAA& icon, HWND hwnd, HICON picture, const char* tip) {
  icon = NOTIFYICONDATAA{};
  icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
  icon.hWnd = hwnd;
  icon.uID = 1;
  icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  icon.uCallbackMessage = 0x601;
  icon.hIcon = picture;
  lstrcpynA(icon.szTip, tip, sizeof(icon.szTip));
  return Shell_NotifyIconA(NIM_ADD, &icon) != FALSE;
}

inline void RunMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace orv::bench
