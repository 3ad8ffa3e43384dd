// The pixels a figure drawn with a pen can touch: its bounding box widened by the pen width, as the
// rectangle to repaint from a persistent image (right and bottom edges excluded).
#pragma once
#include <cstddef>

#include "frame/core/Geometry.h"

namespace orv {

EllipseBox LineBounds(PointPx from, PointPx to, int penWidth);
// The outline of the rectangle with corners p and q, both included.
EllipseBox BoxBounds(PointPx p, PointPx q, int penWidth);
EllipseBox CircleBounds(PointPx centre, int radius, int penWidth);
// A filled polygon's own pixels (no pen).
EllipseBox PolygonBounds(const PointPx* points, size_t count);
// The smallest box holding both; an empty box (right <= left) holds nothing.
EllipseBox UnionBounds(const EllipseBox& a, const EllipseBox& b);

}  // namespace orv
