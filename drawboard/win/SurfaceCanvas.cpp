// Figures with their pen mode into the image; a circle's radius made whole, half to even.
#include "drawboard/win/SurfaceCanvas.h"

#include "frame/core/NumberText.h"

namespace orv {

void SurfaceCanvas::DrawLine(PointPx from, PointPx to, uint32_t color, PenMode mode) {
  m_drawing.SetDrawMode(static_cast<int>(mode));
  m_drawing.Line(from, to, color);
}

void SurfaceCanvas::DrawBox(PointPx p, PointPx q, uint32_t color, PenMode mode) {
  m_drawing.SetDrawMode(static_cast<int>(mode));
  m_drawing.Box(p, q, color);
}

void SurfaceCanvas::DrawCircle(PointPx centre, double radius, uint32_t color, PenMode mode) {
  m_drawing.SetDrawMode(static_cast<int>(mode));
  m_drawing.Circle(centre, static_cast<int>(RoundHalfEven(radius)), color);
}

void SurfaceCanvas::FillArrowHead(const ArrowHead& head, uint32_t color) {
  m_drawing.FillPolygon(head.data(), head.size(), color);
}

}  // namespace orv
