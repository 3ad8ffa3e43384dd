// The zoom window's copies from the frozen image.
#include "freeze/core/FrozenView.h"

namespace orv {
namespace {
constexpr int kBadgeW = 19, kBadgeH = 16;
}

// Without its window no DC is taken: GetDC of nullptr would draw onto the whole screen.
void CopyFrozenView(GdiWindow view, GdiDc frozen, const RectPx& dest, const PointPx& src) {
  if (!view || !frozen) return;
  ScopedGetDc target(view);
  if (target.get()) Gdi().BitBlt(target.get(), dest, frozen, src, kRopSrcCopy);
}

bool StretchFrozenView(GdiWindow view, GdiDc frozen, const RectPx& dest, const RectPx& src) {
  if (!view || !frozen) return false;
  ScopedGetDc target(view);
  if (!target.get()) return false;
  return Gdi().StretchBlt(target.get(), dest, frozen, src, kRopSrcCopy);
}

void CopyBadge(GdiDc badgeBox, GdiDc sheet, const PointPx& cell) {
  if (badgeBox && sheet) Gdi().BitBlt(badgeBox, {0, 0, kBadgeW, kBadgeH}, sheet, cell, kRopSrcCopy);
}

}  // namespace orv
