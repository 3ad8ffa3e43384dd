// Pen figures into the persistent image, each repainting only the box it can have changed.
#include "frame/win/ImageDrawing.h"

#include "frame/core/DrawBounds.h"
#include "frame/core/PenFigures.h"

namespace orv {

void ImageDrawing::Invalidate(const EllipseBox& box) {
  const RECT area{box.left, box.top, box.right, box.bottom};
  m_pane.InvalidatePixels(area);
}

void ImageDrawing::Line(PointPx from, PointPx to, COLORREF color) {
  if (HDC dc = m_pane.ImageDc()) DrawPenLine(dc, from, to, {m_width, color, m_mode});
  Invalidate(LineBounds(from, to, m_width));
}

void ImageDrawing::Box(PointPx p, PointPx q, COLORREF color) {
  if (HDC dc = m_pane.ImageDc()) DrawPenBox(dc, p, q, {m_width, color, m_mode});
  Invalidate(BoxBounds(p, q, m_width));
}

void ImageDrawing::Circle(PointPx centre, int radius, COLORREF color) {
  if (HDC dc = m_pane.ImageDc()) DrawPenCircle(dc, centre, radius, {m_width, color, m_mode});
  Invalidate(CircleBounds(centre, radius, m_width));
}

void ImageDrawing::FillPolygon(const PointPx* points, size_t count, COLORREF color) {
  HDC dc = m_pane.ImageDc();
  if (!dc || count == 0) return;
  FillPolygonRegion(dc, points, count, color);
  Invalidate(PolygonBounds(points, count));
}

}  // namespace orv
