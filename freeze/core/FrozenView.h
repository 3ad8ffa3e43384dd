// Copies out of the frozen image through the GDI seam: the view into the zoom window's client area, and
// a badge cell of the sheet into the badge box. Each window DC is taken for the one copy and given back
// whatever happens; the live screen is never read here.
#pragma once
#include "frame/core/GdiHandles.h"

namespace orv {

// BitBlt of the frozen pixels at `src` into `dest` of the view's client area (zoom 1).
void CopyFrozenView(GdiWindow view, GdiDc frozen, const RectPx& dest, const PointPx& src);
// StretchBlt of `src` of the frozen image onto `dest` (zoom 2 to 6); its result, false when nothing was
// drawn (no window, no image, no DC).
bool StretchFrozenView(GdiWindow view, GdiDc frozen, const RectPx& dest, const RectPx& src);
// The 19 x 16 badge cell at `cell` of the sheet into the badge box's image.
void CopyBadge(GdiDc badgeBox, GdiDc sheet, const PointPx& cell);

}  // namespace orv
