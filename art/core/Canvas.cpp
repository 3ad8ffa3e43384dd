// Plain drawing on an indexed image.
#include "art/core/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orv {

// Draws rectangles, lines, ellipses and polygons one pixel at a time into an image the canvas only
// refers to, so the image must outlive the canvas. Shapes end in Plot, which drops points outside
// the image. Frame and Bevel are built from this method, whose edges are inclusive; a rectangle
// with right below left draws nothing.
void Canvas::Fill(Rect r, uint8_t colour) {
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) m_image.Plot(x, y, colour);
}

void Canvas::Frame(Rect r, uint8_t colour) { Bevel(r, colour, colour, 1); }

// Each pass draws one ring, a pixel further in. The top and left lines stop one pixel short, so
// the top-right and bottom-left corners keep the bottomRight colour.
void Canvas::Bevel(Rect r, uint8_t topLeft, uint8_t bottomRight, int depth) {
  for (int d = 0; d < depth; ++d) {
    const Rect e{r.left + d, r.top + d, r.right - d, r.bottom - d};
    Fill({e.left, e.bottom, e.right, e.bottom}, bottomRight);
    Fill({e.right, e.top, e.right, e.bottom}, bottomRight);
    Fill({e.left, e.top, e.right - 1, e.top}, topLeft);
    Fill({e.left, e.top, e.left, e.bottom - 1}, topLeft);
  }
}

void Canvas::Line(Point from, Point to, uint8_t colour) {
  const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  const int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  // dy is negative, so err weighs both axes. From (0,0) to (4,2) err starts at 2, e2 is 4, both
  // tests pass and the first step is diagonal.
  int err = dx + dy;
  for (Point p = from;;) {
    m_image.Plot(p.x, p.y, colour);
    if (p.x == to.x && p.y == to.y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

void Canvas::FillEllipse(Rect b, uint8_t colour) {
  const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
  const double rx = b.Width() / 2.0, ry = b.Height() / 2.0;
  for (int y = b.top; y <= b.bottom; ++y)
    for (int x = b.left; x <= b.right; ++x) {
      // In a 4 x 4 box the radius is 2 and the centre 1.5, so a corner pixel gives 1.125 and stays
      // out.
      const double nx = (x - cx) / rx, ny = (y - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) m_image.Plot(x, y, colour);
    }
}

void Canvas::FillPolygon(const std::vector<Point>& corners, uint8_t colour) {
  if (corners.size() < 3) return;
  int top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  for (int y = top; y <= bottom; ++y) {
    // Corners have whole coordinates, so the half never meets one: horizontal edges are skipped
    // and b.y - a.y below is not zero.
    const double sy = y + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point a = corners[i], b = corners[(i + 1) % corners.size()];
      if ((a.y <= sy) == (b.y <= sy)) continue;
      crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x)
        m_image.Plot(x, y, colour);
  }
}

}  // namespace orv
