// The frozen screen: a borderless window over the whole screen whose persistent image holds the screen as
// it was at the take. The tool's core asks for the steps in its own order; each tool gives the window its
// class, cursor and events.
#pragma once
#include <windows.h>

#include "frame/core/Geometry.h"
#include "frame/win/Form.h"

namespace orv {

class FrozenScreen : public Form {
 public:
  // Loaded if it is not yet, then at (0, 0) with the screen's size in pixels, read here once for the take.
  void Place();
  // The whole screen at the size Place read into the persistent image; the window should still be hidden.
  void CopyScreen();
  // Shown with its complete picture at once, active and holding the keyboard.
  void ShowFrozen();

 private:
  SizePx m_screen;
};

}  // namespace orv
