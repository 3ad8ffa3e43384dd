// Command buttons on the system BUTTON class; the parent routes WM_COMMAND to them.
#include "frame/win/CommandButton.h"

namespace orv {

bool CommandButton::Create(HWND parent, int id, int x, int y, int width, int height) {
  m_hwnd =
      CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, x, y, width, height, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  return m_hwnd != nullptr;
}

void CommandButton::SetCaption(const std::string& caption) {
  if (m_hwnd) SetWindowTextA(m_hwnd, caption.c_str());
}

void CommandButton::SetFont(HFONT font) {
  if (m_hwnd) SendMessageA(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void CommandButton::SetDefault(bool isDefault) {
  m_default = isDefault;
  if (m_hwnd) SendMessageA(m_hwnd, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void CommandButton::SetFocus() {
  if (m_hwnd) ::SetFocus(m_hwnd);
}

bool CommandButton::HandleCommand(WPARAM wParam, LPARAM lParam) {
  if (!m_hwnd) return false;
  const int id = LOWORD(wParam);
  const bool ownClick = reinterpret_cast<HWND>(lParam) == m_hwnd && HIWORD(wParam) == BN_CLICKED;
  // IsDialogMessage sends IDOK for Enter when no push button has the focus, and IDCANCEL for Esc.
  const bool roleKey =
      reinterpret_cast<HWND>(lParam) != m_hwnd && ((id == IDOK && m_default) || (id == IDCANCEL && m_cancel));
  if (!ownClick && !roleKey) return false;
  if (onClick) onClick();
  return true;
}

}  // namespace orv
