// Panes: painting from the persistent image or the background, mouse capture and events.
#include "frame/win/Pane.h"

#include <windowsx.h>

#include "frame/win/Program.h"
#include "frame/win/Twips.h"

namespace orv {

int CurrentShiftState() {
  int shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftMask;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlMask;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
  return shift;
}

namespace {

// A mouse message carries Shift and Ctrl itself; only Alt costs a key-state read (each one a round trip
// to the server under Wine, on every move of a drawing stroke).
int MouseShiftState(WPARAM keys) {
  int shift = 0;
  if (keys & MK_SHIFT) shift |= kShiftMask;
  if (keys & MK_CONTROL) shift |= kCtrlMask;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
  return shift;
}

}  // namespace

RECT Pane::OuterRect() const {
  RECT r{};
  GetWindowRect(Hwnd(), &r);
  const HWND parent = (GetWindowLongA(Hwnd(), GWL_STYLE) & WS_CHILD) ? GetParent(Hwnd()) : nullptr;
  if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int32_t Pane::LeftTwips() const { return PixelsToTwipsX(OuterRect().left); }
int32_t Pane::TopTwips() const { return PixelsToTwipsY(OuterRect().top); }
int32_t Pane::WidthTwips() const {
  const RECT r = OuterRect();
  return PixelsToTwipsX(r.right - r.left);
}
int32_t Pane::HeightTwips() const {
  const RECT r = OuterRect();
  return PixelsToTwipsY(r.bottom - r.top);
}

void Pane::MoveTwips(int32_t left, int32_t top, int32_t width, int32_t height) {
  MovePixels(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

void Pane::MoveTwips(int32_t left, int32_t top) {
  SetWindowPos(Hwnd(), nullptr, TwipsToPixelsX(left), TwipsToPixelsY(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Pane::MovePixels(int x, int y, int width, int height) {
  SetWindowPos(Hwnd(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int Pane::ClientWidth() const {
  RECT r{};
  GetClientRect(Hwnd(), &r);
  return r.right;
}
int Pane::ClientHeight() const {
  RECT r{};
  GetClientRect(Hwnd(), &r);
  return r.bottom;
}

void Pane::Show() {
  if (GetWindowLongA(Hwnd(), GWL_STYLE) & WS_CHILD) {
    ShowWindow(Hwnd(), SW_SHOW);
    return;
  }
  // Not ShowWindow: a program's first ShowWindow takes the show state its starter asked for (Wakely
  // asks for minimised), which would bring a tool's first view up as an icon.
  SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
}
void Pane::Hide() { ShowWindow(Hwnd(), SW_HIDE); }
bool Pane::Visible() const { return Hwnd() && IsWindowVisible(Hwnd()); }

void Pane::SetBackColor(uint32_t color) {
  m_image.SetBackColor(Hwnd(), color);
  if (Hwnd()) InvalidateRect(Hwnd(), nullptr, FALSE);
}

void Pane::SetPicture(HBITMAP picture) {
  m_image.SetPicture(Hwnd(), picture);
  if (Hwnd()) InvalidateRect(Hwnd(), nullptr, FALSE);
}

void Pane::SetAutoRedraw(bool persistent) { m_image.SetPersistent(Hwnd(), persistent); }

HDC Pane::ImageDc() { return m_image.Dc(Hwnd()); }

void Pane::Cls() {
  const bool repaint = m_image.Persistent() ? m_image.Clear(Hwnd()) : true;
  if (repaint && Hwnd()) InvalidateRect(Hwnd(), nullptr, FALSE);
}

bool Pane::CopyScreen(SizePx screen) {
  const bool copied = m_image.CopyScreen(Hwnd(), screen);
  // A hidden window is painted whole when it is shown: only a visible one needs telling.
  if (Visible()) InvalidateRect(Hwnd(), nullptr, FALSE);
  return copied;
}

void Pane::Refresh() {
  if (!Hwnd()) return;
  InvalidateRect(Hwnd(), nullptr, FALSE);
  UpdateWindow(Hwnd());
}

void Pane::InvalidatePixels(const RECT& area) {
  if (Hwnd()) InvalidateRect(Hwnd(), &area, FALSE);
}

LRESULT Pane::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
      MouseDown(button, MouseShiftState(wParam), x, y);
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const int button = message == WM_LBUTTONUP ? kLeftButton : message == WM_RBUTTONUP ? kRightButton : kMiddleButton;
      const bool wasDown = (m_buttonsDown & button) != 0;
      m_buttonsDown &= ~button;
      if (m_buttonsDown == 0 && GetCapture() == Hwnd()) ReleaseCapture();
      MouseUp(button, MouseShiftState(wParam), x, y);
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
      MouseMove(buttons, MouseShiftState(wParam), x, y);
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

void Pane::MouseDown(int button, int shift, int x, int y) {
  if (onMouseDown) onMouseDown(button, shift, x, y);
}
void Pane::MouseMove(int button, int shift, int x, int y) {
  if (onMouseMove) onMouseMove(button, shift, x, y);
}
void Pane::MouseUp(int button, int shift, int x, int y) {
  if (onMouseUp) onMouseUp(button, shift, x, y);
}
void Pane::KeyDown(int keyCode, int shift) {
  if (onKeyDown) onKeyDown(keyCode, shift);
}
void Pane::KeyUp(int keyCode, int shift) {
  if (onKeyUp) onKeyUp(keyCode, shift);
}
void Pane::Resized() {
  if (onResize) onResize();
}
void Pane::Paint(HDC dc) {
  if (onPaint) onPaint(dc);
}
void Pane::Clicked() {
  if (onClick) onClick();
}

bool PictureBox::Create(HWND parent, int x, int y, int width, int height, bool border) {
  WindowSpec spec = ChildSpec("OrvPictureBox", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, parent, x, y, width, height);
  spec.exStyle = border ? WS_EX_CLIENTEDGE : 0;
  return Window::Create(spec);
}

}  // namespace orv
