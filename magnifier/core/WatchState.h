// The watch window's state and the pure steps on it: source size, centring, overflow, tracking, zoom, layout.
#pragma once
#include <cstdint>
#include <optional>

#include "frame/core/Geometry.h"
#include "frame/core/InputCodes.h"

namespace orv {

inline constexpr int16_t kMinZoom = 1, kMaxZoom = 6;
inline constexpr int16_t kForcedTicksOnShow = 3;
inline constexpr int32_t kPictureLeft = 2, kPictureTop = 2;

struct WatchState {
  PointPx srcOrigin;  // left and top edge of the source rectangle (screen pixels)
  int32_t srcW = 0, srcH = 0;
  PointPx curPos, lastPos;
  int16_t zoom = 2;
  int16_t forcedTicks = 0;
  int32_t screenWPx = 0, screenHPx = 0;
  bool firstResize = false;
  bool trackOnlyWhenMoving = true;
  bool useLocationScreen = true;
  SizePx picture;  // picScreen's client size, W x H
};

void CenterOnCursor(WatchState& s);
void ComputeSourceSize(WatchState& s);

// How many source columns (dx) and rows (dy) lie beyond the screen: negative at
// the left or top, positive at the right or bottom.
struct Overflow {
  int32_t dx = 0, dy = 0;
  bool operator==(const Overflow&) const = default;
};
Overflow ComputeOverflow(const WatchState& s);

// One tick of the tracking timer: lowers the forcing counter first, takes the
// pointer (nothing when the read failed, keeping the last one) and says whether
// to repaint. On a repaint LastPos follows and the source is centred again.
bool TrackingStep(WatchState& s, std::optional<PointPx> cursor);

// A press in the view: the right button zooms out, any other in; bounds 1 and 6.
void ZoomClick(WatchState& s, int button);

// picScreen's place in the window for a client area of CW x CH.
RectPx PictureLayout(SizePx client);

// The two ellipses of the round shape: the view's, in its own coordinates, and
// the window's, in outer coordinates (origin at the sizing frame's corner).
struct RoundShape {
  EllipseBox picture;
  EllipseBox window;
  bool operator==(const RoundShape&) const = default;
};
RoundShape ComputeRoundShape(RectPx picture, SizePx client, SizePx frame);

}  // namespace orv
