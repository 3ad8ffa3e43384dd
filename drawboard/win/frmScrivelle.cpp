// The surface's messages, each handed to the core in one line.
#include "drawboard/win/frmScrivelle.h"

#include "drawboard/res/ScrivelleIds.h"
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

void frmScrivelle::Form_MouseDown(int b, int s, int x, int y) { m_core->Figures().Form_MouseDown(b, s, x, y); }
void frmScrivelle::Form_MouseMove(int b, int s, int x, int y) { m_core->Figures().Form_MouseMove(b, s, x, y); }
void frmScrivelle::Form_MouseUp(int b, int s, int x, int y) { m_core->Figures().Form_MouseUp(b, s, x, y); }
void frmScrivelle::Form_KeyDown(int keyCode, int shift) { m_core->Figures().Form_KeyDown(keyCode, shift); }
void frmScrivelle::Form_KeyUp(int keyCode, int shift) { m_core->Figures().Form_KeyUp(keyCode, shift); }

LRESULT frmScrivelle::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Wine moves its X keyboard focus to a window shown again only with the time of an input event the
  // program has seen: the first move or press on the surface takes the focus again, so its keys arrive.
  if (m_refocus && (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
                    message == WM_MBUTTONDOWN)) {
    m_refocus = false;
    SetFocus(nullptr);
    SetFocus(Hwnd());
  }
  return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace orv
