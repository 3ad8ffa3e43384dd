/*
 * Checks the pen's state, kept partly as bit fields in one integer and partly as check marks on
 * menu items, together with the colour table and the menu tree it relies on. The pen works on the
 * menu it is given, so the popup has to be added before a setter is called. The tests change the
 * pen through its setters and then read both the packed fields and the menu, which must agree.
 */
#include <gtest/gtest.h>

#include "drawboard/core/PenState.h"
#include "drawboard/core/ScrivelleMenu.h"

namespace orv {
namespace {

// The pen is constructed from the menu, so the menu has to be declared first. The empty handlers
// suffice because the tests call the pen directly instead of clicking items.
struct PenRig {
  MenuModel menu;
  PenState pen{menu};
  PenRig() {
    ScrivelleMenuHandlers none{[] {}, [](int) {}, [](int) {}, [] {}, [](int) {}};
    menu.Add(BuildScrivellePopup(none));
  }
  // Each index from first to last must exist under the name, since the result of Find is used
  // without a null check.
  int CheckedCount(const char* name, int from, int to) const {
    int n = 0;
    for (int i = from; i <= to; ++i) n += menu.Find(name, i)->checked ? 1 : 0;
    return n;
  }
};

TEST(ToolSettings, FieldsPackIntoTheirMasks) {
  PenRig rig;
  rig.pen.SetWidth(7);
  rig.pen.SetColor(9);
  // Width counts in units of 8 and colour in units of 0x10000: 7 * 8 = 0x38 and 9 * 0x10000 =
  // 0x90000, together 0x90038.
  EXPECT_EQ(rig.pen.ToolSettings, 0x90038);
  rig.pen.SetWidth(1);
  rig.pen.SetColor(2);
  // Smaller values after larger ones show that the old bits are cleared before the new ones go in;
  // merging 1 into a width of 7 would leave 7.
  EXPECT_EQ(rig.pen.ToolSettings, 0x20008);
  EXPECT_EQ(rig.pen.Width(), 1);
  EXPECT_EQ(rig.pen.ColorIndex(), 2);
  // Changing one field leaves the other.
  EXPECT_EQ(WriteField(0x90038, kWidthMask, kWidthUnit, 3), 0x90018);
  EXPECT_EQ(ReadField(0x90018, kColorMask, kColorUnit), 9);
}

TEST(ColorTable, IndexesKeysNamesAndColours) {
  struct Row {
    int index;
    int key;
    const char* caption;
    const char* drawn;
    uint32_t color;
  };
  // Colours hold blue in the high byte and red in the low one, so Navy is 0xFF0000 and Lobster
  // 0x0000FF. The name drawn in the picture may differ from the menu caption, as for Navy and Sky.
  const Row rows[] = {{2, 'B', "Black", "Black", 0x000000},     {3, 'N', "Navy", "Navy Blue", 0xFF0000},
                      {4, 'S', "Sky", "Sky Blue", 0xFFFF00},    {5, 'G', "Green", "Green", 0x00FF00},
                      {6, 'Y', "Yellow", "Yellow", 0x00FFFF},   {7, 'W', "White", "White", 0xFFFFFF},
                      {8, 'M', "Magenta", "Magenta", 0xFF00FF}, {9, 'L', "Lobster", "Lobster", 0x0000FF}};
  for (const Row& r : rows) {
    const ColorRow* row = ColorRowOf(r.index);
    ASSERT_NE(row, nullptr) << r.index;
    EXPECT_EQ(ColorIndexOfKey(r.key), r.index);
    EXPECT_STREQ(row->caption, r.caption);
    EXPECT_STREQ(row->drawnName, r.drawn);
    EXPECT_EQ(row->color, r.color);
  }
  // Index 1 belongs to the "none" item and has no row, so callers get null there as they do past
  // 9. An unknown key gives 0, which is no colour index.
  EXPECT_EQ(ColorRowOf(1), nullptr);
  EXPECT_EQ(ColorRowOf(10), nullptr);
  EXPECT_EQ(ColorIndexOfKey('A'), 0);
}

TEST(PenState, EveryChangeLeavesExactlyOneItemChecked) {
  PenRig rig;
  rig.pen.SetColor(9);
  rig.pen.SetWidth(4);
  rig.pen.SetSecondaryTool(SecondaryTool::Rectangle);
  // The repeated values matter: choosing the current item again must leave it checked, not turn it
  // off.
  for (int k : {2, 2, 5, 9, 7, 7}) {
    rig.pen.SetColor(k);
    EXPECT_EQ(rig.CheckedCount("mnuColor", 1, 9), 1) << k;
    EXPECT_TRUE(rig.menu.Find("mnuColor", k)->checked) << k;
    EXPECT_EQ(rig.pen.PenColor, ColorRowOf(k)->color);
  }
  for (int n : {1, 1, 7, 3}) {
    rig.pen.SetWidth(n);
    EXPECT_EQ(rig.CheckedCount("mnuWIdth", 1, 7), 1) << n;
    EXPECT_TRUE(rig.menu.Find("mnuWIdth", n)->checked);
  }
  for (SecondaryTool t : {SecondaryTool::Circle, SecondaryTool::Circle, SecondaryTool::Rectangle}) {
    rig.pen.SetSecondaryTool(t);
    EXPECT_EQ(rig.CheckedCount("mnuRightMouse", 1, 2), 1);
    EXPECT_EQ(rig.pen.Tool(), t);
  }
  EXPECT_FALSE(rig.menu.Find("mnuColor", 1)->checked);
}

TEST(PenState, ArrowHeadsStartCheckedAndTurnOver) {
  PenRig rig;
  EXPECT_TRUE(rig.pen.ArrowHeads());
  rig.pen.ToggleArrowHeads();
  EXPECT_FALSE(rig.pen.ArrowHeads());
  rig.pen.ToggleArrowHeads();
  EXPECT_TRUE(rig.pen.ArrowHeads());
}

TEST(ScrivelleMenu, TreeHasItsPositionsAndCaptions) {
  PenRig rig;
  const MenuItem& popup = *rig.menu.Find("mnuPopup");
  std::vector<std::string> captions;
  for (const MenuItem& item : popup.items) captions.push_back(item.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Start Drawing", "-", "Line Width", "Line Color", "Secondary Tool"}));
  const MenuItem& widths = popup.items[2];
  // Seven widths, a separator and the arrow heads item make nine. The separator continues the
  // numbering with index 8.
  ASSERT_EQ(widths.items.size(), 9u);
  EXPECT_EQ(widths.items[0].caption, "1 Pixel");
  EXPECT_EQ(widths.items[6].caption, "7 Pixels");
  EXPECT_TRUE(widths.items[7].IsSeparator());
  EXPECT_EQ(widths.items[7].index, 8);
  EXPECT_EQ(widths.items[8].name, "mnuArrowHead");
  const MenuItem& colors = popup.items[3];
  ASSERT_EQ(colors.items.size(), 9u);
  EXPECT_EQ(colors.items[0].caption, "none");
  EXPECT_EQ(colors.items[8].caption, "Lobster");
  // Positions count from 0 and indexes from 1, so the item at position 8 has index 9.
  EXPECT_EQ(colors.items[8].index, 9);
  EXPECT_EQ(popup.items[4].items[0].caption, "Rectangle");
  EXPECT_EQ(popup.items[4].items[1].caption, "Circle");
}

}  // namespace
}  // namespace orv
