// A window's persistent image: a memory bitmap that the window is drawn into and repaints from, made and
// grown to the client area, filled with the background colour and picture, able to take the whole screen.
// Every call names the window it belongs to; without a window nothing is made.
#pragma once
#include <cstdint>
#include <functional>

#include "frame/core/GdiHandles.h"
#include "frame/core/SystemColor.h"

namespace orv {

// The background colour over `area` of `dc`, then `picture` (not owned, if any) unscaled from the top-left
// corner; the brush and the picture's DC are gone again when it returns.
void FillBackground(GdiDc dc, const RectPx& area, uint32_t color, GdiBitmap picture);

class PersistentImage {
 public:
  // The background: a COLORREF or a SystemColor, and a picture. A persistent image is filled again.
  void SetBackColor(GdiWindow window, uint32_t color);
  void SetPicture(GdiWindow window, GdiBitmap picture);
  // On: the image is made now, in the background; off: it is dropped, and the window paints its
  // background and its own drawing at every paint.
  void SetPersistent(GdiWindow window, bool on);
  bool Persistent() const { return m_persistent; }

  // The image's DC, after it has grown to the client area; nullptr while it is not persistent or could
  // not be made.
  GdiDc Dc(GdiWindow window);
  // The background over the whole image; false when there is no image.
  bool Clear(GdiWindow window);
  // The window's client area changed: the image grows to it, keeping what was drawn.
  void Resized(GdiWindow window) { Grow(window); }

  // The whole screen into the image at (0, 0), `screen` pixels as the caller read it for this take: made
  // persistent, and made anew when smaller than the screen. The window should be hidden, or it would be
  // in its own picture. False when nothing was copied.
  bool CopyScreen(GdiWindow window, SizePx screen);

  // The window's paint (BeginPaint to EndPaint): the invalid area from the image when it is persistent;
  // otherwise the background, then `paint` with the paint's DC.
  void PaintWindow(GdiWindow window, const std::function<void(GdiDc)>& paint);

 private:
  void Grow(GdiWindow window);

  uint32_t m_backColor = SystemColor(kColorBtnFace);
  GdiBitmap m_picture = nullptr;
  bool m_persistent = false;
  MemoryCanvas m_canvas;
};

}  // namespace orv
