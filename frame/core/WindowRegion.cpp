// A window's elliptic region, owned by the program only until the window takes it.
#include "frame/core/WindowRegion.h"

#include "frame/core/GdiHandles.h"

namespace orv {

bool SetEllipticRegion(GdiWindow window, const EllipseBox& box) {
  if (!window) return false;
  UniqueRegion region(Gdi().CreateEllipticRgn(box.left, box.top, box.right, box.bottom));
  if (!region || !Gdi().SetWindowRgn(window, region.get(), true)) return false;
  region.release();  // the window's from here on
  return true;
}

}  // namespace orv
