// The message hook: reports chosen messages that reach one window as a Message event.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class MessageHook {
 public:
  MessageHook() = default;
  MessageHook(const MessageHook&) = delete;
  MessageHook& operator=(const MessageHook&) = delete;
  ~MessageHook();

  // msg, wParam and lParam by value; result by reference. The event runs after
  // the window's own procedure, which sets result first.
  std::function<void(uint32_t msg, uint32_t wParam, int32_t lParam, int32_t& result)> Message;

  // Written once: the window to watch (the WatchedWindow property).
  void WatchedWindow(HWND window);
  // Switches reporting of one message on or off (the WatchedMessage property).
  void WatchedMessage(uint16_t message, bool on);

 private:
  static LRESULT CALLBACK HookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static MessageHook* Find(HWND window);
  void Forget();
  bool Watches(UINT message) const;

  HWND m_window = nullptr;
  WNDPROC m_original = nullptr;
  std::vector<uint16_t> m_messages;
};

}  // namespace orv
