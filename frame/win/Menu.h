// Menus kept as a model (captions, check marks, enabled, hidden items, array items, a
// default item) and opened as a pop-up with TrackPopupMenu.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {

struct MenuItem {
  std::string name;     // e.g. "mnuWatch"; array items share a name
  int index = -1;       // index of an array item, -1 otherwise
  std::string caption;  // "-" makes a separator
  bool checked = false;
  bool enabled = true;
  bool visible = true;  // hidden items keep their place in the model
  std::function<void()> onClick;
  std::vector<MenuItem> items;  // sub-items of a top-level item

  bool IsSeparator() const { return caption == "-"; }
};

MenuItem MakeItem(std::string name, std::string caption, std::function<void()> onClick = {}, int index = -1);
MenuItem MakeSeparator(std::string name);

class MenuModel {
 public:
  MenuItem& Add(MenuItem item) {
    m_items.push_back(std::move(item));
    return m_items.back();
  }
  // Finds an item anywhere in the tree; nullptr when absent.
  MenuItem* Find(const std::string& name, int index = -1);
  std::vector<MenuItem>& Items() { return m_items; }

  // Opens the sub-items of `popup` at the pointer over `owner` (left-aligned,
  // TPM_RIGHTBUTTON), with `defaultItem` in bold. The chosen item's onClick runs
  // before this returns.
  void PopupMenu(HWND owner, const MenuItem& popup, const MenuItem* defaultItem);

 private:
  std::vector<MenuItem> m_items;
};

}  // namespace orv
