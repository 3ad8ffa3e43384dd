// Resources by id from the program's own module.
#include "frame/win/Resources.h"

#include "frame/core/Gdi.h"
#include "frame/win/Window.h"

namespace orv {

// Each loader takes a resource from the program's own module through LoadImageA and returns null
// when that fails. LR_SHARED is not passed, so the handle is a new one for the caller to destroy.
HICON LoadIconResource(int resourceId, int size) {
  return static_cast<HICON>(LoadImageA(Window::Instance(), MAKEINTRESOURCEA(resourceId), IMAGE_ICON, size, size,
                                       size == 0 ? LR_DEFAULTSIZE : 0));
}

HCURSOR LoadCursorResource(int resourceId) {
  return static_cast<HCURSOR>(LoadImageA(Window::Instance(), MAKEINTRESOURCEA(resourceId), IMAGE_CURSOR, 0, 0, 0));
}

HBITMAP LoadBitmapResource(int resourceId) {
  return Gdi().LoadBitmapResource(Window::Instance(), MAKEINTRESOURCEA(resourceId));
}

}  // namespace orv
