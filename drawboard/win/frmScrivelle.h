// The drawing surface: the frozen screen, its mouse and key events handed to the core's figure machine.
#pragma once
#include <windows.h>

#include "drawboard/core/Scrivelle.h"
#include "frame/win/FrozenScreen.h"
#include "frame/win/Handles.h"
#include "frame/win/ImageDrawing.h"

namespace orv {

class frmScrivelle : public FrozenScreen {
 public:
  void Attach(Scrivelle& core) { m_core = &core; }
  // Shown with the frozen picture; the first pointer event there takes the keyboard again.
  void ShowSurface();

  ImageDrawing Drawing{*this};

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  void Form_MouseDown(int button, int shift, int x, int y) override;
  void Form_MouseMove(int button, int shift, int x, int y) override;
  void Form_MouseUp(int button, int shift, int x, int y) override;
  void Form_KeyDown(int keyCode, int shift) override;
  void Form_KeyUp(int keyCode, int shift) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  Scrivelle* m_core = nullptr;
  UniqueIcon m_programIcon;
  UniqueCursor m_pencil;
  bool m_refocus = false;
};

}  // namespace orv
