#include <gtest/gtest.h>

#include "frame/core/MenuModel.h"

namespace orv {
namespace {

// State a handler captures, counted while any copy of it lives. The handler below reads only these
// statics after it replaced its own item, so a handler destroyed under its feet is seen, not undefined.
struct Captured {
  static inline int live = 0;
  static inline MenuModel* menu = nullptr;
  static inline int liveAfterRebuild = -1;
  Captured() { ++live; }
  Captured(const Captured&) { ++live; }
  ~Captured() { --live; }
};

TEST(MenuModel, AChosenItemsHandlerRunsToItsEndWhenItRebuildsTheMenu) {
  MenuModel menu;
  Captured::menu = &menu;
  menu.Add(MakeItem("mnuPopup", "Popup")).items.push_back(MakeItem("mnuRebuild", "Rebuild", [held = Captured()] {
    (void)held;
    MenuItem& popup = *Captured::menu->Find("mnuPopup");
    popup.items.clear();  // the item, and the handler it held, are gone now
    popup.items.push_back(MakeItem("mnuNew", "New"));
    Captured::liveAfterRebuild = Captured::live;
  }));
  ASSERT_EQ(Captured::live, 1);

  RunClick(menu.Find("mnuRebuild"));
  EXPECT_EQ(Captured::liveAfterRebuild, 1) << "the running handler's state must outlive its item";
  EXPECT_EQ(Captured::live, 0);
  EXPECT_NE(menu.Find("mnuNew"), nullptr);

  RunClick(nullptr);              // nothing chosen
  RunClick(menu.Find("mnuNew"));  // an item without a handler
}

}  // namespace
}  // namespace orv
