// A pane (form, picture box or label): twips geometry, colours, cursor, an optional
// persistent image, and mouse and key events.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "frame/core/Geometry.h"
#include "frame/core/InputCodes.h"
#include "frame/core/PersistentImage.h"
#include "frame/core/SystemColor.h"
#include "frame/win/Handles.h"
#include "frame/win/Window.h"

namespace orv {

int CurrentShiftState();

class Pane : public Window {
 public:
  // Events of controls; forms override the virtuals instead.
  std::function<void(int button, int shift, int x, int y)> onMouseDown, onMouseMove, onMouseUp;
  std::function<void(int keyCode, int shift)> onKeyDown, onKeyUp;
  std::function<void()> onResize, onClick;
  std::function<void(HDC)> onPaint;

  // Outer geometry in twips (screen coordinates for a top-level window, the
  // parent's client coordinates for a child).
  int32_t LeftTwips() const;
  int32_t TopTwips() const;
  int32_t WidthTwips() const;
  int32_t HeightTwips() const;
  void MoveTwips(int32_t left, int32_t top, int32_t width, int32_t height);
  void MoveTwips(int32_t left, int32_t top);  // position only
  void MovePixels(int x, int y, int width, int height);
  RECT OuterRect() const;  // pixels, as MoveTwips uses them
  int ClientWidth() const;
  int ClientHeight() const;

  void Show();
  void Hide();
  bool Visible() const;

  // A colour is a COLORREF or a SystemColor.
  void SetBackColor(uint32_t color);  // clears a persistent image, as a new background does
  void SetForeColor(uint32_t color) { m_foreColor = color; }
  uint32_t ForeColor() const { return m_foreColor; }
  void SetCursor(HCURSOR cursor) { m_cursor = cursor; }
  // The background picture, drawn unscaled from the top-left corner; not owned.
  void SetPicture(HBITMAP picture);
  void SetTakesFocus(bool takesFocus) { m_takesFocus = takesFocus; }

  // A persistent image: drawing goes into ImageDc() and the pane repaints from it.
  void SetAutoRedraw(bool persistent);
  HDC ImageDc();
  void Cls();  // background colour and picture into the image
  // The whole screen as it is now, `screen` pixels, into the persistent image (taken with GetDC(0),
  // BitBlt, ReleaseDC). The pane should be hidden, or it would be in its own picture.
  bool CopyScreen(SizePx screen);
  void Refresh();                           // repaint now
  void InvalidatePixels(const RECT& area);  // repaint only this part (pixels)

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  virtual void MouseDown(int button, int shift, int x, int y);
  virtual void MouseMove(int button, int shift, int x, int y);
  virtual void MouseUp(int button, int shift, int x, int y);
  virtual void KeyDown(int keyCode, int shift);
  virtual void KeyUp(int keyCode, int shift);
  virtual void Resized();
  virtual void Paint(HDC dc);
  virtual void Clicked();

 private:
  uint32_t m_foreColor = SystemColor(COLOR_WINDOWTEXT);
  HCURSOR m_cursor = nullptr;
  bool m_takesFocus = false;
  int m_buttonsDown = 0;
  PersistentImage m_image;  // also the background of a pane without one
};

// A child pane, optionally with a sunken border.
class PictureBox : public Pane {
 public:
  bool Create(HWND parent, int x, int y, int width, int height, bool border = false);
};

}  // namespace orv
