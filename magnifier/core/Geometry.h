// Plain pixel and twip geometry shared by the magnifier's core and shell.
#pragma once
#include <cstdint>

namespace orv {

struct PointPx {
  int32_t x = 0, y = 0;
  bool operator==(const PointPx&) const = default;
};

struct SizePx {
  int32_t width = 0, height = 0;
  bool operator==(const SizePx&) const = default;
};

// x, y, width, height, as the drawing calls take them.
struct RectPx {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const RectPx&) const = default;
};

// A bounding box as CreateEllipticRgn takes it: right and bottom edges excluded.
struct EllipseBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const EllipseBox&) const = default;
};

// A window's outer position and size in whole twips.
struct TwipsBox {
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipsBox&) const = default;
};

struct PointTwips {
  int32_t left = 0, top = 0;
  bool operator==(const PointTwips&) const = default;
};

}  // namespace orv
