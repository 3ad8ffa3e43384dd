// Building a Win32 pop-up menu from the model each time it opens.
#include "frame/win/Menu.h"

#include <vector>

#include "frame/win/Handles.h"

namespace orv {
namespace {

// Command ids are positions in `clickable` plus one (0 means nothing chosen).
HMENU BuildPopup(const MenuItem& popup, const MenuItem* defaultItem, std::vector<const MenuItem*>& clickable) {
  HMENU menu = CreatePopupMenu();
  for (const MenuItem& item : popup.items) {
    if (!item.visible) continue;
    if (item.IsSeparator()) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = item.bitmap ? MF_BITMAP : MF_STRING;
    if (item.checked) flags |= MF_CHECKED;
    if (!item.enabled) flags |= MF_GRAYED;
    // MF_BITMAP takes the bitmap handle where a caption would stand.
    const char* content =
        item.bitmap ? reinterpret_cast<const char*>(static_cast<uintptr_t>(item.bitmap)) : item.caption.c_str();
    if (!item.items.empty()) {
      HMENU sub = BuildPopup(item, defaultItem, clickable);
      AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), content);
      continue;
    }
    clickable.push_back(&item);
    const UINT id = static_cast<UINT>(clickable.size());
    AppendMenuA(menu, flags, id, content);
    if (&item == defaultItem) SetMenuDefaultItem(menu, id, FALSE);
  }
  return menu;
}

}  // namespace

const MenuItem* TrackPopup(HWND owner, const MenuItem& popup, const MenuItem* defaultItem) {
  std::vector<const MenuItem*> clickable;
  UniqueMenu menu(BuildPopup(popup, defaultItem, clickable));
  POINT at{};
  GetCursorPos(&at);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr));
  // Lets the menu close properly when the owner is not the foreground window.
  PostMessageA(owner, WM_NULL, 0, 0);
  if (chosen == 0 || chosen > clickable.size()) return nullptr;
  return clickable[chosen - 1];
}

}  // namespace orv
