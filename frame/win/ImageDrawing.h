// Drawing into a surface's persistent image with a pen width, a pen mode and a current position:
// lines, boxes, circles and filled polygons. Each figure repaints only the box it can have changed.
#pragma once
#include <windows.h>

#include <cstddef>

#include "frame/core/Geometry.h"
#include "frame/win/Surface.h"

namespace orv {

class ImageDrawing {
 public:
  explicit ImageDrawing(Surface& surface) : m_surface(surface) {}

  void SetDrawWidth(int width) { m_width = width < 1 ? 1 : width; }
  int DrawWidth() const { return m_width; }
  void SetDrawMode(int rop2) { m_mode = rop2; }  // R2_COPYPEN, R2_XORPEN
  int DrawMode() const { return m_mode; }
  PointPx CurrentPosition() const { return m_current; }
  void SetCurrentPosition(PointPx at) { m_current = at; }

  // Each leaves the current position at its second point (a circle at its centre).
  void Line(PointPx from, PointPx to, COLORREF color);
  void LineTo(PointPx to, COLORREF color) { Line(m_current, to, color); }
  void Box(PointPx p, PointPx q, COLORREF color);  // outline, both corners included
  void Circle(PointPx centre, int radius, COLORREF color);
  // Filled through a polygon region (alternate fill) with a solid brush, always in copy mode.
  void FillPolygon(const PointPx* points, size_t count, COLORREF color);

 private:
  void Invalidate(const EllipseBox& box);

  Surface& m_surface;
  int m_width = 1;
  int m_mode = R2_COPYPEN;
  PointPx m_current;
};

}  // namespace orv
