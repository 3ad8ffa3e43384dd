// Pen figures drawn into an image through the GDI seam: the pen, the null brush and the mode selected for
// one figure and put back after it, and everything made for a figure deleted with it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frame/core/Gdi.h"
#include "frame/core/Geometry.h"

namespace orv {

inline constexpr int kRop2CopyPen = 13, kRop2XorPen = 7;

struct PenStyle {
  int width = 1;
  uint32_t color = 0;  // COLORREF
  int mode = kRop2CopyPen;
};

void DrawPenLine(GdiDc dc, PointPx from, PointPx to, const PenStyle& pen);
// The outline of the rectangle with corners p and q, both included.
void DrawPenBox(GdiDc dc, PointPx p, PointPx q, const PenStyle& pen);
void DrawPenCircle(GdiDc dc, PointPx centre, int radius, const PenStyle& pen);
// A polygon region (alternate fill) filled with a solid brush in copy mode; the brush is deleted, then
// the region.
void FillPolygonRegion(GdiDc dc, const PointPx* points, size_t count, uint32_t color);

}  // namespace orv
