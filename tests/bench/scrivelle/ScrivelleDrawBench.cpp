// Scrivelle's mouse moves under Wine on a full-screen surface of the session's screen (scripts/bench runs
// it at 1280 x 800 and at 3840 x 2160): one move of a freehand stroke and one of a 200 x 150 rubber
// rectangle, each sent to the surface as its WM_MOUSEMOVE, drawn by the figure machine into the
// persistent image and repainted, against the same figure drawn with bare GDI calls (one pen kept
// selected) into a bitmap of the screen's size and the same box repainted from it. Each side's window is
// alone on the screen while it is timed; the runs alternate. The freeze is timed from outside
// (TakeBench). Run on demand: wine ScrivelleDrawBench.exe [runs [moves]].
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "drawboard/core/FigureMachine.h"
#include "drawboard/core/ScrivelleMenu.h"
#include "drawboard/win/SurfaceCanvas.h"
#include "frame/win/Form.h"
#include "frame/win/ImageDrawing.h"
#include "frame/win/Program.h"
#include "tests/bench/win/BareWindow.h"
#include "tests/bench/win/BenchTiming.h"

namespace orv {
namespace {

constexpr int kPenWidth = 4;
constexpr COLORREF kRed = 0x0000FF;

// The surface as Scrivelle's is: full screen, white, a persistent image, its mouse events to the figures.
class BenchSurface : public Form {
 public:
  ImageDrawing drawing{*this};
  FigureMachine* figures = nullptr;

 protected:
  WindowSpec Spec() override { return FullScreenSpec("OrvScrivelleBench"); }
  void Form_Load() override {
    SetBackColor(0xFFFFFF);
    SetAutoRedraw(true);
  }
  void Form_MouseDown(int b, int s, int x, int y) override { figures->Form_MouseDown(b, s, x, y); }
  void Form_MouseMove(int b, int s, int x, int y) override { figures->Form_MouseMove(b, s, x, y); }
  void Form_MouseUp(int b, int s, int x, int y) override { figures->Form_MouseUp(b, s, x, y); }
  void Form_KeyDown(int keyCode, int shift) override { figures->Form_KeyDown(keyCode, shift); }
};

// The figure machine on the real surface, pen red at width 4, as the program sets it up.
struct Board {
  BenchSurface surface;
  SurfaceCanvas canvas{surface.drawing};
  MenuModel menu;
  PenState pen{menu};
  FigureMachine figures{canvas, pen, [] {}};

  Board() {
    menu.Add(BuildScrivellePopup({[] {}, [](int) {}, [](int) {}, [] {}, [](int) {}}));
    pen.SetColor(9);
    pen.SetWidth(kPenWidth);
    canvas.SetPenWidth(kPenWidth);
    pen.SetSecondaryTool(SecondaryTool::Rectangle);
    surface.figures = &figures;
    surface.Load();
  }
};

// The bare side: a full-screen window painted from a bitmap, a freehand segment or an XOR rubber box
// drawn into the bitmap on each move and the box it covers repainted.
class BareBoard {
 public:
  BareBoard() {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    m_window = bench::MakeBareWindow("BareScrivelleBench", Proc, 0, WS_EX_TOOLWINDOW, 0, 0, w, h, this);
    HDC screen = GetDC(nullptr);
    m_image = CreateCompatibleDC(screen);
    m_bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    SelectObject(m_image, m_bitmap);
    PatBlt(m_image, 0, 0, w, h, WHITENESS);
    SelectObject(m_image, CreatePen(PS_SOLID, kPenWidth, kRed));
    SelectObject(m_image, GetStockObject(NULL_BRUSH));
  }
  HWND Hwnd() const { return m_window; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = bench::SelfOf<BareBoard>(hwnd, message, lParam);
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        const RECT& r = paint.rcPaint;
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, self->m_image, r.left, r.top, SRCCOPY);
        EndPaint(hwnd, &paint);
        return 0;
      }
      case WM_LBUTTONDOWN:
        self->m_last = at;
        return 0;
      case WM_RBUTTONDOWN:
        self->m_anchor = self->m_last = at;
        self->Box(at);
        return 0;
      case WM_MOUSEMOVE:
        if (wParam & MK_LBUTTON) {
          self->Line(at);
        } else if (wParam & MK_RBUTTON) {
          self->Box(self->m_last);  // erase
          self->Box(at);
          self->m_last = at;
        }
        return 0;
      case WM_RBUTTONUP:
        self->Box(self->m_last);
        return 0;
      default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
  }
  void Line(POINT to) {
    SetROP2(m_image, R2_COPYPEN);
    MoveToEx(m_image, m_last.x, m_last.y, nullptr);
    LineTo(m_image, to.x, to.y);
    Invalidate(m_last, to);
    m_last = to;
  }
  void Box(POINT corner) {
    SetROP2(m_image, R2_XORPEN);
    Rectangle(m_image, std::min(m_anchor.x, corner.x), std::min(m_anchor.y, corner.y),
              std::max(m_anchor.x, corner.x) + 1, std::max(m_anchor.y, corner.y) + 1);
    Invalidate(m_anchor, corner);
  }
  void Invalidate(POINT p, POINT q) {
    const RECT r{std::min(p.x, q.x) - kPenWidth, std::min(p.y, q.y) - kPenWidth, std::max(p.x, q.x) + kPenWidth + 1,
                 std::max(p.y, q.y) + kPenWidth + 1};
    InvalidateRect(m_window, &r, FALSE);
  }

