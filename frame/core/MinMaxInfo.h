// The size-limit record behind WM_GETMINMAXINFO, read and written through a plain copy.
#pragma once
#include <cstdint>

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

}  // namespace orv
