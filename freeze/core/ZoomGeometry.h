// The zoom window's geometry: where it may stand, what part of the frozen image it shows at each
// zoom, its size limits, and the halving of a failed enlarged copy.
#pragma once
#include <cstdint>
#include <functional>

#include "frame/core/Geometry.h"
#include "frame/core/InputCodes.h"
#include "frame/core/MinMaxInfo.h"

namespace orv {

// The window's corner and the magnified point after clamping, all in twips.
struct ClampedView {
  int32_t x = 0, y = 0;              // the source's reference corner
  int32_t centerX = 0, centerY = 0;  // the stored point, moved with the window at an edge
  int32_t windowX = 0, windowY = 0;  // where the window's outer corner goes
  bool operator==(const ClampedView&) const = default;
};

// The point (centerX, centerY) and a window of fw x fh on a screen of sw x sh: the window never
// leaves the screen and always lies over what it shows; at an edge the stored point becomes the
// window's centre.
ClampedView ClampView(int32_t centerX, int32_t centerY, int32_t fw, int32_t fh, int32_t sw, int32_t sh);

// The divisor of zoom 2 to 6 (single precision); 0 for any other zoom.
float ZoomDivisor(int32_t zoom);

// Twips per pixel taken as a whole number.
int32_t WholeTwipsPerPixel(double tpp);

// The frozen image's pixel that goes to the client's (0, 0): x, y the reference corner (twips), fw,
// fh the outer size (twips), frame the sizing frame (pixels).
PointPx ZoomSourceOrigin(int32_t zoom, int32_t x, int32_t y, int32_t fw, int32_t fh, int32_t tpx, int32_t tpy,
                         int32_t frame);

// The outer size between half an inch (u = 720 \ tpx pixels) and three inches (6u), both axes by u.
SizeLimits ZoomSizeLimits(int32_t tpx);

// StretchBlt once, and on failure again with the four sizes halved (corners unchanged), until one
// succeeds or a halved size reaches 0. Returns the number of calls made.
using StretchCall = std::function<bool(const RectPx& dest, const RectPx& src)>;
int StretchRetry(const RectPx& dest, const RectPx& src, const StretchCall& stretch);

// What a key does on the zoom window.
enum class KeyKind { None, Pan, ZoomIn, ZoomOut, Escape };
struct KeyAction {
  KeyKind kind = KeyKind::None;
  int dx = 0, dy = 0;  // pan direction, in steps
  bool operator==(const KeyAction&) const = default;
};
KeyAction ZoomKey(int keyCode);
// One pixel in twips (tpx, also vertically), three with Shift (bit 1 of the shift state).
int32_t PanStep(int shift, int32_t tpx);

}  // namespace orv
