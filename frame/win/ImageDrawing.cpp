// Pen figures into the persistent image: one pen per figure, selected for the call and deleted after
// it, so that nothing made for a figure outlives it.
#include "frame/win/ImageDrawing.h"

#include <algorithm>
#include <vector>

#include "frame/core/DrawBounds.h"
#include "frame/win/Handles.h"

namespace orv {
namespace {

// The pen, the null brush (outlines only) and the mode selected for one figure, all put back after.
class PenScope {
 public:
  PenScope(HDC dc, int width, COLORREF color, int mode)
      : m_pen(CreatePen(PS_SOLID, width, color)),
        m_select(dc, m_pen.get()),
        m_brush(dc, GetStockObject(NULL_BRUSH)),
        m_dc(dc),
        m_oldMode(SetROP2(dc, mode)) {}
  ~PenScope() {
    if (m_oldMode) SetROP2(m_dc, m_oldMode);
  }
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;

 private:
  UniquePen m_pen;  // deleted last, after both selections are undone
  ScopedSelect m_select;
  ScopedSelect m_brush;
  HDC m_dc;
  int m_oldMode;
};

}  // namespace

void ImageDrawing::Invalidate(const EllipseBox& box) {
  const RECT area{box.left, box.top, box.right, box.bottom};
  m_surface.InvalidatePixels(area);
}

void ImageDrawing::Line(PointPx from, PointPx to, COLORREF color) {
  if (HDC dc = m_surface.ImageDc()) {
    PenScope pen(dc, m_width, color, m_mode);
    MoveToEx(dc, from.x, from.y, nullptr);
    ::LineTo(dc, to.x, to.y);
  }
  m_current = to;
  Invalidate(LineBounds(from, to, m_width));
}

void ImageDrawing::Box(PointPx p, PointPx q, COLORREF color) {
  if (HDC dc = m_surface.ImageDc()) {
    PenScope pen(dc, m_width, color, m_mode);
    Rectangle(dc, std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x) + 1, std::max(p.y, q.y) + 1);
  }
  m_current = q;
  Invalidate(BoxBounds(p, q, m_width));
}

void ImageDrawing::Circle(PointPx centre, int radius, COLORREF color) {
  if (HDC dc = m_surface.ImageDc()) {
    PenScope pen(dc, m_width, color, m_mode);
    Ellipse(dc, centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1);
  }
  m_current = centre;
  Invalidate(CircleBounds(centre, radius, m_width));
}

void ImageDrawing::FillPolygon(const PointPx* points, size_t count, COLORREF color) {
  HDC dc = m_surface.ImageDc();
  if (!dc || count == 0) return;
  std::vector<POINT> corners;
  for (size_t i = 0; i < count; ++i) corners.push_back({points[i].x, points[i].y});
  // The brush is declared after the region, so it is deleted first, then the region.
  UniqueRegion region(CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), ALTERNATE));
  UniqueBrush brush(CreateSolidBrush(color));
  if (region && brush) {
    const int oldMode = SetROP2(dc, R2_COPYPEN);
    FillRgn(dc, region.get(), brush.get());
    if (oldMode) SetROP2(dc, oldMode);
  }
  Invalidate(PolygonBounds(points, count));
}

}  // namespace orv
