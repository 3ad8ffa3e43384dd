// The tray menu tree of frmMain: positions, captions, array items and the hidden "none" colour.
#pragma once
#include <functional>

#include "frame/core/MenuModel.h"

namespace orv {

inline constexpr int kLineWidthPosition = 2, kLineColorPosition = 3;

struct ScrivelleMenuHandlers {
  std::function<void()> mnuDraw_Click;
  std::function<void(int)> mnuWIdth_Click;
  std::function<void(int)> mnuColor_Click;
  std::function<void()> mnuArrowHead_Click;
  std::function<void(int)> mnuRightMouse_Click;
};

// The pop-up's own items, up to and without the common ones (the frame appends those).
MenuItem BuildScrivellePopup(const ScrivelleMenuHandlers& handlers);

}  // namespace orv
