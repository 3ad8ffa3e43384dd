// One pen per figure, selected with the null brush for the call and deleted after it.
#include "frame/core/PenFigures.h"

#include <algorithm>

#include "frame/core/GdiHandles.h"

namespace orv {
namespace {

class PenScope {
 public:
  PenScope(GdiDc dc, const PenStyle& style)
      : m_pen(static_cast<HPEN__*>(Gdi().CreatePen(style.width, style.color))),
        m_select(dc, m_pen.get()),
        m_brush(dc, Gdi().NullBrush()),
        m_dc(dc),
        m_oldMode(Gdi().SetROP2(dc, style.mode)) {}
  ~PenScope() {
    if (m_oldMode) Gdi().SetROP2(m_dc, m_oldMode);
  }
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;
  explicit operator bool() const { return static_cast<bool>(m_pen); }

 private:
  UniquePen m_pen;  // deleted last, after both selections are undone
  ScopedSelect m_select;
  ScopedSelect m_brush;
  GdiDc m_dc;
  int m_oldMode;
};

}  // namespace

void DrawPenLine(GdiDc dc, PointPx from, PointPx to, const PenStyle& pen) {
  PenScope scope(dc, pen);
  if (scope) Gdi().Line(dc, from, to);
}

void DrawPenBox(GdiDc dc, PointPx p, PointPx q, const PenStyle& pen) {
  PenScope scope(dc, pen);
  if (scope) {
    Gdi().Rectangle(dc, {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x) + 1, std::max(p.y, q.y) + 1});
  }
}

void DrawPenCircle(GdiDc dc, PointPx centre, int radius, const PenStyle& pen) {
  PenScope scope(dc, pen);
  if (scope) {
    Gdi().Ellipse(dc, {centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1});
  }
}

void FillPolygonRegion(GdiDc dc, const PointPx* points, size_t count, uint32_t color) {
  if (count == 0) return;
  // The brush is declared after the region, so it is deleted first, then the region.
  UniqueRegion region(Gdi().CreatePolygonRgn(points, static_cast<int>(count)));
  UniqueBrush brush(static_cast<HBRUSH__*>(Gdi().CreateSolidBrush(color)));
  if (!region || !brush) return;
  const int oldMode = Gdi().SetROP2(dc, kRop2CopyPen);
  Gdi().FillRgn(dc, region.get(), brush.get());
  if (oldMode) Gdi().SetROP2(dc, oldMode);
}

}  // namespace orv
