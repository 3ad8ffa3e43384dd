// The watch window's messages, each handed to the core in one line.
#include "magnifier/win/frmWatchWindow.h"

#include "frame/win/Resources.h"
#include "frame/win/Twips.h"
#include "magnifier/res/GlimmetIds.h"

namespace orv {

WindowSpec frmWatchWindow::Spec() {
  m_programIcon.reset(LoadIconResource(kIdiGlimmet));
  m_programIconSmall.reset(LoadIconResource(kIdiGlimmet, GetSystemMetrics(SM_CXSMICON)));
  WindowSpec spec;
  spec.className = "OrvGlimmetWatch";
  spec.title = "";
  // A sizing frame without caption or control box: no title bar. A popup, since an
  // overlapped window always gets a caption; a tool window, so no taskbar button.
  spec.style = WS_POPUP | WS_THICKFRAME | WS_CLIPCHILDREN;
  spec.exStyle = WS_EX_TOOLWINDOW;
  spec.x = spec.y = 0;
  spec.width = TwipsToPixelsX(kWatchDesignSizeTwips);
  spec.height = TwipsToPixelsY(kWatchDesignSizeTwips);
  spec.icon = m_programIcon.get();
  spec.smallIcon = m_programIconSmall.get();
  return spec;
}

void frmWatchWindow::Form_Load() {
  SetBackColor(0x00C0C0C0);
  m_hand.reset(LoadCursorResource(kIdcHand));
  m_lens.reset(LoadCursorResource(kIdcLens));
  SetCursor(m_hand.get());
  m_sleeping.reset(LoadIconResource(kIdiSleeping, GetSystemMetrics(SM_CXSMICON)));
  m_watching.reset(LoadIconResource(kIdiWatching, GetSystemMetrics(SM_CXSMICON)));

  picScreen.Create(Hwnd(), kPictureLeft, kPictureTop, 0, 0);
  picScreen.SetBackColor(SystemColor(COLOR_WINDOW));
  picScreen.SetCursor(m_lens.get());
  picScreen.SetTakesFocus(true);
  picScreen.onMouseDown = [this](int b, int s, int x, int y) { picScreen_MouseDown(b, s, x, y); };
  picScreen.onKeyDown = [this](int k, int s) { picScreen_KeyDown(k, s); };
  Timer1.onTimer = [this] { Timer1_Timer(); };

  m_core->Form_Load();
}

void frmWatchWindow::Form_Unload() { m_core->Form_Unload(); }

void frmWatchWindow::Form_Resize() { m_core->SizeChanged(); }

void frmWatchWindow::Form_MouseDown(int, int, int, int) { m_core->Form_MouseDown(); }

void frmWatchWindow::picScreen_MouseDown(int button, int, int, int) { m_core->picScreen_MouseDown(button); }

void frmWatchWindow::picScreen_KeyDown(int keyCode, int) { m_core->picScreen_KeyDown(keyCode); }

void frmWatchWindow::Timer1_Timer() {
  // An error ends this step quietly; the DCs are released by their scopes and the timer goes on.
  try {
    m_core->Timer1_Timer();
  } catch (...) {
  }
}

void frmWatchWindow::ShowModeless() {
  Show();
  SetFocus(picScreen.Hwnd());
}

LRESULT frmWatchWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The view is the only control that takes the focus: an activated window hands it on.
  if (message == WM_SETFOCUS && picScreen.Exists()) {
    SetFocus(picScreen.Hwnd());
    return 0;
  }
  if (message == WM_DISPLAYCHANGE) m_core->DisplayChanged();
  return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace orv
