// Subclassing the watched window's procedure; the hook keeps itself in a window property.
#include "frame/win/MessageHook.h"

#include <algorithm>

namespace orv {
namespace {
const char kHookProperty[] = "Orvanta.MessageHook";
}

MessageHook::~MessageHook() {
  if (m_window && IsWindow(m_window) && m_original) {
    SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
    RemovePropA(m_window, kHookProperty);
  }
}

void MessageHook::WatchedWindow(HWND window) {
  if (m_window || !window) return;
  m_window = window;
  SetPropA(window, kHookProperty, this);
  m_original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageHook::HookProc)));
}

void MessageHook::WatchedMessage(uint16_t message, bool on) {
  auto it = std::find(m_messages.begin(), m_messages.end(), message);
  if (on && it == m_messages.end()) m_messages.push_back(message);
  if (!on && it != m_messages.end()) m_messages.erase(it);
}

bool MessageHook::Watches(UINT message) const {
  return message <= 0xFFFF && std::find(m_messages.begin(), m_messages.end(), message) != m_messages.end();
}

LRESULT CALLBACK MessageHook::HookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageHook* hook = static_cast<MessageHook*>(GetPropA(hwnd, kHookProperty));
  if (!hook) return DefWindowProcA(hwnd, message, wParam, lParam);
  const WNDPROC original = hook->m_original;
  if (message == WM_NCDESTROY) {
    // The window goes: put its procedure back before it finishes.
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    RemovePropA(hwnd, kHookProperty);
    hook->m_window = nullptr;
    return CallWindowProcA(original, hwnd, message, wParam, lParam);
  }
  LRESULT result = CallWindowProcA(original, hwnd, message, wParam, lParam);
  if (hook->Watches(message) && hook->Message) {
    int32_t eventResult = static_cast<int32_t>(result);
    hook->Message(static_cast<uint32_t>(message), static_cast<uint32_t>(wParam), static_cast<int32_t>(lParam),
                  eventResult);
    result = eventResult;
  }
  return result;
}

}  // namespace orv
