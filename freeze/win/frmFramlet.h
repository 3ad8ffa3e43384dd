// The zoom window: Framlet's tray owner and view, with its badge boxes and badge timer, turning its
// messages into calls of the core.
#pragma once
#include <windows.h>

#include "frame/win/Form.h"
#include "frame/win/Handles.h"
#include "frame/win/Pane.h"
#include "frame/win/Timer.h"
#include "freeze/core/Framlet.h"

namespace orv {

class frmFramlet : public Form {
 public:
  void Attach(Framlet& core) { m_core = &core; }

  // Framlet's main action, as a left click on the tray icon performs it.
  void TrayIconClick() { m_core->TrayIconClick(); }
  HICON IconFor(FramletIcon icon) const;
  // Shown, active and holding the keyboard: the arrows and keypad keys come here.
  void ShowActive();

  PictureBox picMagSrc;   // the badge sheet, never shown
  PictureBox picMagDest;  // the badge box at the client's top-left corner
  Timer Timer1{*this, 0};

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  void Form_Unload() override;
  void Form_Resize() override;
  void Form_Paint(HDC) override;
  void Form_KeyDown(int keyCode, int shift) override;
  void Form_MouseUp(int button, int shift, int x, int y) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  Framlet* m_core = nullptr;
  UniqueIcon m_programIcon, m_programIconSmall, m_idle, m_armed, m_holding;
  UniqueCursor m_ring;
  UniqueBitmap m_palette, m_badges;
};

}  // namespace orv
