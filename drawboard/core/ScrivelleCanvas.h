// What the drawing surface asks of its persistent image: the pen width and the four kinds of figure.
#pragma once
#include <cstdint>

#include "drawboard/core/ArrowHead.h"
#include "frame/core/Geometry.h"

namespace orv {

enum class PenMode { Copy = 13, Xor = 7 };  // R2_COPYPEN, R2_XORPEN

inline constexpr uint32_t kRubberColor = 0xFFFFFF;  // XOR with white inverts what it covers

class ScrivelleCanvas {
 public:
  virtual ~ScrivelleCanvas() = default;
  virtual void SetPenWidth(int width) = 0;
  virtual void DrawLine(PointPx from, PointPx to, uint32_t color, PenMode mode) = 0;
  // The outline of the rectangle with opposite corners p and q.
  virtual void DrawBox(PointPx p, PointPx q, uint32_t color, PenMode mode) = 0;
  virtual void DrawCircle(PointPx centre, double radius, uint32_t color, PenMode mode) = 0;
  // Filled with a solid brush of the colour through a polygon region (alternate fill).
  virtual void FillArrowHead(const ArrowHead& head, uint32_t color) = 0;
};

}  // namespace orv
