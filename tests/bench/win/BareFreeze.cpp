// The bare freeze that the tools' takes are held against: a hidden window that, on the tray callback's
// left button up, copies the screen into a bitmap made once at start, shows a full-screen window and
// paints it from that bitmap before it returns; the next one hides the window again. No tray icon, no
// settings: only the calls a freeze cannot do without.
#include <windows.h>

#include "tests/bench/win/BareWindow.h"

namespace {

struct Frozen {
  int width = 0, height = 0;
  HDC image = nullptr;
  HWND window = nullptr;
};
Frozen g_frozen;

LRESULT CALLBACK FrozenProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    const RECT& r = paint.rcPaint;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, g_frozen.image, r.left, r.top, SRCCOPY);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Toggle() {
  if (IsWindowVisible(g_frozen.window)) {
    ShowWindow(g_frozen.window, SW_HIDE);
    return;
  }
  HDC screen = GetDC(nullptr);
  BitBlt(g_frozen.image, 0, 0, g_frozen.width, g_frozen.height, screen, 0, 0, SRCCOPY);
  ReleaseDC(nullptr, screen);
  SetWindowPos(g_frozen.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  UpdateWindow(g_frozen.window);
}

LRESULT CALLBACK TrayProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == 0x601 && lParam == WM_LBUTTONUP) {  // the tray icon's left click
    Toggle();
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);  // no close of its own: the session's end takes it
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace orv::bench;
  g_frozen.width = GetSystemMetrics(SM_CXSCREEN);
  g_frozen.height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  g_frozen.image = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, g_frozen.width, g_frozen.height);
  ReleaseDC(nullptr, screen);
  if (!g_frozen.image || !bitmap) return 1;
  SelectObject(g_frozen.image, bitmap);
  g_frozen.window =
      MakeBareWindow("BareFreezeScreen", FrozenProc, 0, WS_EX_TOOLWINDOW, 0, 0, g_frozen.width, g_frozen.height);
  HWND tray = MakeBareWindow("BareFreeze", TrayProc, 0, WS_EX_TOOLWINDOW, 0, 0, 0, 0);
  if (!g_frozen.window || !tray) return 1;
  RunMessageLoop();
  return 0;
}
