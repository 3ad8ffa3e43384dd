// Surfaces: painting from the persistent image or the background, mouse capture and events.
#include "frame/win/Surface.h"

#include <windowsx.h>

#include "frame/win/Program.h"
#include "frame/win/Twips.h"

namespace orv {

int CurrentShiftState() {
  int shift = 0;
  // A negative value means the key is down. GetKeyState goes by the messages this thread has taken
  // from its queue, so the state fits the event being handled.
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftMask;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlMask;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
  return shift;
}

RECT Surface::OuterRect() const {
  RECT r{};
  GetWindowRect(Hwnd(), &r);
  const HWND parent = (GetWindowLongA(Hwnd(), GWL_STYLE) & WS_CHILD) ? GetParent(Hwnd()) : nullptr;
  // As two points, both corners move from screen to parent client coordinates, which SetWindowPos
  // expects for a child.
  if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int32_t Surface::LeftTwips() const { return PixelsToTwipsX(OuterRect().left); }
int32_t Surface::TopTwips() const { return PixelsToTwipsY(OuterRect().top); }
int32_t Surface::WidthTwips() const {
  const RECT r = OuterRect();
  return PixelsToTwipsX(r.right - r.left);
}
int32_t Surface::HeightTwips() const {
  const RECT r = OuterRect();
  return PixelsToTwipsY(r.bottom - r.top);
}

void Surface::MoveTwips(int32_t left, int32_t top, int32_t width, int32_t height) {
  MovePixels(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

void Surface::MoveTwips(int32_t left, int32_t top) {
  SetWindowPos(Hwnd(), nullptr, TwipsToPixelsX(left), TwipsToPixelsY(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Surface::MovePixels(int x, int y, int width, int height) {
  SetWindowPos(Hwnd(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int Surface::ClientWidth() const {
  RECT r{};
  GetClientRect(Hwnd(), &r);
  // A client rectangle starts at 0,0, so its right edge is the width; if the call fails, r stays
  // zero.
  return r.right;
}
int Surface::ClientHeight() const {
  RECT r{};
  GetClientRect(Hwnd(), &r);
  return r.bottom;
}

void Surface::Show() {
  if (GetWindowLongA(Hwnd(), GWL_STYLE) & WS_CHILD) {
    ShowWindow(Hwnd(), SW_SHOW);
    return;
  }
  // Not ShowWindow: a program's first ShowWindow takes the show state its starter asked for (Wakely
  // asks for minimised), which would bring a tool's first view up as an icon.
  SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
}
void Surface::Hide() { ShowWindow(Hwnd(), SW_HIDE); }
bool Surface::Visible() const { return Hwnd() && IsWindowVisible(Hwnd()); }

void Surface::SetBackColor(uint32_t color) {
  m_image.SetBackColor(Hwnd(), color);
  if (Hwnd()) InvalidateRect(Hwnd(), nullptr, FALSE);
}

void Surface::SetPicture(HBITMAP picture) {
  m_image.SetPicture(Hwnd(), picture);
  if (Hwnd()) InvalidateRect(Hwnd(), nullptr, FALSE);
}

void Surface::SetAutoRedraw(bool persistent) { m_image.SetPersistent(Hwnd(), persistent); }

HDC Surface::ImageDc() { return m_image.Dc(Hwnd()); }

void Surface::Cls() {
  const bool repaint = m_image.Persistent() ? m_image.Clear(Hwnd()) : true;
  if (repaint && Hwnd()) InvalidateRect(Hwnd(), nullptr, FALSE);
}

bool Surface::CopyScreen(SizePx screen) {
  const bool copied = m_image.CopyScreen(Hwnd(), screen);
  if (Hwnd()) InvalidateRect(Hwnd(), nullptr, FALSE);
  return copied;
}

void Surface::Refresh() {
  if (!Hwnd()) return;
  InvalidateRect(Hwnd(), nullptr, FALSE);
  UpdateWindow(Hwnd());
}

void Surface::InvalidatePixels(const RECT& area) {
  if (Hwnd()) InvalidateRect(Hwnd(), &area, FALSE);
}

LRESULT Surface::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      m_image.PaintWindow(Hwnd(), [this](GdiDc dc) { Paint(dc); });
      return 0;
    case WM_SIZE:
      m_image.Resized(Hwnd());
      Resized();
      return 0;
    case WM_SETCURSOR:
      if (const HCURSOR programWide = Program::Current().MousePointer(); programWide && LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(programWide);
        return TRUE;
      }
      if (m_cursor && LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == Hwnd()) {
        ::SetCursor(m_cursor);
        return TRUE;
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      const int button = (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)   ? kLeftButton
                         : (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK) ? kRightButton
                                                                                      : kMiddleButton;
      if (m_takesFocus) SetFocus(Hwnd());
      if (m_buttonsDown == 0) SetCapture(Hwnd());
      m_buttonsDown |= button;
      MouseDown(button, CurrentShiftState(), x, y);
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const int button = message == WM_LBUTTONUP ? kLeftButton : message == WM_RBUTTONUP ? kRightButton : kMiddleButton;
      const bool wasDown = (m_buttonsDown & button) != 0;
      m_buttonsDown &= ~button;
      if (m_buttonsDown == 0 && GetCapture() == Hwnd()) ReleaseCapture();
      MouseUp(button, CurrentShiftState(), x, y);
      if (wasDown && button == kLeftButton) Clicked();
      return 0;
    }
    case WM_CAPTURECHANGED:
      m_buttonsDown = 0;
      return 0;
    case WM_MOUSEMOVE: {
      int buttons = 0;
      if (wParam & MK_LBUTTON) buttons |= kLeftButton;
      if (wParam & MK_RBUTTON) buttons |= kRightButton;
      if (wParam & MK_MBUTTON) buttons |= kMiddleButton;
      MouseMove(buttons, CurrentShiftState(), x, y);
      return 0;
    }
    case WM_KEYDOWN:
      KeyDown(static_cast<int>(wParam), CurrentShiftState());
      return 0;
    case WM_KEYUP:
      KeyUp(static_cast<int>(wParam), CurrentShiftState());
      return 0;
    // Keys held with Alt (and F10) come as system keys; they reach the key handlers as the plain keys
    // do. Alt+F4 goes on to the system, which makes it the close command, the program's close path.
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4) break;
      KeyDown(static_cast<int>(wParam), CurrentShiftState());
      return 0;
    case WM_SYSKEYUP:
      if (wParam == VK_F4) break;
      KeyUp(static_cast<int>(wParam), CurrentShiftState());
      return 0;
    case WM_SYSCHAR:
      return 0;  // no menu to open by a letter, and no beep for the keys handled above
    default:
      break;
  }
  return Window::HandleMessage(message, wParam, lParam);
}

void Surface::MouseDown(int button, int shift, int x, int y) {
  if (onMouseDown) onMouseDown(button, shift, x, y);
}
void Surface::MouseMove(int button, int shift, int x, int y) {
  if (onMouseMove) onMouseMove(button, shift, x, y);
}
void Surface::MouseUp(int button, int shift, int x, int y) {
  if (onMouseUp) onMouseUp(button, shift, x, y);
}
void Surface::KeyDown(int keyCode, int shift) {
  if (onKeyDown) onKeyDown(keyCode, shift);
}
void Surface::KeyUp(int keyCode, int shift) {
  if (onKeyUp) onKeyUp(keyCode, shift);
}
void Surface::Resized() {
  if (onResize) onResize();
}
void Surface::Paint(HDC dc) {
  if (onPaint) onPaint(dc);
}
void Surface::Clicked() {
  if (onClick) onClick();
}

bool PictureBox::Create(HWND parent, int x, int y, int width, int height, bool border) {
  WindowSpec spec;
  spec.className = "OrvPictureBox";
  spec.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  // The sunken edge lies inside width and height, so a bordered box has a smaller client area.
  spec.exStyle = border ? WS_EX_CLIENTEDGE : 0;
  spec.parent = parent;
  spec.x = x;
  spec.y = y;
  spec.width = width;
  spec.height = height;
  return Window::Create(spec);
}

}  // namespace orv
