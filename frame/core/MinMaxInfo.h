// The size-limit record behind WM_GETMINMAXINFO, read and written through a plain copy, and the limits
// a tool puts into it.
#pragma once
#include <cstdint>

#include "frame/core/Geometry.h"

namespace orv {

// Same layout as the platform's MINMAXINFO: five POINTs, 40 bytes.
struct MinMaxInfo {
  struct Point {
    int32_t x = 0, y = 0;
    bool operator==(const Point&) const = default;
  };
  Point ptReserved, ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize;
  bool operator==(const MinMaxInfo&) const = default;
};
static_assert(sizeof(MinMaxInfo) == 40, "MINMAXINFO is 40 bytes");

// A window's smallest and largest outer size in pixels, sizing frame included.
struct SizeLimits {
  SizePx min, max;
  bool operator==(const SizeLimits&) const = default;
};

// The largest size into ptMaxSize and ptMaxTrackSize, the smallest into ptMinTrackSize; the reserved
// point and the maximised position stay as the system gave them.
inline void ApplySizeLimits(MinMaxInfo& info, const SizeLimits& limits) {
  info.ptMaxSize = {limits.max.width, limits.max.height};
  info.ptMaxTrackSize = {limits.max.width, limits.max.height};
  info.ptMinTrackSize = {limits.min.width, limits.min.height};
}

}  // namespace orv
