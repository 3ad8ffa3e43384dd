// The watch window's pure steps.
#include "magnifier/core/WatchState.h"

#include <cstdlib>

namespace orv {

void CenterOnCursor(WatchState& s) {
  s.srcOrigin.x = s.curPos.x - s.srcW / 2;
  s.srcOrigin.y = s.curPos.y - s.srcH / 2;
}

void ComputeSourceSize(WatchState& s) {
  // A stored zoom below 1 is raised at start; the guard keeps a bad state from dividing by 0.
  const int32_t zoom = s.zoom < 1 ? 1 : s.zoom;
  // At least one pixel: a zoom larger than the view would otherwise copy nothing and show a blank view.
  s.srcW = s.picture.width / zoom;
  s.srcH = s.picture.height / zoom;
  if (s.srcW < 1) s.srcW = 1;
  if (s.srcH < 1) s.srcH = 1;
}

Overflow ComputeOverflow(const WatchState& s) {
  const int64_t left = s.srcOrigin.x, top = s.srcOrigin.y;
  const int64_t beyondRight = left + s.srcW - s.screenWPx;
  const int64_t beyondBottom = top + s.srcH - s.screenHPx;
  Overflow o;
  o.dx = static_cast<int32_t>((left < 0 ? left : 0) + (beyondRight > 0 ? beyondRight : 0));
  o.dy = static_cast<int32_t>((top < 0 ? top : 0) + (beyondBottom > 0 ? beyondBottom : 0));
  return o;
}

bool TrackingStep(WatchState& s, std::optional<PointPx> cursor) {
  if (s.forcedTicks > 0) --s.forcedTicks;
  if (cursor) s.curPos = *cursor;
  // Movement counts from the last repaint, not from the last poll.
  const int64_t movedX = std::llabs(static_cast<int64_t>(s.curPos.x) - s.lastPos.x);
  const int64_t movedY = std::llabs(static_cast<int64_t>(s.curPos.y) - s.lastPos.y);
  if (movedX < 2 && movedY < 2 && s.forcedTicks == 0 && s.trackOnlyWhenMoving) return false;
  s.lastPos = s.curPos;
  CenterOnCursor(s);
  return true;
}

void ZoomClick(WatchState& s, int button) {
  if (button == kRightButton) {
    s.zoom = static_cast<int16_t>(s.zoom - 1 < kMinZoom ? kMinZoom : s.zoom - 1);
  } else {
    s.zoom = static_cast<int16_t>(s.zoom + 1 > kMaxZoom ? kMaxZoom : s.zoom + 1);
  }
  ComputeSourceSize(s);
  CenterOnCursor(s);  // with the pointer of the last poll; LastPos stays
}

RectPx PictureLayout(SizePx client) {
  return RectPx{kPictureLeft, kPictureTop, client.width > 3 ? client.width - 3 : 0,
                client.height > 3 ? client.height - 3 : 0};
}

RoundShape ComputeRoundShape(RectPx picture, SizePx client, SizePx frame) {
  RoundShape shape;
  // The view's ellipse starts at its own position in the window, not at (0, 0).
  shape.picture = EllipseBox{picture.x, picture.y, picture.width, picture.height};
  shape.window =
      EllipseBox{frame.width - 2, frame.height - 2, client.width + frame.width + 3, client.height + frame.height + 3};
  return shape;
}

}  // namespace orv
