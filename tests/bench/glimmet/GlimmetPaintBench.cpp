// Glimmet's real paint under Wine: a still tick and a 200 x 200 repaint at zoom 1 to 6, each as a ratio
// to one bare StretchBlt of the same size. Run on demand: wine GlimmetPaintBench.exe [iterations].
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "frame/win/Handles.h"
#include "magnifier/core/ViewPainter.h"
#include "magnifier/core/ViewPlan.h"
#include "magnifier/core/WatchState.h"

namespace orv {
namespace {

constexpr int kView = 200;

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename F>
double MicrosecondsPerCall(int iterations, F&& f) {
  f();  // warm up
  const double start = Now();
  for (int i = 0; i < iterations; ++i) f();
  GdiFlush();
  return (Now() - start) * 1e6 / iterations;
}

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

int Run(int iterations) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "GlimmetPaintBench";
  RegisterClassA(&wc);
  HWND view = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 20, 20,
                              kView, kView, nullptr, nullptr, wc.hInstance, nullptr);
  if (!view) return 1;
  const PointPx middle{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};

  std::printf("%d iterations, view %d x %d, microseconds per call\n", iterations, kView, kView);
  // A still pointer: the pointer read and the decision, no DC.
  {
    WatchState s = StateAt(2, middle);
    const double tick = MicrosecondsPerCall(iterations, [&] {
      POINT p;
      GetCursorPos(&p);
      TrackingStep(s, PointPx{s.lastPos.x, s.lastPos.y});
    });
    ScopedGetDc screen(nullptr);
    ScopedGetDc viewDc(view);
    const double bare = MicrosecondsPerCall(iterations, [&] {
      StretchBlt(viewDc.get(), 0, 0, kView, kView, screen.get(), s.srcOrigin.x, s.srcOrigin.y, s.srcW, s.srcH, SRCCOPY);
    });
    std::printf("still tick      %9.3f  ratio %.4f to StretchBlt at zoom 2 (%.3f)\n", tick, tick / bare, bare);
  }
  std::printf("zoom  bare StretchBlt   repaint  ratio   corner repaint  ratio\n");
  for (int zoom = 1; zoom <= 6; ++zoom) {
    const WatchState s = StateAt(zoom, middle);
    const WatchState corner =
        StateAt(zoom, PointPx{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
    double bare = 0;
    {
      ScopedGetDc screen(nullptr);
      ScopedGetDc viewDc(view);
      bare = MicrosecondsPerCall(iterations, [&] {
        StretchBlt(viewDc.get(), 0, 0, kView, kView, screen.get(), s.srcOrigin.x, s.srcOrigin.y, s.srcW, s.srcH,
                   SRCCOPY);
      });
    }
    const double repaint = MicrosecondsPerCall(iterations, [&] { PaintViewFromScreen(view, nullptr, PlanView(s)); });
    const double edge = MicrosecondsPerCall(iterations, [&] { PaintViewFromScreen(view, nullptr, PlanView(corner)); });
    std::printf("%4d  %15.3f  %8.3f  %5.2f  %14.3f  %5.2f\n", zoom, bare, repaint, repaint / bare, edge, edge / bare);
  }
  DestroyWindow(view);
  return 0;
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) { return orv::Run(argc > 1 ? std::atoi(argv[1]) : 300); }
