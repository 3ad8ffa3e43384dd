// The location screen: a picture of a monitor on which a click moves the watch window to the matching place.
#pragma once
#include <windows.h>

#include "frame/win/Form.h"
#include "frame/win/Handles.h"
#include "magnifier/win/frmWatchWindow.h"

namespace orv {

class frmScreen : public Form {
 public:
  explicit frmScreen(Pane& watchWindow) : m_watch(watchWindow) {}
  // One window at a time: loaded and placed when not open, otherwise only brought to the front.
  void ShowModeless();

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  // A picker: a close request closes it alone, and Glimmet goes on watching.
  void Form_QueryClose() override { Unload(); }
  void Form_MouseDown(int button, int shift, int x, int y) override;

 private:
  Pane& m_watch;
  UniqueBitmap m_monitor;
  UniqueCursor m_locate;
};

}  // namespace orv
