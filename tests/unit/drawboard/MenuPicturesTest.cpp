/*
 * Checks how the popup's colour names and width bars become bitmaps, down to the rectangle each
 * bar fills. A fake platform hands out handles counting up from 500 and logs its drawing requests,
 * so a test can tell which picture landed on which item and in what order. Colours have to be
 * built before widths, because the expected handles follow the order of creation.
 */
#include <gtest/gtest.h>

#include "FakeScrivellePlatform.h"
#include "drawboard/core/MenuBitmaps.h"
#include "drawboard/core/MenuPictures.h"
#include "drawboard/core/ScrivelleMenu.h"

namespace orv {
namespace {

using testing::FakeScrivellePlatform;
using testing::Log;

TEST(WidthBar, RowsCentredOnTheMiddleRowTheExtraRowBelow) {
  const SizePx canvas{61, 13};  // H2 = 6, last column W - 3 = 58
  struct Case {
    int p;
    int top, rows;
  };
  // The bar has p + 1 rows and starts at row 6 - p / 2 in whole numbers: p = 3 gives top 5 and
  // rows 5 to 8, one above the middle row and two below it.
  const Case cases[] = {{0, 6, 1}, {1, 6, 2}, {2, 5, 3}, {3, 5, 4}, {4, 4, 5}, {5, 4, 6}, {6, 3, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(WidthBarRect(c.p, canvas), (RectPx{2, c.top, 57, c.rows})) << c.p;
  }
  // Middle row 16 / 2 = 8; columns 2 to 11 leave two free on each side of a canvas 14 wide.
  EXPECT_EQ(WidthBarRect(0, {14, 16}), (RectPx{2, 8, 10, 1}));
  EXPECT_EQ(WidthBarRect(3, {4, 16}).width, 0) << "a canvas too narrow for a bar";
}

// The platform is declared before the bitmaps because they are constructed from it and must be
// destroyed first.
struct PicturesRig {
  FakeScrivellePlatform platform;
  MenuModel menu;
  MenuBitmaps bitmaps{platform};
  PicturesRig() {
    ScrivelleMenuHandlers none{[] {}, [](int) {}, [](int) {}, [] {}, [](int) {}};
    menu.Add(BuildScrivellePopup(none));
  }
  MenuItem& Popup() { return *menu.Find("mnuPopup"); }
  void Build() {
    bitmaps.MakeColorMenu(Popup(), 0xF0F0F0);
    bitmaps.BuildWidthMenu(Popup(), 0xF0F0F0, 0x000000);
  }
};

TEST(MenuBitmaps, FifteenPicturesByPositionAndTheNoneItemHidden) {
  PicturesRig rig;
  rig.Build();
  EXPECT_EQ(rig.bitmaps.BitmapCount(), 15);
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(rig.bitmaps.Entries()[i], 500 + i) << i;
  const MenuItem& colors = rig.Popup().items[3];
  EXPECT_FALSE(colors.items[0].visible);
  EXPECT_EQ(colors.items[0].bitmap, 0u);
  // Colour indexes start at 2, so index 2 has handle 500 and index 9 has 507. The widths carry on
  // from there, 508 for one pixel to 514 for seven.
  for (int k = 2; k <= 9; ++k) EXPECT_EQ(rig.menu.Find("mnuColor", k)->bitmap, 500u + k - 2) << k;
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(rig.menu.Find("mnuWIdth", n)->bitmap, 507u + n) << n;
  EXPECT_EQ(rig.menu.Find("mnuArrowHead")->bitmap, 0u) << "Arrow Heads keeps its text";
  // One font read serves the whole build, and the eight names share one canvas size.
  EXPECT_EQ(rig.platform.Take(), (Log{
                                     "read MenuFont",
                                     "text picture 52x13 F0F0F0 Black 000000",
                                     "text picture 52x13 F0F0F0 Navy Blue FF0000",
                                     "text picture 52x13 F0F0F0 Sky Blue FFFF00",
                                     "text picture 52x13 F0F0F0 Green 00FF00",
                                     "text picture 52x13 F0F0F0 Yellow 00FFFF",
                                     "text picture 52x13 F0F0F0 White FFFFFF",
                                     "text picture 52x13 F0F0F0 Magenta FF00FF",
                                     "text picture 52x13 F0F0F0 Lobster 0000FF",
                                     "bar picture 61x13 F0F0F0 000000",
                                     "bar picture 61x13 F0F0F0 000000",
                                     "bar picture 61x13 F0F0F0 000000",
                                     "bar picture 61x13 F0F0F0 000000",
                                     "bar picture 61x13 F0F0F0 000000",
                                     "bar picture 61x13 F0F0F0 000000",
                                     "bar picture 61x13 F0F0F0 000000",
                                 }));
  EXPECT_EQ(rig.platform.bars.front(), (RectPx{2, 6, 57, 1}));
  EXPECT_EQ(rig.platform.bars.back(), (RectPx{2, 3, 57, 7}));
}

TEST(MenuBitmaps, PicturesUseTheSystemMenuFontWhenTheRecordIsTooLong) {
  PicturesRig rig;
  // A record of 92 bytes is refused whole, so the font falls back to Tahoma at -11 instead of
  // being built from the bytes.
  rig.platform.menuFontValue = std::vector<uint8_t>(92, 1);
  rig.Build();
  for (const MenuFontChoice& font : rig.platform.fontsUsed) EXPECT_EQ(font, (MenuFontChoice{"Tahoma", -11}));
}

TEST(MenuBitmaps, PicturesThatCannotBeMadeLeaveTheCaptionsAndNothingToDelete) {
  PicturesRig rig;
  rig.platform.picturesFail = true;
  rig.Build();
  // Failed pictures still take their places in the list, so positions keep their meaning; their
  // handles are 0, which DeleteAll has to pass over.
  EXPECT_EQ(rig.bitmaps.BitmapCount(), 15);
  EXPECT_EQ(rig.menu.Find("mnuColor", 2)->bitmap, 0u);
  rig.platform.Take();
  rig.bitmaps.DeleteAll();
  EXPECT_TRUE(rig.platform.deletions.empty());
}

TEST(MenuBitmaps, DeleteAllDeletesEachOnceEvenWhenCalledAgain) {
  PicturesRig rig;
  rig.Build();
  rig.bitmaps.DeleteAll();
  rig.bitmaps.DeleteAll();
  ASSERT_EQ(rig.platform.deletions.size(), 15u);
  // The fake counts deletions by handle, so a second pass over handles that were not forgotten
  // would show as a count of 2.
  for (auto [bitmap, count] : rig.platform.deletions) EXPECT_EQ(count, 1) << bitmap;
}

}  // namespace
}  // namespace orv
