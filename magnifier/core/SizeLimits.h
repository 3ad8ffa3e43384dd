// The watch window's size limits as written into the system's MINMAXINFO record.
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

inline constexpr int32_t kWatchMinSize = 50, kWatchMaxSize = 200;

// Outer size, sizing frame included, between 50 and 200 pixels; the reserved
// point and the maximised position stay as the system gave them.
void ApplyWatchSizeLimits(MinMaxInfo& info);

}  // namespace orv
