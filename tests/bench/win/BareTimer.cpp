// The bare timer programs that the tools' running costs are held against: a tray icon whose left click
// starts (and the next one stops) the least a tool's timer must do.
//   BareTimer.exe watch        every 60 ms the pointer is read (a magnifier with a still pointer)
//   BareTimer.exe play FILE    FILE plays looped; every 250 ms the icon changes and a play request with
//                              SND_NOSTOP asks whether a sound still plays (a wave player's watch)
#include <windows.h>
// After <windows.h>, which these headers need first.
#include <mmsystem.h>
#include <shellapi.h>

#include <string>

namespace {

constexpr UINT kTrayCallback = 0x601;
constexpr UINT_PTR kTimerId = 1;

struct State {
  bool play = false;
  std::string file, probe;  // the sound, and the silent file that the watch's request plays
  bool running = false, flag = false;
  NOTIFYICONDATAA icon{};
  HICON frames[2] = {};
};
State g_state;

void Tick(HWND) {
  if (!g_state.play) {
    POINT p;
    GetCursorPos(&p);
    return;
  }
  g_state.flag = !g_state.flag;
  g_state.icon.hIcon = g_state.frames[g_state.flag ? 0 : 1];
  g_state.icon.uFlags = NIF_ICON;
  Shell_NotifyIconA(NIM_MODIFY, &g_state.icon);
  sndPlaySoundA(g_state.probe.c_str(), SND_ASYNC | SND_NODEFAULT | SND_NOSTOP);
}

void Toggle(HWND hwnd) {
  g_state.running = !g_state.running;
  if (!g_state.running) {
    KillTimer(hwnd, kTimerId);
    if (g_state.play) sndPlaySoundA(nullptr, SND_ASYNC);
    return;
  }
  if (g_state.play) sndPlaySoundA(g_state.file.c_str(), SND_ASYNC | SND_NODEFAULT | SND_LOOP);
  SetTimer(hwnd, kTimerId, g_state.play ? 250 : 60, nullptr);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kTrayCallback && lParam == WM_LBUTTONUP) {
    Toggle(hwnd);
    return 0;
  }
  if (message == WM_TIMER && wParam == kTimerId) {
    Tick(hwnd);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  const std::string args = commandLine;
  if (args.rfind("play ", 0) == 0) {
    g_state.play = true;
    g_state.file = args.substr(5);
    char folder[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
    g_state.probe = std::string(folder, length) + "\\SILENCE.WAV";
  } else if (args != "watch") {
    return 2;
  }
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "BareTimer";
  if (!RegisterClassA(&windowClass)) return 1;
  HWND hwnd = CreateWindowExA(0, windowClass.lpszClassName, "BareTimer", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              instance, nullptr);
  if (!hwnd) return 1;
  g_state.frames[0] = LoadIconA(nullptr, IDI_APPLICATION);
  g_state.frames[1] = LoadIconA(nullptr, IDI_INFORMATION);
  NOTIFYICONDATAA& icon = g_state.icon;
  icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
  icon.hWnd = hwnd;
  icon.uID = 1;
  icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  icon.uCallbackMessage = kTrayCallback;
  icon.hIcon = g_state.frames[0];
  lstrcpynA(icon.szTip, "BareTimer", sizeof(icon.szTip));
  if (!Shell_NotifyIconA(NIM_ADD, &icon)) return 1;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  Shell_NotifyIconA(NIM_DELETE, &icon);
  return 0;
}
