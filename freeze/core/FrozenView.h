// One drawing pass over the zoom window through the GDI seam: the view copied out of the frozen image
// and the badge cell of the sheet, all through the one window DC taken for the pass and given back at
// its end whatever happens; the live screen is never read here.
#pragma once
#include <optional>

#include "frame/core/GdiHandles.h"
#include "freeze/core/FramletPlatform.h"

namespace orv {

class FrozenViewPass : public ZoomViewCanvas {
 public:
  // Without its window no DC is taken: GetDC of nullptr would draw onto the whole screen.
  FrozenViewPass(GdiWindow view, GdiDc frozen, GdiDc badgeBox, GdiDc sheet);

  // BitBlt of the frozen pixels at `src` into `dest` of the client area (zoom 1).
  void CopyView(const RectPx& dest, const PointPx& src) override;
  // StretchBlt of `src` of the frozen image onto `dest` (zoom 2 to 6); false when nothing was drawn (no
  // window, no image, no DC) or the stretch failed.
  bool StretchView(const RectPx& dest, const RectPx& src) override;
  // The 19 x 16 cell at `cell` of the sheet into the badge box's image and onto the client area's
  // top-left corner, where the box stands.
  void DrawBadge(const PointPx& cell) override;

 private:
  GdiDc Target() const { return m_target ? m_target->get() : nullptr; }

  std::optional<ScopedGetDc> m_target;
  GdiDc m_frozen, m_badgeBox, m_sheet;
};

}  // namespace orv
