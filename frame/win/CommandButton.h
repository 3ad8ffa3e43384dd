// A command button: a system push button with a caption, a font, and the default (Enter) and cancel (Esc) roles.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace orv {

class CommandButton {
 public:
  CommandButton() = default;
  CommandButton(const CommandButton&) = delete;
  CommandButton& operator=(const CommandButton&) = delete;

  std::function<void()> onClick;

  // A child of `parent` (pixels of its client area); destroyed with the parent.
  bool Create(HWND parent, int id, int x, int y, int width, int height);
  HWND Hwnd() const { return m_hwnd; }
  void SetCaption(const std::string& caption);
  void SetFont(HFONT font);  // not owned: keep it until the parent is gone
  // The default button looks bold-bordered; Enter clicks it. Needs the form's dialog keys.
  void SetDefault(bool isDefault);
  // Esc clicks the cancel button. Needs the form's dialog keys.
  void SetCancel(bool isCancel) { m_cancel = isCancel; }
  void SetFocus();

  // For the parent's WM_COMMAND: a click on the button, or Enter (IDOK) and Esc
  // (IDCANCEL) from the dialog keys when the button has that role. True when it
  // was this button's click.
  bool HandleCommand(WPARAM wParam, LPARAM lParam);

 private:
  HWND m_hwnd = nullptr;
  bool m_default = false;
  bool m_cancel = false;
};

}  // namespace orv
