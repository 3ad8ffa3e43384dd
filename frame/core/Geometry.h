// Plain pixel and twip geometry shared by the tools' cores and shells.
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

// A window's outer top-left corner in whole twips.
struct TwipsPoint {
  int32_t x = 0, y = 0;
  bool operator==(const TwipsPoint&) const = default;
};

// Twips per pixel across and down (15 at 96 dpi, 12 at 120, 7.5 at 192).
struct TwipsPerPixel {
  double x = 15, y = 15;
  bool operator==(const TwipsPerPixel&) const = default;
};

}  // namespace orv
