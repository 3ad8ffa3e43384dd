// A timer control on its owner window: Enabled and Interval, one callback per tick.
#pragma once
#include <windows.h>

#include <functional>

namespace orv {

class Window;

class Timer {
 public:
  explicit Timer(Window& owner, UINT interval = 0);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  std::function<void()> onTimer;

  void SetInterval(UINT milliseconds);
  UINT Interval() const { return m_interval; }
  void SetEnabled(bool enabled);
  bool Enabled() const { return m_enabled; }

  // Called by the owner's WM_TIMER: the timer id is the Timer's own address.
  void Fire();

 private:
  Window& m_owner;
  UINT m_interval;
  bool m_enabled = false;
};

}  // namespace orv
