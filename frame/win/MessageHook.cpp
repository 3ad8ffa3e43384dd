// Subclassing the watched window's procedure; the hook finds itself again in a small table of the process.
#include "frame/win/MessageHook.h"

#include <algorithm>
#include <iterator>

namespace orv {
namespace {
// The process's hooks by watched window. Not a window property: under Wine GetPropA is a round trip to
// the server, on every message of the watched window. The tools have one hook each.
MessageHook* g_hooks[4] = {};
}  // namespace

MessageHook* MessageHook::Find(HWND window) {
  for (MessageHook* hook : g_hooks) {
    if (hook && hook->m_window == window) return hook;
  }
  return nullptr;
}

void MessageHook::Forget() {
  std::replace(std::begin(g_hooks), std::end(g_hooks), this, static_cast<MessageHook*>(nullptr));
  m_window = nullptr;
}

MessageHook::~MessageHook() {
  if (m_window && IsWindow(m_window) && m_original)
    SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
  Forget();
}

void MessageHook::WatchedWindow(HWND window) {
  if (m_window || !window || Find(window)) return;
  MessageHook** slot = std::find(std::begin(g_hooks), std::end(g_hooks), nullptr);
  if (slot == std::end(g_hooks)) return;
  *slot = this;
  m_window = window;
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
  MessageHook* hook = Find(hwnd);
  if (!hook) return DefWindowProcA(hwnd, message, wParam, lParam);
  const WNDPROC original = hook->m_original;
  if (message == WM_NCDESTROY) {
    // The window goes: put its procedure back before it finishes.
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    hook->Forget();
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
