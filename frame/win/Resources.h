// Loading the program's own icon, cursor and bitmap resources.
#pragma once
#include <windows.h>

namespace orv {

// An icon resource at a given size (0 = the system's default size).
HICON LoadIconResource(int resourceId, int size = 0);
HCURSOR LoadCursorResource(int resourceId);
HBITMAP LoadBitmapResource(int resourceId);

}  // namespace orv
