// Scrivelle's real drawing under Wine, as ratios: the freeze (capture into the hidden surface, show,
// first paint) to one bare full-screen BitBlt, and one mouse move of a freehand stroke and of a
// rubber rectangle on a 3840 x 2160 surface to the same move on 1280 x 800 (near 1 is the goal: a move
// costs what its figure changes, not what the screen holds). Each row: min, median and max over the
// trials. Run on demand: wine ScrivelleDrawBench.exe [trials] [moves per trial].
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "drawboard/core/FigureMachine.h"
#include "drawboard/core/ScrivelleMenu.h"
#include "drawboard/win/SurfaceCanvas.h"
#include "frame/win/Form.h"
#include "frame/win/Handles.h"
#include "frame/win/ImageDrawing.h"
#include "frame/win/Program.h"
#include "tests/bench/win/BenchTiming.h"

namespace orv {
namespace {

double Now() { return bench::Seconds(); }

template <typename F>
double SecondsPerCall(int iterations, F&& f) {
  f();  // warm up
  GdiFlush();
  const double start = Now();
  for (int i = 0; i < iterations; ++i) f();
  GdiFlush();
  return (Now() - start) / iterations;
}

// A surface of its own size with a persistent image, shown (so its repaints really run), mostly off
// the screen when larger than it.
class BenchSurface : public Form {
 public:
  BenchSurface(int width, int height) : m_width(width), m_height(height) {}
  ImageDrawing drawing{*this};

 protected:
  WindowSpec Spec() override {
    WindowSpec spec = FullScreenSpec("OrvScrivelleBench");
    spec.width = m_width;
    spec.height = m_height;
    return spec;
  }
  void Form_Load() override {
    SetBackColor(0xFFFFFF);
    SetAutoRedraw(true);
  }

 private:
  int m_width, m_height;
};

// The figure machine on a real surface, pen red at width 4, as the program sets it up.
struct Board {
  BenchSurface surface;
  SurfaceCanvas canvas{surface.drawing};
  MenuModel menu;
  PenState pen{menu};
  FigureMachine figures{canvas, pen, [] {}};

  Board(int width, int height) : surface(width, height) {
    menu.Add(BuildScrivellePopup({[] {}, [](int) {}, [](int) {}, [] {}, [](int) {}}));
    pen.SetColor(9);
    pen.SetWidth(4);
    canvas.SetPenWidth(4);
    pen.SetSecondaryTool(SecondaryTool::Rectangle);
    surface.Load();
    surface.Show();
    UpdateWindow(surface.Hwnd());
  }
  void Move(int x, int y, int buttons) {
    figures.Form_MouseMove(buttons, 0, x, y);
    UpdateWindow(surface.Hwnd());  // the repaint of what the move changed
  }
};

// One freehand segment per move, a short zigzag near the top-left corner.
double FreehandMove(Board& board, int moves) {
  board.figures.Form_MouseDown(kLeftButton, 0, 100, 100);
  int i = 0;
  const double t = SecondsPerCall(moves, [&] {
    ++i;
    board.Move(100 + (i % 2) * 3, 100 + (i % 3), kLeftButton);
  });
  board.figures.Form_MouseUp(kLeftButton, 0, 100, 100);
  return t;
}

// A 200 x 150 rubber rectangle erased and drawn again per move.
double RubberMove(Board& board, int moves) {
  board.figures.Form_MouseDown(kRightButton, 0, 100, 100);
  int i = 0;
  const double t = SecondsPerCall(moves, [&] {
    ++i;
    board.Move(300 + (i % 2) * 2, 250 + (i % 2) * 2, kRightButton);
  });
  board.figures.Form_KeyDown(kKeyEscape, 0);
  return t;
}

void PrintRow(const char* name, const std::vector<double>& ratios) { bench::PrintRow(name, ratios); }

int Run(int trials, int moves) {
  Board small(1280, 800);
  Board large(3840, 2160);
  std::vector<double> freehand, rubber, freeze;
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  BenchSurface frozen(screenW, screenH);
  frozen.Load();
  MemoryCanvas target;
  {
    ScopedGetDc screen(nullptr);
    target.Create(screen.get(), screenW, screenH);
  }
  for (int trial = 0; trial < trials; ++trial) {
    freehand.push_back(FreehandMove(large, moves) / FreehandMove(small, moves));
    rubber.push_back(RubberMove(large, moves) / RubberMove(small, moves));
    const double shown = SecondsPerCall(3, [&] {
      frozen.Hide();
      frozen.CopyScreen({screenW, screenH});
      frozen.Show();
      UpdateWindow(frozen.Hwnd());
    });
    const double bare = SecondsPerCall(3, [&] {
      ScopedGetDc screen(nullptr);
      BitBlt(target.Dc(), 0, 0, screenW, screenH, screen.get(), 0, 0, SRCCOPY);
    });
    freeze.push_back(shown / bare);
    Program::Current().DoEvents();
  }
  frozen.Hide();
  std::printf("%d trials, %d moves each; screen %d x %d\n", trials, moves, screenW, screenH);
  PrintRow("freeze to shown / one full-screen BitBlt", freeze);
  PrintRow("freehand move 3840x2160 / 1280x800", freehand);
  PrintRow("rubber band move 3840x2160 / 1280x800", rubber);
  return 0;
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  orv::Program program;
  return orv::Run(argc > 1 ? std::max(1, std::atoi(argv[1])) : 7, argc > 2 ? std::max(1, std::atoi(argv[2])) : 200);
}
