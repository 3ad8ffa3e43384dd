// Wakely's splash picture: a raised grey panel with a cloud strip, the suite's name and a box for the start lines.
#pragma once

#include "art/core/Canvas.h"
#include "art/core/Image.h"

namespace orv {

// Wakely prints "Starting ..." lines from (110, 100) down inside this box, so it stays empty.
constexpr Rect kSplashTextBox = {95, 89, 316, 187};

Picture SplashPicture();  // 332 x 200, 8-bit

}  // namespace orv
