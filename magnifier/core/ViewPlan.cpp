// Drawing requests for the plain paint and for a source that crosses a screen edge.
#include "magnifier/core/ViewPlan.h"

#include <cstdlib>

namespace orv {
namespace {

DrawRequest Black(int32_t x, int32_t y, int32_t w, int32_t h) { return {DrawKind::Black, {x, y, w, h}, {}}; }

// Nothing is left to copy when a strip takes the whole width or height of the view.
void AddCopy(ViewPlan& plan, RectPx dest, RectPx src) {
  if (dest.width <= 0 || dest.height <= 0 || src.width <= 0 || src.height <= 0) return;
  plan.Add({DrawKind::Copy, dest, src});
}

bool WhollyOffScreen(const WatchState& s) {
  const int64_t l = s.srcOrigin.x, t = s.srcOrigin.y;
  return l + s.srcW <= 0 || l >= s.screenWPx || t + s.srcH <= 0 || t >= s.screenHPx;
}

}  // namespace

ViewPlan PlanView(const WatchState& s) {
  const Overflow o = ComputeOverflow(s);
  if (o.dx == 0 && o.dy == 0) {
    ViewPlan plan;
    plan.Add(
        {DrawKind::Copy, {0, 0, s.picture.width, s.picture.height}, {s.srcOrigin.x, s.srcOrigin.y, s.srcW, s.srcH}});
    return plan;
  }
  return PlanClippedView(s, o);
}

ViewPlan PlanClippedView(const WatchState& s, Overflow o) {
  const int32_t W = s.picture.width, H = s.picture.height;
  const int32_t L = s.srcOrigin.x, T = s.srcOrigin.y;
  ViewPlan plan;
  // Beyond a monitor left of or above the screen nothing of the source is on it:
  // the table's copies would get negative sizes and mirror the screen.
  if (WhollyOffScreen(s)) {
    plan.Add(Black(0, 0, W, H));
    return plan;
  }
  const int32_t zoom = s.zoom < 1 ? 1 : s.zoom;
  const int32_t adx = std::abs(o.dx), ady = std::abs(o.dy);
  const int32_t a = adx * zoom, b = ady * zoom;
  const int32_t narrowW = s.srcW - adx, lowH = s.srcH - ady;

  if (o.dx < 0) {
    plan.Add(Black(0, 0, a, H));
    if (o.dy == 0) {
      AddCopy(plan, {a, 0, W - a, H}, {0, T, narrowW, s.srcH});
    } else if (o.dy < 0) {
      AddCopy(plan, {a, b, W - a, H - b}, {0, 0, narrowW, lowH});
      plan.Add(Black(a, 0, W - a, b));
    } else {
      AddCopy(plan, {a, 0, W - a, H - b}, {0, T, narrowW, lowH});
      plan.Add(Black(a, H - b, W - a, b));
    }
  } else if (o.dx > 0) {
    plan.Add(Black(W - a, 0, a, H));
    if (o.dy == 0) {
      AddCopy(plan, {0, 0, W - a, H}, {L, T, narrowW, s.srcH});
    } else if (o.dy < 0) {
      AddCopy(plan, {0, b, W - a, H - b}, {L, 0, narrowW, lowH});
      plan.Add(Black(0, 0, W, b));
    } else {
      // The corner picture's width is cut by the view's right edge.
      plan.Add({DrawKind::Corner, {W - a, H - b, W, b}, {0, 0, W, b}});
      AddCopy(plan, {0, 0, W - a, H - b}, {L, T, narrowW, lowH});
      plan.Add(Black(0, H - b, W - a, b));
    }
  } else if (o.dy < 0) {
    AddCopy(plan, {0, b, W, H - b}, {L, 0, s.srcW, lowH});
    plan.Add(Black(0, 0, W, b));
  } else {
    AddCopy(plan, {0, 0, W, H - b}, {L, T, s.srcW, lowH});
    plan.Add(Black(0, H - b, W, b));
  }
  return plan;
}

}  // namespace orv
