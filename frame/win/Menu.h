// A menu model's pop-up as a Win32 menu, opened with TrackPopupMenu.
#pragma once
#include <windows.h>

#include "frame/core/MenuModel.h"

namespace orv {

// Opens the sub-items of `popup` at the pointer over `owner` (left-aligned, TPM_RIGHTBUTTON), with
// `defaultItem` in bold; hidden items are left out, bitmap items show their bitmap. Returns the chosen
// item (nullptr when none); the caller runs its Click.
const MenuItem* TrackPopup(HWND owner, const MenuItem& popup, const MenuItem* defaultItem);

}  // namespace orv
