// Location screen placement and click mapping.
#include "magnifier/core/LocationMapping.h"

#include <cstdint>

#include "frame/core/NumberText.h"

namespace orv {
namespace {

// Whole twips from a computed value; values far outside any screen are held at the 32-bit range.
int32_t WholeTwips(double value) {
  const double r = RoundHalfEven(value);
  if (r < INT32_MIN) return INT32_MIN;
  if (r > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(r);
}

}  // namespace

TwipsPoint PlaceLocationScreen(int32_t screenW, int32_t screenH, int32_t ownW, int32_t ownH, int32_t watchTop,
                               int32_t watchH) {
  TwipsPoint p;
  p.x = WholeTwips((static_cast<double>(screenW) - ownW) / 2);
  p.y = WholeTwips((static_cast<double>(screenH) - ownH) / 2);
  // Only rows are compared, whatever the horizontal positions.
  const int64_t top = p.y;
  if (top + ownH > watchTop && top < static_cast<int64_t>(watchTop) + watchH) {
    if (screenH / 2.0 < watchTop + watchH / 2.0) {
      p.y = 200;
    } else {
      p.y = WholeTwips(static_cast<double>(screenH) - ownH - 400);
    }
  }
  return p;
}

TwipsPoint MapLocationClick(int32_t x, int32_t y, int32_t screenW, int32_t screenH, int32_t watchW, int32_t watchH) {
  const double dx = static_cast<double>(x) - kLocationOriginX;
  const double dy = static_cast<double>(y) - kLocationOriginY;
  // In doubles: a screen more than 32767 twips wide must not overflow.
  int64_t left = WholeTwips(screenW / static_cast<double>(kLocationDivisorX) * dx - watchW / 2.0);
  int64_t top = WholeTwips(screenH / static_cast<double>(kLocationDivisorY) * dy - watchH / 2.0);
  // Low edges first, then high edges.
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (left > static_cast<int64_t>(screenW) - watchW) left = static_cast<int64_t>(screenW) - watchW;
  if (top > static_cast<int64_t>(screenH) - watchH) top = static_cast<int64_t>(screenH) - watchH;
  return TwipsPoint{static_cast<int32_t>(left), static_cast<int32_t>(top)};
}

}  // namespace orv
