// The frozen window's cursor and handlers.
#include "freeze/win/frmScreen.h"

#include "frame/win/Resources.h"
#include "frame/win/Twips.h"
#include "freeze/res/FramletIds.h"

namespace orv {

void frmScreen::Form_Load() {
  SetBackColor(0x00FFFFFF);
  m_camera.reset(LoadCursorResource(kIdcCamera));
  SetCursor(m_camera.get());
}

void frmScreen::SetWaitCursor(bool wait) {
  const HCURSOR cursor = wait ? LoadCursorA(nullptr, IDC_WAIT) : m_camera.get();
  SetCursor(cursor);
  // The new cursor shows at once, not only at the pointer's next move.
  POINT p{};
  if (GetCursorPos(&p) && WindowFromPoint(p) == Hwnd()) ::SetCursor(cursor);
}

void frmScreen::Form_KeyDown(int keyCode, int) { m_core->frmScreen_KeyDown(keyCode); }

void frmScreen::Form_MouseUp(int, int, int x, int y) {
  // The window covers the screen from (0, 0): its client pixels are screen pixels.
  m_core->frmScreen_MouseUp(PixelsToTwipsX(x), PixelsToTwipsY(y));
}

}  // namespace orv
