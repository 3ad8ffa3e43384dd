// Menus kept as a model: captions, check marks, enabled, hidden items that keep their position,
// array items with an index, submenus, a default item and items that show a bitmap.
#pragma once
#include <cstdint>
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
  bool visible = true;  // hidden items keep their place (and their position number) in the model
  uint32_t bitmap = 0;  // a bitmap handle shown instead of the caption; 0 shows the caption
  std::function<void()> onClick;
  std::vector<MenuItem> items;  // sub-items of a top-level item or a submenu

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
  const MenuItem* Find(const std::string& name, int index = -1) const;
  std::vector<MenuItem>& Items() { return m_items; }
  const std::vector<MenuItem>& Items() const { return m_items; }

 private:
  std::vector<MenuItem> m_items;
};

// Runs the item's Click handler from a copy: the handler may change the model or end the program.
void RunClick(const MenuItem* item);

}  // namespace orv
