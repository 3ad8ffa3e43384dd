// Glimmet's menu host: never shown, it holds the corner picture (the tray menu is the core's model).
#pragma once
#include <windows.h>

#include "frame/win/Form.h"
#include "frame/win/Handles.h"
#include "frame/win/Pane.h"

namespace orv {

class frmMain : public Form {
 public:
  // The corner picture's persistent image; nullptr before the menu host is loaded.
  HDC CornerDc();

  PictureBox picCopyRite;

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;

 private:
  UniqueIcon m_icon;
  UniqueBitmap m_corner;
};

}  // namespace orv
