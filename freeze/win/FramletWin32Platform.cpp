// Each request of Framlet's core as the Win32 calls that carry it out. Every view is drawn from the
// frozen image; the live screen is read only by the take.
#include "freeze/win/FramletWin32Platform.h"

#include "frame/win/Twips.h"
#include "frame/win/Win32Platform.h"
#include "freeze/core/FrozenView.h"

namespace orv {

uint32_t FramletWin32Platform::IconHandle(FramletIcon icon) { return HandleValue(m_zoom.IconFor(icon)); }

TwipsBox FramletWin32Platform::ZoomWindowTwips() {
  // One rectangle read for all four: every redraw asks.
  const RECT r = m_zoom.OuterRect();
  return {PixelsToTwipsX(r.left), PixelsToTwipsY(r.top), PixelsToTwipsX(r.right - r.left),
          PixelsToTwipsY(r.bottom - r.top)};
}
void FramletWin32Platform::MoveZoomWindow(const TwipsBox& b) { m_zoom.MoveTwips(b.left, b.top, b.width, b.height); }
void FramletWin32Platform::MoveZoomWindowTo(const TwipsPoint& p) { m_zoom.MoveTwips(p.x, p.y); }
void FramletWin32Platform::SetTopmost() { orv::SetTopmost(m_zoom.Hwnd()); }

void FramletWin32Platform::SetBadgeVisible(bool visible) {
  if (visible == m_zoom.picMagDest.Visible()) return;
  if (visible) {
    m_zoom.picMagDest.Show();
  } else {
    m_zoom.picMagDest.Hide();
  }
}

void FramletWin32Platform::DrawZoomWindow(const std::function<void(ZoomViewCanvas&)>& draw) {
  FrozenViewPass pass(m_zoom.Hwnd(), m_screen.ImageDc(), m_zoom.picMagDest.ImageDc(), m_zoom.picMagSrc.ImageDc());
  draw(pass);
}

void FramletWin32Platform::StopTipTimer() {
  m_zoom.Timer1.SetEnabled(false);
  m_zoom.Timer1.SetInterval(0);
}

void FramletWin32Platform::StartTipTimer(uint32_t intervalMs) {
  if (intervalMs == 0) {
    StopTipTimer();
    return;
  }
  // One SetTimer either way: on a running timer it replaces it, and the count starts again.
  m_zoom.Timer1.SetInterval(intervalMs);
  if (!m_zoom.Timer1.Enabled()) m_zoom.Timer1.SetEnabled(true);
}

}  // namespace orv
