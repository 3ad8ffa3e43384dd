// The bare timer programs that the tools' running costs are held against: a tray icon whose left click
// starts (and the next one stops) the least a tool's timer must do.
//   BareTimer.exe watch        every 60 ms the pointer is read (a magnifier with a still pointer)
//   BareTimer.exe play FILE    FILE plays looped; every 250 ms the icon changes and a play request with
//                              SND_NOSTOP asks whether a sound still plays (a wave player's watch)
#include <windows.h>
// After <windows.h>, which it needs first.
#include <mmsystem.h>

#include <string>

#include "tests/bench/win/BareWindow.h"

namespace {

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
  if (message == 0x601 && lParam == WM_LBUTTONUP) {  // the tray icon's left click
    Toggle(hwnd);
    return 0;
  }
  if (message == WM_TIMER && wParam == kTimerId) {
    Tick(hwnd);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);  // no close of its own: the session's end takes it
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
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
  using namespace orv::bench;
  HWND hwnd = MakeBareWindow("BareTimer", WindowProc, 0, 0, 0, 0, 0, 0);
  g_state.frames[0] = LoadIconA(nullptr, IDI_APPLICATION);
  g_state.frames[1] = LoadIconA(nullptr, IDI_INFORMATION);
  if (!hwnd || !AddTrayIcon(g_state.icon, hwnd, g_state.frames[0], "BareTimer")) return 1;
  RunMessageLoop();
  return 0;
}
