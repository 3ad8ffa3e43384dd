// Framlet's hot paths under Wine, on the real windows and core, as ratios to the bare GDI call of the same
// size: the take (tray click to the frozen window shown) to one full-screen BitBlt, and one zoom redraw at
// zoom 1 to 6 to one BitBlt or StretchBlt from the frozen image of the same sizes. No tray icon, no
// settings written. Run on demand: wine FramletBench.exe [iterations]; one row per measure:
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
#include "tests/bench/win/BenchTiming.h"
#include "tests/unit/support/MemorySettings.h"

namespace orv {
namespace {

double Now() { return bench::Seconds(); }

template <typename F>
double Seconds(F&& f) {
  const double start = Now();
  f();
  GdiFlush();
  return Now() - start;
}

// The real platform without the tray, the copy check and the end: a benchmark leaves no trace.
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

void PrintRow(const char* name, const std::vector<double>& ratios, const std::vector<double>& real,
              const std::vector<double>& bare) {
  bench::PrintRow(name, ratios);
  std::printf("# %s: median %.1f us, bare %.1f us\n", name, bench::Median(real) * 1e6, bench::Median(bare) * 1e6);
}

class Bench : public Program {
 public:
  int Main(int iterations) {
    m_zoom.Attach(m_core);
    m_main.Attach(m_core);
    m_screen.Attach(m_core);
    m_platform.Connect(m_core);
    m_zoom.Load();
    m_main.Load();
    m_screen.Load();
    DoEvents();

    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    std::vector<double> take, takeReal, takeBare;
    {
      ScopedGetDc screen(nullptr);
      MemoryCanvas bare;
      bare.Create(screen.get(), w, h);
      for (int i = 0; i < iterations; ++i) {
        const double blt = Seconds([&] { BitBlt(bare.Dc(), 0, 0, w, h, screen.get(), 0, 0, SRCCOPY); });
        const double shown = Seconds([&] { m_core.TrayIconClick(); });  // Idle -> Armed, shown and painted
        m_core.TrayIconClick();                                         // cancelled again
        DoEvents();
        take.push_back(shown / blt);
        takeReal.push_back(shown);
        takeBare.push_back(blt);
      }
    }
    std::printf("%d iterations, screen %d x %d, zoom window %d x %d\n", iterations, w, h, m_zoom.ClientWidth(),
                m_zoom.ClientHeight());
    PrintRow("take_vs_fullscreen_bitblt", take, takeReal, takeBare);

    m_core.TrayIconClick();
    m_screen.Hide();  // the pick happens on the frozen window; here it is called directly
    m_core.frmScreen_MouseUp(w / 2 * 15, h / 2 * 15);
    DoEvents();
    for (int i = 0; i < 6; ++i) m_core.Form_KeyDown(109, 0);  // zoom 1
    for (int zoom = 1; zoom <= 6; ++zoom) {
      if (zoom > 1) m_core.Form_KeyDown(107, 0);
      DoEvents();
      const int cw = m_zoom.ClientWidth(), ch = m_zoom.ClientHeight();
      std::vector<double> redraw, redrawReal, redrawBare;
      for (int i = 0; i < iterations; ++i) {
        const double bare = Seconds([&] {
          ScopedGetDc view(m_zoom.Hwnd());
          if (zoom == 1) {
            BitBlt(view.get(), 0, 0, cw, ch, m_screen.ImageDc(), w / 2, h / 2, SRCCOPY);
          } else {
            StretchBlt(view.get(), 0, 0, cw, ch, m_screen.ImageDc(), w / 2, h / 2, cw / zoom, ch / zoom, SRCCOPY);
          }
        });
        const double real = Seconds([&] { m_core.Timer1_Timer(); });  // one redraw, nothing else
        redraw.push_back(real / bare);
        redrawReal.push_back(real);
        redrawBare.push_back(bare);
      }
      char name[32];
      std::snprintf(name, sizeof(name), "redraw_zoom%d_vs_bare", zoom);
      PrintRow(name, redraw, redrawReal, redrawBare);
    }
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
  const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const int result = bench.Main(iterations);
  std::fflush(stdout);
  // No unload handlers: nothing to save, and the windows go with the process.
  ExitProcess(static_cast<UINT>(result));
}
