// Building a Win32 pop-up menu from the model each time it opens.
#include "frame/win/Menu.h"

#include <functional>

#include "frame/win/Handles.h"

namespace orv {
namespace {

MenuItem* FindIn(std::vector<MenuItem>& items, const std::string& name, int index) {
  for (MenuItem& item : items) {
    if (item.name == name && item.index == index) return &item;
    if (MenuItem* found = FindIn(item.items, name, index)) return found;
  }
  return nullptr;
}

// Command ids are positions in `clickable` plus one (0 means nothing chosen).
HMENU BuildPopup(const MenuItem& popup, const MenuItem* defaultItem, std::vector<const MenuItem*>& clickable) {
  HMENU menu = CreatePopupMenu();
  for (const MenuItem& item : popup.items) {
    if (!item.visible) continue;
    if (item.IsSeparator()) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = MF_STRING;
    if (item.checked) flags |= MF_CHECKED;
    if (!item.enabled) flags |= MF_GRAYED;
    if (!item.items.empty()) {
      HMENU sub = BuildPopup(item, defaultItem, clickable);
      AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), item.caption.c_str());
      continue;
    }
    clickable.push_back(&item);
    const UINT id = static_cast<UINT>(clickable.size());
    AppendMenuA(menu, flags, id, item.caption.c_str());
    if (&item == defaultItem) SetMenuDefaultItem(menu, id, FALSE);
  }
  return menu;
}

}  // namespace

MenuItem MakeItem(std::string name, std::string caption, std::function<void()> onClick, int index) {
  MenuItem item;
  item.name = std::move(name);
  item.caption = std::move(caption);
  item.onClick = std::move(onClick);
  item.index = index;
  return item;
}

MenuItem MakeSeparator(std::string name) { return MakeItem(std::move(name), "-"); }

MenuItem* MenuModel::Find(const std::string& name, int index) { return FindIn(m_items, name, index); }

void MenuModel::PopupMenu(HWND owner, const MenuItem& popup, const MenuItem* defaultItem) {
  std::vector<const MenuItem*> clickable;
  UniqueMenu menu(BuildPopup(popup, defaultItem, clickable));
  POINT at{};
  GetCursorPos(&at);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr));
  // Lets the menu close properly when the owner is not the foreground window.
  PostMessageA(owner, WM_NULL, 0, 0);
  if (chosen == 0 || chosen > clickable.size()) return;
  // Copy the handler: it may change the model (captions) or end the program.
  const std::function<void()> handler = clickable[chosen - 1]->onClick;
  menu.reset();
  if (handler) handler();
}

}  // namespace orv
