// Timers run only while enabled, so an idle tool costs nothing.
#include "frame/win/Timer.h"

#include <algorithm>

#include "frame/win/Window.h"

namespace orv {

// A timer enters itself in its owner's list and uses its own address as the Win32 timer id. Its
// destructor stops it and leaves that list, so the owner must outlive it.
Timer::Timer(Window& owner, UINT interval) : m_owner(owner), m_interval(interval) { owner.m_timers.push_back(this); }

Timer::~Timer() {
  SetEnabled(false);
  auto& timers = m_owner.m_timers;
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::SetInterval(UINT milliseconds) {
  m_interval = milliseconds;
  // The same id replaces the running timer, so the wait starts afresh.
  if (m_enabled) SetTimer(m_owner.Hwnd(), reinterpret_cast<UINT_PTR>(this), m_interval, nullptr);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled && m_interval > 0 && m_owner.Hwnd()) {
    SetTimer(m_owner.Hwnd(), reinterpret_cast<UINT_PTR>(this), m_interval, nullptr);
    m_enabled = true;
  } else {
    if (m_enabled && m_owner.Hwnd()) KillTimer(m_owner.Hwnd(), reinterpret_cast<UINT_PTR>(this));
    m_enabled = false;
  }
}

void Timer::Fire() {
  // KillTimer leaves a WM_TIMER already queued, hence the check.
  if (m_enabled && onTimer) onTimer();
}

}  // namespace orv
