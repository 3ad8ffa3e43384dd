// Finding items in the menu tree, and running a chosen item's handler.
#include "frame/core/MenuModel.h"

namespace orv {
namespace {

// Searches the menu tree depth first and runs click handlers. Both Find overloads go through
// FindIn, whose return type follows the constness of the list; an item's subtree is searched
// before its next sibling, and the first match wins.
template <typename Items>
auto FindIn(Items& items, const std::string& name, int index) -> decltype(&items[0]) {
  for (auto& item : items) {
    if (item.name == name && item.index == index) return &item;
    if (auto found = FindIn(item.items, name, index)) return found;
  }
  return nullptr;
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

// The pointer goes stale when a vector holding the item reallocates, as Add can cause.
MenuItem* MenuModel::Find(const std::string& name, int index) { return FindIn(m_items, name, index); }
const MenuItem* MenuModel::Find(const std::string& name, int index) const { return FindIn(m_items, name, index); }

void RunClick(const MenuItem* item) {
  if (!item) return;
  // Once the handler runs, item may dangle and must not be read.
  const std::function<void()> handler = item->onClick;
  if (handler) handler();
}

}  // namespace orv
