// Where a window stands when it is centred on the screen, in twips.
#pragma once
#include <cstdint>

#include "frame/core/Geometry.h"

namespace orv {

// Left = screen width \ 2 - window width \ 2, Top likewise down; each size is
// first made whole (halves to even), "\" drops the remainder.
TwipsPoint CentredOrigin(double screenWidth, double screenHeight, double windowWidth, double windowHeight);

}  // namespace orv
