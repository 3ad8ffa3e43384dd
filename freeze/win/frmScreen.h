// The frozen window: the whole screen as it was at the take, in its persistent image; a click picks the
// point to magnify, Esc cancels.
#pragma once
#include <windows.h>

#include "frame/win/FrozenScreen.h"
#include "frame/win/Handles.h"
#include "freeze/core/Framlet.h"

namespace orv {

class frmScreen : public FrozenScreen {
 public:
  void Attach(Framlet& core) { m_core = &core; }
  void SetWaitCursor(bool wait);

 protected:
  WindowSpec Spec() override { return FullScreenSpec("OrvFramletScreen"); }
  void Form_Load() override;
  void Form_KeyDown(int keyCode, int shift) override;
  void Form_MouseUp(int button, int shift, int x, int y) override;

 private:
  Framlet* m_core = nullptr;
  UniqueCursor m_camera;
};

}  // namespace orv