  HWND m_window = nullptr;
  HDC m_image = nullptr;
  HBITMAP m_bitmap = nullptr;
  POINT m_last{}, m_anchor{};
};

// Only this window on the screen, painted, and the X server done with it, before its side's batch.
void Alone(HWND shown, HWND hidden) {
  ShowWindow(hidden, SW_HIDE);
  SetWindowPos(shown, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  UpdateWindow(shown);
  Program::Current().DoEvents();
  bench::SettleScreen();
}

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

void Send(HWND window, UINT message, WPARAM keys, int x, int y) {
  SendMessageA(window, message, keys, At(x, y));
  UpdateWindow(window);  // the repaint of what the move changed
}

// A figure timed move by move on both sides: each batch one figure, begun with its window alone on the
// screen and ended before the next batch.
struct Figure {
  UINT down;                            // the button that begins it
  WPARAM keys;                          // the button held while it moves
  POINT from;                           // where it begins
  std::function<POINT(int)> at;         // where move i goes
  std::function<void(HWND, bool)> end;  // ends it on the surface (true) or the bare window
};

bench::Comparison TimeFigure(HWND real, HWND plain, int runs, int moves, const Figure& figure) {
  int i = 0, down = 0;  // down: 1 the surface's figure, 2 the bare one's
  const auto end = [&] {
    if (down) figure.end(down == 1 ? real : plain, down == 1);
    down = 0;
  };
  const auto begin = [&](bool subject) {
    end();
    Alone(subject ? real : plain, subject ? plain : real);
    Send(subject ? real : plain, figure.down, figure.keys, figure.from.x, figure.from.y);
    down = subject ? 1 : 2;
  };
  const auto step = [&](HWND window) {
    const POINT p = figure.at(++i);
    Send(window, WM_MOUSEMOVE, figure.keys, p.x, p.y);
  };
  const bench::Comparison result = bench::AlternatingRatios(
      runs, moves, [&] { step(real); }, [&] { step(plain); }, begin);
  end();
  return result;
}

int Run(int runs, int moves) {
  Board board;
  BareBoard bare;
  const HWND real = board.surface.Hwnd(), plain = bare.Hwnd();
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  std::printf("# %d runs of %d moves, screen %d x %d\n", runs, moves, w, h);
  const std::string size = " at " + std::to_string(w) + "x" + std::to_string(h);

  // Freehand: a short zigzag near the top-left corner, ended by the button's release.
  const Figure stroke{WM_LBUTTONDOWN,
                      MK_LBUTTON,
                      {100, 100},
                      [](int i) {
                        return POINT{100 + (i % 2) * 3, 100 + (i % 3)};
                      },
                      [](HWND window, bool) { Send(window, WM_LBUTTONUP, 0, 100, 100); }};
  bench::PrintRow(("Scrivelle freehand move" + size + " vs bare GDI").c_str(),
                  TimeFigure(real, plain, runs, moves, stroke));

  // A 200 x 150 rubber rectangle, erased and drawn again on each move; Esc ends the surface's, the
  // button's release the bare one's.
  const Figure rubber{WM_RBUTTONDOWN,
                      MK_RBUTTON,
                      {100, 100},
                      [](int i) {
                        return POINT{300 + (i % 2) * 2, 250 + (i % 2) * 2};
                      },
                      [](HWND window, bool surface) {
                        if (surface) {
                          SendMessageA(window, WM_KEYDOWN, VK_ESCAPE, 1);
                          UpdateWindow(window);
                        } else {
                          Send(window, WM_RBUTTONUP, 0, 300, 250);
                        }
                      }};
  bench::PrintRow(("Scrivelle rubber band move" + size + " vs bare GDI").c_str(),
                  TimeFigure(real, plain, runs, moves, rubber));
  return 0;
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  orv::Program program;
  return orv::Run(argc > 1 ? std::max(1, std::atoi(argv[1])) : 15, argc > 2 ? std::max(1, std::atoi(argv[2])) : 200);
}
