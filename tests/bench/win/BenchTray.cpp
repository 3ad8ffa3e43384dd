// The smallest tray program: a hidden window and one stock tray icon, until it is closed. The
// baseline of the launch benchmark.
#include <windows.h>

#include "tests/bench/win/BareWindow.h"

namespace {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace orv::bench;
  HWND hwnd = MakeBareWindow("BenchTray", WindowProc, 0, 0, 0, 0, 0, 0);
  NOTIFYICONDATAA icon;
  if (!hwnd || !AddTrayIcon(icon, hwnd, LoadIconA(nullptr, IDI_APPLICATION), "BenchTray")) return 1;
  RunMessageLoop();
  Shell_NotifyIconA(NIM_DELETE, &icon);
  return 0;
}
