// The filled arrow head at the tip end of a straight line: its point and two wings.
#pragma once
#include <array>

#include "frame/core/Geometry.h"

namespace orv {

// The polygon as the region is made of it: W2, W1, T and W2 again.
using ArrowHead = std::array<PointPx, 4>;

// The head of the line from tail to tip for pen width `width`: length 15 + 3 * width, its point
// 2.1 * width beyond the tip, the wings 22.5 degrees either side.
ArrowHead ArrowHeadFor(PointPx tail, PointPx tip, int width);

}  // namespace orv
