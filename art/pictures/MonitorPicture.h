// The location screen's picture: a light grey monitor on a stand, on navy blue.
#pragma once

#include "art/core/Canvas.h"
#include "art/core/Image.h"

namespace orv {

// The screen area stands for the whole real screen; clicks are mapped from it, so it must stay put.
constexpr Rect kMonitorScreenArea = {22, 22, 173, 133};

Picture MonitorPicture();  // 195 x 179, 4-bit

}  // namespace orv
