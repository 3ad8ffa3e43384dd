// Carries out a paint's drawing requests through the GDI seam: each DC taken only when needed and
// released whatever happens.
#pragma once
#include "frame/core/GdiHandles.h"
#include "magnifier/core/ViewPlan.h"

namespace orv {

// Whether a part of the plan copies from the screen; black and the corner picture need no screen DC.
bool CopiesFromScreen(const ViewPlan& plan);

// Draws the requests in order from `screen` (and `corner` for the corner picture) into `view`, with the
// DC's default stretch mode, so enlarged pixels repeat. Black is a PatBlt, which needs no source.
void DrawRequests(GdiDc screen, GdiDc view, GdiDc corner, const ViewPlan& plan);

// Paints the view from a DC of the whole display kept between paints: taking and giving back
// GetDC(nullptr) for each paint cost as much as the copy itself. Without one, each paint takes GetDC.
class ViewPainter {
 public:
  void Paint(GdiWindow view, GdiDc corner, const ViewPlan& plan);
  // Gives the display DC back (sleeping, or the display changed); the next paint that copies makes it again.
  void ReleaseScreen() { m_display.reset(); }

 private:
  UniqueDc m_display;
};

// One PaintView: the screen's DC (GetDC of nullptr, only when a part copies from it), then `view`'s DC,
// the requests, and both released, in scopes so that a failure half way still gives back what was taken.
// Without a view window nothing is drawn: GetDC of nullptr would be the whole screen.
void PaintViewFromScreen(GdiWindow view, GdiDc corner, const ViewPlan& plan);

}  // namespace orv
