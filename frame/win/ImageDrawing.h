// Drawing into a pane's persistent image with a pen width and a pen mode: lines, boxes, circles and
// filled polygons. Each figure repaints only the box it can have changed.
#pragma once
#include <windows.h>

#include <cstddef>

#include "frame/core/Geometry.h"
#include "frame/win/Pane.h"

namespace orv {

class ImageDrawing {
 public:
  explicit ImageDrawing(Pane& pane) : m_pane(pane) {}

  void SetDrawWidth(int width) { m_width = width < 1 ? 1 : width; }
  void SetDrawMode(int rop2) { m_mode = rop2; }  // R2_COPYPEN, R2_XORPEN

  void Line(PointPx from, PointPx to, COLORREF color);
  void Box(PointPx p, PointPx q, COLORREF color);  // outline, both corners included
  void Circle(PointPx centre, int radius, COLORREF color);
  // Filled through a polygon region (alternate fill) with a solid brush, always in copy mode.
  void FillPolygon(const PointPx* points, size_t count, COLORREF color);

 private:
  void Invalidate(const EllipseBox& box);

  Pane& m_pane;
  int m_width = 1;
  int m_mode = R2_COPYPEN;
};

}  // namespace orv
