// Window class registration and the static procedure that forwards to the C++ object.
#include "frame/win/Window.h"

#include "frame/win/Timer.h"

namespace orv {
namespace {

// Ties each HWND to one Window object. Create registers the class if needed and passes `this`
// along; StaticProc stores it in GWLP_USERDATA at WM_NCCREATE, sends messages to the virtual
// HandleMessage and unties the pair at WM_NCDESTROY. A class is registered by the first spec that
// names it, so later specs' icons reach their windows only through WM_SETICON in Create.
void RegisterClassOnce(const WindowSpec& spec, WNDPROC procedure) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  if (GetClassInfoExA(Window::Instance(), spec.className, &existing)) return;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  // No class background: each pane erases itself in its own colour.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = procedure;
  wc.hInstance = Window::Instance();
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  wc.hIcon = spec.icon;
  wc.hIconSm = spec.smallIcon;
  wc.lpszClassName = spec.className;
  RegisterClassExA(&wc);
}

}  // namespace

HINSTANCE Window::Instance() { return GetModuleHandleA(nullptr); }

// Derived parts are already gone here, so overrides of HandleMessage no longer see WM_DESTROY. A
// class that needs it calls Destroy in its own destructor.
Window::~Window() { Destroy(); }

bool Window::Create(const WindowSpec& spec) {
  if (m_hwnd) return true;
  RegisterClassOnce(spec, &Window::StaticProc);
  HMENU idOrMenu = (spec.style & WS_CHILD) ? reinterpret_cast<HMENU>(spec.childId) : nullptr;
  // The result is not needed: StaticProc sets m_hwnd during this call, so WM_CREATE handlers can
  // already use Hwnd().
  CreateWindowExA(spec.exStyle, spec.className, spec.title, spec.style, spec.x, spec.y, spec.width, spec.height,
                  spec.parent, idOrMenu, Instance(), this);
  if (m_hwnd && spec.icon) {
    SendMessageA(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(spec.icon));
    SendMessageA(m_hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(spec.smallIcon ? spec.smallIcon : spec.icon));
  }
  return m_hwnd != nullptr;
}

void Window::Destroy() {
  if (m_hwnd) DestroyWindow(m_hwnd);  // WM_NCDESTROY clears m_hwnd
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    for (Timer* timer : m_timers) {
      if (reinterpret_cast<UINT_PTR>(timer) == wParam) {
        // Returning right after Fire leaves m_timers untouched, so the callback may change the
        // list.
        timer->Fire();
        return 0;
      }
    }
  }
  return Default(message, wParam, lParam);
}

LRESULT CALLBACK Window::StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->m_hwnd = hwnd;
  }
  // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when no object is
  // known yet.
  if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
  const LRESULT result = self->HandleMessage(message, wParam, lParam);
  // The last message of a window: cleared only after HandleMessage, since Default still needs
  // m_hwnd.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->m_hwnd = nullptr;
  }
  return result;
}

}  // namespace orv
