// Clamping, source corners, size limits, the retry of a failed stretch, and the key table.
#include "freeze/core/ZoomGeometry.h"

#include <cmath>

#include "frame/core/NumberText.h"

namespace orv {

// Computes where the zoom window stands and which frozen pixels fill it, keeping no state between
// calls. The corner ClampView returns in twips is the one ZoomSourceOrigin takes to find the
// source pixel, and StretchRetry repeats a failing copy through the callback it is given. ZoomKey
// and PanStep turn a key into a direction and a step length.
ClampedView ClampView(int32_t centerX, int32_t centerY, int32_t fw, int32_t fh, int32_t sw, int32_t sh) {
  ClampedView v;
  v.centerX = centerX;
  v.centerY = centerY;
  v.x = centerX - fw / 2;
  v.y = centerY - fh / 2;
  v.windowX = v.x;
  v.windowY = v.y;
  if (v.x > sw - fw) {
    v.x = sw - fw;
    v.centerX = sw - fw / 2;
  }
  if (v.y > sh - fh) {
    v.y = sh - fh;
    v.centerY = sh - fh / 2;
  }
  // Tested after the far edge, so a window larger than the screen, whose far limit is negative,
  // ends at 0.
  if (v.y < 0) {
    v.y = 0;
    v.centerY = fh / 2;
  }
  if (v.x < 0) {
    v.x = 0;
    v.centerX = fw / 2;
  }
  if (v.windowX > sw - fw) v.windowX = sw - fw;
  if (v.windowX < 0) v.windowX = 0;
  if (v.windowY > sh - fh) v.windowY = sh - fh;
  if (v.windowY < 0) v.windowY = 0;
  return v;
}

float ZoomDivisor(int32_t zoom) {
  // Not 2z / (z - 1) from zoom 4 on: these are the values the view has always been drawn with.
  switch (zoom) {
    case 2:
      return 4.0f;
    case 3:
      return 3.0f;
    case 4:
      return 2.75f;
    case 5:
      return 2.55f;
    case 6:
      return 2.475f;
    default:
      return 0.0f;
  }
}

// At least 1, because twips are divided by it: 0.4 rounds to 0 and would otherwise divide by zero.
int32_t WholeTwipsPerPixel(double tpp) {
  const int32_t whole = static_cast<int32_t>(RoundHalfEven(tpp));
  return whole < 1 ? 1 : whole;
}

// The offset moves the corner inward, towards the middle of the window's area. At zoom 2 with x
// 1500, fw 1440, tpx 15 and frame 4 it is 360, giving 1860 / 15 + 4 = 128. Zoom must not exceed 6,
// beyond which the divisor is 0.
PointPx ZoomSourceOrigin(int32_t zoom, int32_t x, int32_t y, int32_t fw, int32_t fh, int32_t tpx, int32_t tpy,
                         int32_t frame) {
  if (zoom <= 1) return {x / tpx + frame, y / tpy + frame};
  const float k = ZoomDivisor(zoom);
  const float offsetX = static_cast<float>(fw) / k, offsetY = static_cast<float>(fh) / k;
  const auto sx = static_cast<int32_t>(RoundHalfEven(x + static_cast<double>(offsetX)));
  const auto sy = static_cast<int32_t>(RoundHalfEven(y + static_cast<double>(offsetY)));
  return {sx / tpx + frame, sy / tpy + frame};
}

SizeLimits ZoomSizeLimits(int32_t tpx) {
  const int32_t u = 720 / tpx;
  return {{u, u}, {6 * u, 6 * u}};
}

// The count does not tell success: a 1 x 1 copy makes one call either way. An empty size makes
// none.
int StretchRetry(const RectPx& dest, const RectPx& src, const StretchCall& stretch) {
  RectPx d = dest, s = src;
  int calls = 0;
  // Each halving shrinks the sizes, so the loop ends by the 32nd call at the latest.
  while (d.width > 0 && d.height > 0 && s.width > 0 && s.height > 0) {
    ++calls;
    if (stretch(d, s)) break;
    d.width /= 2;
    d.height /= 2;
    s.width /= 2;
    s.height /= 2;
  }
  return calls;
}

KeyAction ZoomKey(int keyCode) {
  switch (keyCode) {
    case kKeyDown:
      return {KeyKind::Pan, 0, 1};
    case kKeyUp:
      return {KeyKind::Pan, 0, -1};
    case kKeyLeft:
      return {KeyKind::Pan, -1, 0};
    case kKeyRight:
      return {KeyKind::Pan, 1, 0};
    case kKeyAdd:
      return {KeyKind::ZoomIn};
    case kKeySubtract:
      return {KeyKind::ZoomOut};
    case kKeyEscape:
      return {KeyKind::Escape};
    default:
      return {};
  }
}

int32_t PanStep(int shift, int32_t tpx) { return (shift & kShiftMask) ? 3 * tpx : tpx; }

}  // namespace orv
