// The zoom window's messages, each handed to the core in one line.
#include "freeze/win/frmFramlet.h"

#include "frame/win/Resources.h"
#include "freeze/res/FramletIds.h"

namespace orv {

WindowSpec frmFramlet::Spec() {
  m_programIcon.reset(LoadIconResource(kIdiFramlet));
  m_programIconSmall.reset(LoadIconResource(kIdiFramlet, GetSystemMetrics(SM_CXSMICON)));
  WindowSpec spec;
  spec.className = "OrvFramletZoom";
  spec.title = "";
  // A sizing frame without caption or control box: no title bar; a tool window, so no taskbar button.
  // WS_BORDER makes the frame exactly SM_CXFRAME wide, which the view's source corner counts on.
  // No WS_CLIPCHILDREN: the view is drawn over the badge box too, which covers the badge.
  spec.style = WS_POPUP | WS_THICKFRAME | WS_BORDER;
  spec.exStyle = WS_EX_TOOLWINDOW;
  spec.x = spec.y = 0;
  spec.width = spec.height = 96;
  spec.icon = m_programIcon.get();
  spec.smallIcon = m_programIconSmall.get();
  return spec;
}

HICON frmFramlet::IconFor(FramletIcon icon) const {
  switch (icon) {
    case FramletIcon::Idle:
      return m_idle.get();
    case FramletIcon::Armed:
      return m_armed.get();
    case FramletIcon::Holding:
      return m_holding.get();
  }
  return nullptr;
}

void frmFramlet::Form_Load() {
  SetBackColor(SystemColor(COLOR_WINDOW));
  // On 256-colour displays the window's palette comes from this one white pixel.
  m_palette.reset(LoadBitmapResource(kIdbPalette));
  SetPicture(m_palette.get());
  m_ring.reset(LoadCursorResource(kIdcRing));
  SetCursor(m_ring.get());
  const int small = GetSystemMetrics(SM_CXSMICON);
  m_idle.reset(LoadIconResource(kIdiIdle, small));
  m_armed.reset(LoadIconResource(kIdiArmed, small));
  m_holding.reset(LoadIconResource(kIdiHolding, small));

  m_badges.reset(LoadBitmapResource(kIdbBadges));
  picMagSrc.Create(Hwnd(), 0, 0, 2 * kBadgeWidth, 6 * kBadgeHeight);
  picMagSrc.Hide();
  picMagSrc.SetAutoRedraw(true);
  picMagSrc.SetPicture(m_badges.get());
  picMagDest.Create(Hwnd(), 0, 0, kBadgeWidth, kBadgeHeight);
  picMagDest.Hide();
  picMagDest.SetBackColor(0x00FFFFFF);
  picMagDest.SetAutoRedraw(true);
  picMagDest.SetCursor(m_ring.get());
  Timer1.onTimer = [this] { m_core->Timer1_Timer(); };

  m_core->Form_Load();
}

void frmFramlet::Form_Unload() { m_core->Form_Unload(); }
void frmFramlet::Form_Resize() { m_core->Form_Resize(); }
void frmFramlet::Form_Paint(HDC) { m_core->Form_Paint(); }
void frmFramlet::Form_KeyDown(int keyCode, int shift) { m_core->Form_KeyDown(keyCode, shift); }
void frmFramlet::Form_MouseUp(int button, int, int, int) { m_core->Form_MouseUp(button); }

LRESULT frmFramlet::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DISPLAYCHANGE) m_core->DisplayChanged();
  if (message == WM_KEYDOWN) {
    // A key reads Shift only when it pans, and no other key state: each read is a round trip to the
    // server, and the window layer's three would cost a zoom key about a third of its time.
    const int key = static_cast<int>(wParam);
    Form_KeyDown(key, ZoomKey(key).kind == KeyKind::Pan && GetKeyState(VK_SHIFT) < 0 ? kShiftMask : 0);
    return 0;
  }
  return Form::HandleMessage(message, wParam, lParam);
}

void frmFramlet::ShowActive() {
  Show();
  SetForegroundWindow(Hwnd());
  SetFocus(Hwnd());
}

}  // namespace orv
