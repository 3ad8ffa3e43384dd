// A top-level form: loaded hidden, with Load/Unload/Resize/Paint/Mouse/Key events.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "frame/win/Pane.h"

namespace orv {

class Form : public Pane {
 public:
  // Creates the window hidden (once) and runs Form_Load.
  void Load();
  // Runs Form_Unload and destroys the window; the object may be loaded again.
  void Unload();
  bool Loaded() const { return m_loaded; }

  // Enter, Esc and Tab work as in a dialog (WM_COMMAND IDOK / IDCANCEL, tab order),
  // and the focused control keeps the focus when the form is activated again.
  void SetDialogKeys(bool on) { m_dialogKeys = on; }
  bool DialogKeys() const { return m_dialogKeys; }

  // A child control whose clicks arrive as the form's WM_COMMAND (command buttons, check boxes):
  // the form hands each WM_COMMAND to its controls until one takes it.
  template <typename Control>
  void AddCommandControl(Control& control) {
    m_commandControls.push_back([&control](WPARAM w, LPARAM l) { return control.HandleCommand(w, l); });
  }

  void SetCaption(const std::string& caption);

  // A borderless window that covers the whole screen and stays out of the taskbar.
  static WindowSpec FullScreenSpec(const char* className);

 protected:
  // What window to create; called once by Load.
  virtual WindowSpec Spec() = 0;
  virtual void Form_Load() {}
  virtual void Form_Unload() {}
  virtual void Form_Resize() {}
  virtual void Form_Paint(HDC) {}
  virtual void Form_MouseDown(int, int, int, int) {}
  virtual void Form_MouseMove(int, int, int, int) {}
  virtual void Form_MouseUp(int, int, int, int) {}
  virtual void Form_KeyDown(int, int) {}
  virtual void Form_KeyUp(int, int) {}
  // The system's close command (Alt+F4, the close box): the program's close path, or the form
  // unloads itself where the program has none. A dialog-like window overrides it to close alone.
  virtual void Form_QueryClose();

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void MouseDown(int button, int shift, int x, int y) override { Form_MouseDown(button, shift, x, y); }
  void MouseMove(int button, int shift, int x, int y) override { Form_MouseMove(button, shift, x, y); }
  void MouseUp(int button, int shift, int x, int y) override { Form_MouseUp(button, shift, x, y); }
  void KeyDown(int keyCode, int shift) override { Form_KeyDown(keyCode, shift); }
  void KeyUp(int keyCode, int shift) override { Form_KeyUp(keyCode, shift); }
  void Resized() override { Form_Resize(); }
  void Paint(HDC dc) override { Form_Paint(dc); }

  std::vector<std::function<bool(WPARAM, LPARAM)>> m_commandControls;
  bool m_loaded = false;
  bool m_dialogKeys = false;
  HWND m_lastFocus = nullptr;  // the focused control while a dialog-like form is inactive
};

}  // namespace orv
