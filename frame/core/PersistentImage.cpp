// The persistent image's canvas: grown only, filled, copied from the screen and painted from.
#include "frame/core/PersistentImage.h"

#include <algorithm>

namespace orv {

void FillBackground(GdiDc dc, const RectPx& area, uint32_t color, GdiBitmap picture) {
  {
    UniqueBrush brush(static_cast<HBRUSH__*>(Gdi().CreateSolidBrush(ResolveColor(color))));
    if (brush) Gdi().FillRect(dc, area, brush.get());
  }
  if (!picture) return;
  const SizePx size = Gdi().GetBitmapSize(picture);
  UniqueDc source(Gdi().CreateCompatibleDC(dc));
  if (!source) return;
  ScopedSelect select(source.get(), picture);
  Gdi().BitBlt(dc, {0, 0, size.width, size.height}, source.get(), {0, 0}, kRopSrcCopy);
}

void PersistentImage::SetBackColor(GdiWindow window, uint32_t color) {
  m_backColor = color;
  if (m_persistent) Clear(window);
}

void PersistentImage::SetPicture(GdiWindow window, GdiBitmap picture) {
  m_picture = picture;
  if (m_persistent) Clear(window);
}

void PersistentImage::SetPersistent(GdiWindow window, bool on) {
  m_persistent = on;
  if (on) {
    Grow(window);
  } else {
    m_canvas.Reset();
  }
}

GdiDc PersistentImage::Dc(GdiWindow window) {
  Grow(window);
  return m_canvas.Dc();
}

void PersistentImage::Grow(GdiWindow window) {
  if (!m_persistent || !window) return;
  const SizePx client = Gdi().GetClientSize(window);
  if (m_canvas && m_canvas.Width() >= client.width && m_canvas.Height() >= client.height) return;
  // Grown only, keeping what was drawn: a smaller window keeps the rest of its picture for later.
  ScopedGetDc dc(window);
  MemoryCanvas grown;
  const int width = std::max(client.width, m_canvas.Width()), height = std::max(client.height, m_canvas.Height());
  if (!grown.Create(dc.get(), width, height)) return;
  FillBackground(grown.Dc(), {0, 0, width, height}, m_backColor, m_picture);
  if (m_canvas)
    Gdi().BitBlt(grown.Dc(), {0, 0, m_canvas.Width(), m_canvas.Height()}, m_canvas.Dc(), {0, 0}, kRopSrcCopy);
  m_canvas.Swap(grown);
}

bool PersistentImage::Clear(GdiWindow window) {
  Grow(window);
  if (!m_canvas) return false;
  FillBackground(m_canvas.Dc(), {0, 0, m_canvas.Width(), m_canvas.Height()}, m_backColor, m_picture);
  return true;
}

bool PersistentImage::CopyScreen(GdiWindow window, SizePx screen) {
  if (!window) return false;
  m_persistent = true;
  ScopedGetDc desktop(nullptr);
  if (!desktop.get()) return false;
  if (!m_canvas || m_canvas.Width() < screen.width || m_canvas.Height() < screen.height) {
    // Nothing of the old picture is kept: the copy covers it all.
    const SizePx client = Gdi().GetClientSize(window);
    MemoryCanvas fresh;
    if (!fresh.Create(desktop.get(), std::max(screen.width, client.width), std::max(screen.height, client.height))) {
      return false;
    }
    m_canvas.Swap(fresh);
  }
  return Gdi().BitBlt(m_canvas.Dc(), {0, 0, screen.width, screen.height}, desktop.get(), {0, 0}, kRopSrcCopy);
}

void PersistentImage::PaintWindow(GdiWindow window, const std::function<void(GdiDc)>& paint) {
  ScopedPaint dc(window);
  const PaintRecord& p = dc.Area();
  const RectPx area{p.left, p.top, p.right - p.left, p.bottom - p.top};
  if (m_persistent) {
    Grow(window);
    if (m_canvas) {
      Gdi().BitBlt(dc.get(), area, m_canvas.Dc(), {area.x, area.y}, kRopSrcCopy);
      return;
    }
  }
  FillBackground(dc.get(), area, m_backColor, m_picture);
  if (paint) paint(dc.get());
}

}  // namespace orv
