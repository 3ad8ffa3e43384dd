// Glimmet's repaint under Wine as a ratio to the bare platform call of the same size in alternating runs:
// a 200 x 200 repaint at zoom 1 to 6 (ViewPainter, which keeps a display DC between paints) to one
// StretchBlt from a kept display DC, both sides taking and releasing the view's DC for each paint. A still
// tick is held against a bare timer from outside (cpu.py): beside a microsecond pointer read, the
// decision's few nanoseconds could never show here.
//   wine GlimmetPaintBench.exe [RUNS [ITERATIONS]]   (ROW lines, for scripts/bench)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "magnifier/core/ViewPainter.h"
#include "magnifier/core/ViewPlan.h"
#include "magnifier/core/WatchState.h"
#include "tests/bench/win/BenchTiming.h"

namespace orv {
namespace {

constexpr int kView = 200;

WatchState StateAt(int zoom, PointPx pointer) {
  WatchState s;
  s.screenWPx = GetSystemMetrics(SM_CXSCREEN);
  s.screenHPx = GetSystemMetrics(SM_CYSCREEN);
  s.picture = {kView, kView};
  s.zoom = static_cast<int16_t>(zoom);
  ComputeSourceSize(s);
  s.curPos = s.lastPos = pointer;
  CenterOnCursor(s);
  return s;
}

int Run(int runs, int iterations) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "GlimmetPaintBench";
  RegisterClassA(&wc);
  HWND view = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 20, 20,
                              kView, kView, nullptr, nullptr, wc.hInstance, nullptr);
  if (!view) return 1;
  const PointPx middle{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
  SetCursorPos(middle.x, middle.y);
  std::printf("# %d runs of %d calls each, view %d x %d\n", runs, iterations, kView, kView);

  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  if (!display) return 1;
  ViewPainter painter;
  for (int zoom = 1; zoom <= 6; ++zoom) {
    const WatchState s = StateAt(zoom, middle);
    const ViewPlan plan = PlanView(s);
    const auto repaint = [&] { painter.Paint(view, nullptr, plan); };
    const auto bare = [&] {
      HDC viewDc = GetDC(view);
      StretchBlt(viewDc, 0, 0, kView, kView, display, s.srcOrigin.x, s.srcOrigin.y, s.srcW, s.srcH, SRCCOPY);
      ReleaseDC(view, viewDc);
    };
    const std::string name = "Glimmet repaint 200 x 200 at zoom " + std::to_string(zoom) + " vs StretchBlt";
    bench::PrintRow(name.c_str(), bench::AlternatingRatios(runs, iterations, repaint, bare));
  }
  painter.ReleaseScreen();
  DeleteDC(display);
  DestroyWindow(view);
  return 0;
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
  const int iterations = argc > 2 ? std::atoi(argv[2]) : 150;
  return orv::Run(runs > 0 ? runs : 9, iterations > 0 ? iterations : 150);
}
