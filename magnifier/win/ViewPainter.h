// Carries out a paint's drawing requests with GDI: the screen's DC taken once and released whatever happens.
#pragma once
#include <windows.h>

#include "magnifier/core/ViewPlan.h"

namespace orv {

// Draws the requests in order from `screen` (and `corner` for the corner picture)
// into `view`, with the DC's default stretch mode, so enlarged pixels repeat.
void DrawRequests(HDC screen, HDC view, HDC corner, const ViewPlan& plan);

// One PaintView: GetDC(0), the requests into `viewWindow`'s DC, ReleaseDC, in
// scopes so that an error half way still gives both DCs back.
void PaintViewFromScreen(HWND viewWindow, HDC corner, const ViewPlan& plan);

}  // namespace orv
