// Check boxes on the system BUTTON class; the box is BS_3STATE so the click rule is ours, not the system's cycle.
#include "frame/win/CheckBox.h"

#include <vector>

namespace orv {

// The id travels in the menu argument, as for child windows in general, but HandleCommand
// recognises its box by window handle instead.
bool CheckBox::Create(HWND parent, int id, int x, int y, int width, int height) {
  m_hwnd = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  return m_hwnd != nullptr;
}

void CheckBox::SetCaption(const std::string& caption) {
  if (m_hwnd) SetWindowTextA(m_hwnd, caption.c_str());
}

std::string CheckBox::Caption() const {
  if (!m_hwnd) return {};
  // The reported length leaves out the terminating NUL, hence one more byte; the copied count
  // leaves it out too, so an empty caption yields an empty string.
  std::vector<char> buffer(static_cast<size_t>(GetWindowTextLengthA(m_hwnd)) + 1, '\0');
  const int n = GetWindowTextA(m_hwnd, buffer.data(), static_cast<int>(buffer.size()));
  return std::string(buffer.data(), n > 0 ? static_cast<size_t>(n) : 0);
}

void CheckBox::SetFont(HFONT font) {
  if (m_hwnd) SendMessageA(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void CheckBox::SetEnabled(bool enabled) {
  if (m_hwnd) EnableWindow(m_hwnd, enabled ? TRUE : FALSE);
}

bool CheckBox::Enabled() const { return m_hwnd && IsWindowEnabled(m_hwnd); }

void CheckBox::SetValue(int value) {
  // Values other than 1 and 2 clear the box, so 3 or -1 ends up as 0.
  const WPARAM state = value == kCheckChecked ? BST_CHECKED : value == kCheckGreyed ? BST_INDETERMINATE : BST_UNCHECKED;
  if (m_hwnd) SendMessageA(m_hwnd, BM_SETCHECK, state, 0);
}

int CheckBox::Value() const {
  if (!m_hwnd) return kCheckCleared;
  const LRESULT state = SendMessageA(m_hwnd, BM_GETCHECK, 0, 0);
  return state == BST_CHECKED ? kCheckChecked : state == BST_INDETERMINATE ? kCheckGreyed : kCheckCleared;
}

bool CheckBox::HandleCommand(WPARAM wParam, LPARAM lParam) {
  // Menu commands carry a null lParam and a zero high word, which equals BN_CLICKED; without the
  // m_hwnd test, a box not yet created would claim them.
  if (!m_hwnd || reinterpret_cast<HWND>(lParam) != m_hwnd || HIWORD(wParam) != BN_CLICKED) return false;
  // BS_3STATE leaves the mark unchanged on a click, so Value still gives the old state here: 0
  // becomes 1, while 1 and 2 become 0.
  SetValue(Value() == kCheckCleared ? kCheckChecked : kCheckCleared);
  if (onClick) onClick();
  return true;
}

}  // namespace orv
