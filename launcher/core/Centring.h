// Where a window stands when it is centred on the screen, in twips.
#pragma once
#include <cstdint>

namespace orv {

struct TwipsPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const TwipsPoint&) const = default;
};

// Left = screen width \ 2 - window width \ 2, Top likewise down; each size is
// first made whole (halves to even), "\" drops the remainder.
TwipsPoint CentredOrigin(double screenWidth, double screenHeight, double windowWidth, double windowHeight);

}  // namespace orv
