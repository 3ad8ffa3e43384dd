// The magnified paint through the GDI seam.
#include "magnifier/core/ViewPainter.h"

#include <algorithm>
#include <optional>

#include "frame/core/GdiHandles.h"

namespace orv {

// Carries a view plan out as GDI calls on the view window. ViewPainter::Paint keeps one display DC
// from paint to paint and creates it when a plan first has something to copy; if that fails,
// PaintViewFromScreen borrows the screen's DC for the single paint. Both hold the view's DC only
// for that paint and pass the work to DrawRequests.
bool CopiesFromScreen(const ViewPlan& plan) {
  return std::any_of(plan.begin(), plan.end(), [](const DrawRequest& r) { return r.kind == DrawKind::Copy; });
}

void DrawRequests(GdiDc screen, GdiDc view, GdiDc corner, const ViewPlan& plan) {
  GdiApi& gdi = Gdi();
  for (const DrawRequest& r : plan) {
    switch (r.kind) {
      case DrawKind::Black:
        gdi.PatBlt(view, r.dest, kRopBlackness);
        break;
      case DrawKind::Copy:
        // A null source skips just this request, so the black strips of the same plan are still
        // drawn.
        if (screen) gdi.StretchBlt(view, r.dest, screen, r.src, kRopSrcCopy);
        break;
      case DrawKind::Corner:
        if (corner) gdi.BitBlt(view, r.dest, corner, PointPx{r.src.x, r.src.y}, kRopSrcCopy);
        break;
    }
  }
}

void PaintViewFromScreen(GdiWindow view, GdiDc corner, const ViewPlan& plan) {
  if (!view || plan.size() == 0) return;
  std::optional<ScopedGetDc> screen;
  if (CopiesFromScreen(plan)) {
    screen.emplace(nullptr);
    // Giving up before the view's DC is taken leaves the previous picture untouched.
    if (!screen->get()) return;
  }
  ScopedGetDc target(view);
  if (!target.get()) return;
  DrawRequests(screen ? screen->get() : nullptr, target.get(), corner, plan);
}

void ViewPainter::Paint(GdiWindow view, GdiDc corner, const ViewPlan& plan) {
  if (!view || plan.size() == 0) return;
  const bool copies = CopiesFromScreen(plan);
  // After a failed creation the member stays empty, so the next paint that copies tries again.
  if (copies && !m_display) m_display.reset(Gdi().CreateDisplayDC());
  if (copies && !m_display) {
    PaintViewFromScreen(view, corner, plan);
    return;
  }
  ScopedGetDc target(view);
  if (target.get()) DrawRequests(m_display.get(), target.get(), corner, plan);
}

}  // namespace orv
