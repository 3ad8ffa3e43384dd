// The surface's messages, each handed to the core in one line; the keys Alt sends.
#include "drawboard/win/frmScrivelle.h"

#include "drawboard/win/ScrivelleIds.h"
#include "frame/win/Resources.h"

namespace orv {

WindowSpec frmScrivelle::Spec() {
  m_programIcon.reset(LoadIconResource(kIdiScrivelle));
  WindowSpec spec = FullScreenSpec("OrvScrivelleSurface");
  spec.icon = m_programIcon.get();
  return spec;
}

void frmScrivelle::Form_Load() {
  SetBackColor(0xFFFFFF);
  m_pencil.reset(LoadCursorResource(kIdcPencil));
  SetCursor(m_pencil.get());
  SetTakesFocus(true);
}

void frmScrivelle::ShowSurface() {
  m_refocus = true;
  ShowFrozen();
}

void frmScrivelle::Form_MouseDown(int b, int s, int x, int y) { m_core->Surface().Form_MouseDown(b, s, x, y); }
void frmScrivelle::Form_MouseMove(int b, int s, int x, int y) { m_core->Surface().Form_MouseMove(b, s, x, y); }
void frmScrivelle::Form_MouseUp(int b, int s, int x, int y) { m_core->Surface().Form_MouseUp(b, s, x, y); }
void frmScrivelle::Form_KeyDown(int keyCode, int shift) { m_core->Surface().Form_KeyDown(keyCode, shift); }
void frmScrivelle::Form_KeyUp(int keyCode, int shift) { m_core->Surface().Form_KeyUp(keyCode, shift); }

LRESULT frmScrivelle::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Wine moves its X keyboard focus to a window shown again only with the time of an input event the
  // program has seen: the first move or press on the surface takes the focus again, so its keys arrive.
  if (m_refocus && (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
                    message == WM_MBUTTONDOWN)) {
    m_refocus = false;
    SetFocus(nullptr);
    SetFocus(Hwnd());
  }
  // Keys held with Alt come as system keys; they act as the plain keys do. Alt+F4 stays the
  // system's close, which the frame routes to the program's one close path.
  if ((message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) && wParam != VK_F4) {
    if (message == WM_SYSKEYDOWN) {
      Form_KeyDown(static_cast<int>(wParam), CurrentShiftState());
    } else {
      Form_KeyUp(static_cast<int>(wParam), CurrentShiftState());
    }
    return 0;
  }
  if (message == WM_SYSCHAR) return 0;  // no menu to open, and no beep for the keys handled above
  return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace orv
