// Giving a window an elliptic region: from the moment the system takes it, the region is the window's.
#pragma once
#include "frame/core/Gdi.h"

namespace orv {

// CreateEllipticRgn over the box, then SetWindowRgn with redraw. The region is deleted here when the
// window does not take it, and left to the window when it does. False when the window keeps its old shape.
bool SetEllipticRegion(GdiWindow window, const EllipseBox& box);

}  // namespace orv
