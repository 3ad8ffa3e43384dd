// Each request of Glimmet's core as the Win32 calls that carry it out.
#include "magnifier/win/GlimmetWin32Platform.h"

#include "frame/core/WindowRegion.h"
#include "frame/win/Win32Platform.h"
#include "magnifier/core/ViewPainter.h"

namespace orv {
namespace {

// SC_MOVE plus 2, the 16-bit value widened with its sign: the system's move by the mouse.
constexpr WPARAM kMoveByMouse = static_cast<WPARAM>(static_cast<int32_t>(static_cast<int16_t>(0xF012)));

// Runs once for each monitor, with the caller's vector passed through the LPARAM. Windows gives
// edges, so the size is their difference: left -1920 and right 0 become x -1920 and width 1920.
BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT rect, LPARAM list) {
  reinterpret_cast<std::vector<RectPx>*>(list)->push_back(
      {rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top});
  // FALSE would end the enumeration after this monitor.
  return TRUE;
}

}  // namespace

uint32_t GlimmetWin32Platform::IconHandle(GlimmetIcon icon) { return HandleValue(m_watch.IconFor(icon)); }

std::vector<RectPx> GlimmetWin32Platform::MonitorRects() {
  std::vector<RectPx> monitors;
  // The callbacks all run before this call returns, so handing over the address of a local vector
  // is sound. If the enumeration fails at once the list stays empty, which OnAnyMonitor takes as
  // being on the screen.
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

TwipsBox GlimmetWin32Platform::WatchWindowTwips() {
  return {m_watch.LeftTwips(), m_watch.TopTwips(), m_watch.WidthTwips(), m_watch.HeightTwips()};
}
void GlimmetWin32Platform::MoveWatchWindow(const TwipsBox& b) { m_watch.MoveTwips(b.left, b.top, b.width, b.height); }
void GlimmetWin32Platform::ShowWatchWindow() { m_watch.ShowModeless(); }
void GlimmetWin32Platform::HideWatchWindow() {
  m_watch.Hide();
  m_painter.ReleaseScreen();  // asleep, the program holds nothing of the screen
}
// The orv:: prefix is needed: inside the class the plain name finds this member, which takes no
// argument, and hides the free function.
void GlimmetWin32Platform::SetTopmost() { orv::SetTopmost(m_watch.Hwnd()); }
void GlimmetWin32Platform::SetRingColor() { m_watch.SetBackColor(SystemColor(COLOR_ACTIVEBORDER)); }
SizePx GlimmetWin32Platform::ClientSize() { return {m_watch.ClientWidth(), m_watch.ClientHeight()}; }
SizePx GlimmetWin32Platform::SizingFrame() { return {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)}; }
void GlimmetWin32Platform::PlacePicture(const RectPx& r) { m_watch.picScreen.MovePixels(r.x, r.y, r.width, r.height); }
void GlimmetWin32Platform::SetPictureRegion(const EllipseBox& box) { SetEllipticRegion(m_watch.picScreen.Hwnd(), box); }
void GlimmetWin32Platform::SetWindowRegion(const EllipseBox& box) { SetEllipticRegion(m_watch.Hwnd(), box); }

void GlimmetWin32Platform::PaintView(const ViewPlan& plan) {
  // The target is the inner picture window, not the watch window around it. Without a corner DC
  // the painter leaves out just the corner request.
  m_painter.Paint(m_watch.picScreen.Hwnd(), m_main.CornerDc(), plan);
}

void GlimmetWin32Platform::SetTimerEnabled(bool enabled) { m_watch.Timer1.SetEnabled(enabled); }

void GlimmetWin32Platform::ShowLocationScreen() { m_screen.ShowModeless(); }

void GlimmetWin32Platform::DragWatchWindow() {
  // The mouse button is down at this point and its capture would keep the mouse input from the
  // system's move loop, so it has to be released before the message is sent.
  ReleaseCapture();
  // SendMessageA returns only when the move loop has ended, so the caller waits here for the whole
  // drag.
  SendMessageA(m_watch.Hwnd(), WM_SYSCOMMAND, kMoveByMouse, 0);
}

}  // namespace orv
