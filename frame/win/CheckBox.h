// A check box: a system three-state box with a caption, a font, Enabled and Value (0 cleared, 1 checked, 2 greyed).
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace orv {

inline constexpr int kCheckCleared = 0, kCheckChecked = 1, kCheckGreyed = 2;

class CheckBox {
 public:
  CheckBox() = default;
  CheckBox(const CheckBox&) = delete;
  CheckBox& operator=(const CheckBox&) = delete;

  // Runs after a click (mouse or space bar) has changed Value.
  std::function<void()> onClick;

  // A child of `parent` (pixels of its client area), a tab stop; destroyed with the parent.
  bool Create(HWND parent, int id, int x, int y, int width, int height);
  HWND Hwnd() const { return m_hwnd; }
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetFont(HFONT font);  // not owned: keep it until the parent is gone
  void SetEnabled(bool enabled);
  bool Enabled() const;
  // Only the program sets the greyed state; a click checks a cleared box and
  // clears a checked or greyed one.
  void SetValue(int value);
  int Value() const;

  // For the parent's WM_COMMAND: true when it was this box's click.
  bool HandleCommand(WPARAM wParam, LPARAM lParam);

 private:
  HWND m_hwnd = nullptr;
};

}  // namespace orv
