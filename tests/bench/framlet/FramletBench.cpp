// Framlet's zoom key under Wine, on the real windows and core: keypad plus and minus in turn (zoom 3 to 4
// and back, each a redraw with the badge), each posted to the zoom window as its WM_KEYDOWN and taken
// from the queue and dispatched, as a user's key is; against a bare window of the same style and size
// beside it, whose WM_KEYDOWN, delivered the same way, does one StretchBlt of the same source and size
// from a copy of the screen. Taking the next message also puts the last one's pixels on the screen,
// for both. Alternating runs. No tray icon, no settings written (the defaults: zoom 3, badge shown for
// 2.88 s). The take is timed from outside (TakeBench). Run on demand: wine FramletBench.exe [runs [keys]];
// ROW <name> | <min> | <median> | <max>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "frame/win/Handles.h"
#include "frame/win/Program.h"
#include "freeze/core/Framlet.h"
#include "freeze/win/FramletWin32Platform.h"
#include "tests/bench/win/BareWindow.h"
#include "tests/bench/win/BenchTiming.h"
#include "tests/unit/support/MemorySettings.h"

namespace orv {
namespace {

class BenchPlatform : public FramletWin32Platform {
 public:
  using FramletWin32Platform::FramletWin32Platform;
  CopyState OtherCopyRunning() override { return CopyState::NoOtherCopy; }
  uint32_t AppBarMessage(uint32_t, AppBarData&) override { return 1; }
  void NotifyIcon(uint32_t, const TrayIconData&) override {}
  void EndProgram() override {
    std::printf("the program would end here\n");
    std::exit(1);
  }
};

class NoHelp : public HelpPlatform {
 public:
  void CallWinHelp(const HelpRequest&) override {}
};

// The bare side: its WM_KEYDOWN stretches the source's centre into its client area, zoom z and z + 1 in
// turn.
class BareView {
 public:
  BareView(HDC source, int sourceWidth, int sourceHeight, int zoom, const RECT& outer)
      : m_source(source), m_x(sourceWidth / 2), m_y(sourceHeight / 2), m_zoom(zoom) {
    m_window = bench::MakeBareWindow("BareFramletBench", Proc, WS_THICKFRAME | WS_BORDER | WS_VISIBLE,
                                     WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 0, 0, outer.right - outer.left,
                                     outer.bottom - outer.top, this);
  }
  HWND Hwnd() const { return m_window; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = bench::SelfOf<BareView>(hwnd, message, lParam);
    if (message == WM_KEYDOWN) {
      self->Stretch();
      return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  void Stretch() {
    RECT client;
    GetClientRect(m_window, &client);
    const int z = m_in ? m_zoom + 1 : m_zoom;
    m_in = !m_in;
    ScopedGetDc dc(m_window);
    StretchBlt(dc.get(), 0, 0, client.right, client.bottom, m_source, m_x, m_y, client.right / z, client.bottom / z,
               SRCCOPY);
  }

  HWND m_window = nullptr;
  HDC m_source;
  int m_x, m_y, m_zoom;
  bool m_in = true;
};

// A key as the message loop hands it over: posted, taken from the queue, dispatched.
void Key(HWND window, WPARAM key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  MSG message;
  if (PeekMessageA(&message, window, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) DispatchMessageA(&message);
}

class Bench : public Program {
 public:
  int Main(int runs, int keys) {
    m_zoom.Attach(m_core);
    m_main.Attach(m_core);
    m_screen.Attach(m_core);
    m_platform.Connect(m_core);
    m_zoom.Load();
    m_main.Load();
    m_screen.Load();
    DoEvents();

    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    m_core.TrayIconClick();
    m_screen.Hide();  // the pick happens on the frozen window; here it is called directly
    m_core.frmScreen_MouseUp(w / 2 * 15, h / 2 * 15);
    DoEvents();
    const int zoom = m_core.Flags().Get(kZoom);
    if (zoom < 1 || zoom > 5) return 1;

    MemoryCanvas source;  // the same pixels as the frozen image, in a bitmap of the bare side's own
    {
      ScopedGetDc screen(nullptr);
      if (!source.Create(screen.get(), w, h)) return 1;
      BitBlt(source.Dc(), 0, 0, w, h, screen.get(), 0, 0, SRCCOPY);
    }
    const HWND view = m_zoom.Hwnd();
    BareView bareView(source.Dc(), w, h, zoom, m_zoom.OuterRect());
    DoEvents();
    const int cw = m_zoom.ClientWidth(), ch = m_zoom.ClientHeight();
    bool in = true;
    const auto key = [&] {
      Key(view, in ? VK_ADD : VK_SUBTRACT);
      in = !in;
    };
    const auto bare = [&] { Key(bareView.Hwnd(), VK_ADD); };
    std::printf("# %d runs of %d keys, screen %d x %d, zoom window client %d x %d, zoom %d and %d\n", runs, keys, w, h,
                cw, ch, zoom, zoom + 1);
    bench::PrintRow("Framlet zoom key with the badge vs StretchBlt", bench::AlternatingRatios(runs, keys, key, bare));
    if (m_core.Flags().Get(kZoom) != zoom) return 1;  // an even number of keys a batch: back where it began
    return 0;
  }

 private:
  frmFramlet m_zoom;
  frmMain m_main;
  frmScreen m_screen;
  BenchPlatform m_platform{m_zoom, m_main, m_screen};
  MemorySettings m_settings;
  NoHelp m_help;
  Framlet m_core{m_platform, m_settings, m_help};
};

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  orv::Bench bench;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int keys = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
  const int result = bench.Main(runs, keys + keys % 2);
  std::fflush(stdout);
  // No unload handlers: nothing to save, and the windows go with the process.
  ExitProcess(static_cast<UINT>(result));
}
