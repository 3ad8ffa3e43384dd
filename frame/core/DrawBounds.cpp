// Bounding boxes of pen figures, widened by the pen on every side.
#include "frame/core/DrawBounds.h"

#include <algorithm>

namespace orv {
namespace {

EllipseBox Widened(int32_t left, int32_t top, int32_t right, int32_t bottom, int penWidth) {
  // A wide pen is centred on the figure; a whole width on each side also covers its end caps and joins.
  const int32_t w = std::max(penWidth, 1);
  return {left - w, top - w, right + w + 1, bottom + w + 1};
}

}  // namespace

EllipseBox LineBounds(PointPx from, PointPx to, int penWidth) {
  return Widened(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y),
                 penWidth);
}

EllipseBox BoxBounds(PointPx p, PointPx q, int penWidth) { return LineBounds(p, q, penWidth); }

EllipseBox CircleBounds(PointPx centre, int radius, int penWidth) {
  return Widened(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, penWidth);
}

EllipseBox PolygonBounds(const PointPx* points, size_t count) {
  if (count == 0) return {};
  EllipseBox box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
  for (size_t i = 1; i < count; ++i) {
    box.left = std::min(box.left, points[i].x);
    box.top = std::min(box.top, points[i].y);
    box.right = std::max(box.right, points[i].x + 1);
    box.bottom = std::max(box.bottom, points[i].y + 1);
  }
  return box;
}

EllipseBox UnionBounds(const EllipseBox& a, const EllipseBox& b) {
  if (a.right <= a.left || a.bottom <= a.top) return b;
  if (b.right <= b.left || b.bottom <= b.top) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace orv
