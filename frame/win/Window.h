// The window class pattern: one C++ object per HWND, found again from GWLP_USERDATA.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace orv {

class Timer;

struct WindowSpec {
  const char* className = "OrvWindow";
  const char* title = "";
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  HWND parent = nullptr;
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT, width = CW_USEDEFAULT, height = CW_USEDEFAULT;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  UINT_PTR childId = 0;
};

// A child window of `parent` at a pixel position and size.
inline WindowSpec ChildSpec(const char* className, DWORD style, HWND parent, int x, int y, int width, int height) {
  WindowSpec spec;
  spec.className = className;
  spec.style = style;
  spec.parent = parent;
  spec.x = x;
  spec.y = y;
  spec.width = width;
  spec.height = height;
  return spec;
}

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND Hwnd() const { return m_hwnd; }
  bool Exists() const { return m_hwnd != nullptr; }
  bool Create(const WindowSpec& spec);
  void Destroy();

  static HINSTANCE Instance();

 protected:
  // Every message of the window comes here; the default is DefWindowProc.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(m_hwnd, message, wParam, lParam);
  }

 private:
  friend class Timer;
  static LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND m_hwnd = nullptr;
  std::vector<Timer*> m_timers;  // timers owned by this window, to route WM_TIMER
};

}  // namespace orv
