// The magnified paint on GDI.
#include "magnifier/win/ViewPainter.h"

#include "frame/win/Handles.h"

namespace orv {

void DrawRequests(HDC screen, HDC view, HDC corner, const ViewPlan& plan) {
  for (const DrawRequest& r : plan) {
    const RectPx& d = r.dest;
    switch (r.kind) {
      case DrawKind::Black:
        // BLACKNESS ignores the source; the screen stands in for it.
        StretchBlt(view, d.x, d.y, d.width, d.height, screen, 0, 0, d.width, d.height, BLACKNESS);
        break;
      case DrawKind::Copy:
        StretchBlt(view, d.x, d.y, d.width, d.height, screen, r.src.x, r.src.y, r.src.width, r.src.height, SRCCOPY);
        break;
      case DrawKind::Corner:
        if (corner) BitBlt(view, d.x, d.y, d.width, d.height, corner, r.src.x, r.src.y, SRCCOPY);
        break;
    }
  }
}

void PaintViewFromScreen(HWND viewWindow, HDC corner, const ViewPlan& plan) {
  ScopedGetDc screen(nullptr);
  if (!screen.get()) return;
  ScopedGetDc view(viewWindow);
  if (!view.get()) return;
  DrawRequests(screen.get(), view.get(), corner, plan);
}

}  // namespace orv
