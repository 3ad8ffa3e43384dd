/*
 * Runs the art generator on the real sources and checks the files it leaves on disk: sizes,
 * depths, masks, hot spots and the exact colours at chosen places. The fixture generates the whole
 * set again for each test, and the tests read files back by name through the decoder in
 * DibReader.h. Pixel colours are compared after the palette lookup, so reordering a palette breaks
 * only the test that checks palette entries themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "art/DibReader.h"
#include "art/tool/ArtGenerator.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Generates the whole set from the real pixel maps, as the build does, into a folder of the test's own.
class GeneratedArt : public testing::Test {
 protected:
  // The process id and test name keep tests that run in parallel out of each other's folders.
  // Removing the folder first clears what a crashed run with the same id may have left, which
  // could otherwise make a file look generated when it was not.
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::path(testing::TempDir()) / ("orv_art_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(m_dir);
    m_written = GenerateArt(ORV_ART_SOURCE_DIR, m_dir, m_dir / "preview");
  }
  void TearDown() override { fs::remove_all(m_dir); }
  test::Bytes Read(const std::string& name) const { return test::ReadFileBytes((m_dir / name).string()); }

  fs::path m_dir;
  // The names GenerateArt returned, compared later with the list of expected files.
  std::vector<std::string> m_written;
};

constexpr test::Colour kBlack{0, 0, 0}, kNavy{0, 0, 128}, kTeal{0, 128, 128}, kSilver{192, 192, 192};

TEST_F(GeneratedArt, IconsHaveTheirSizesAtSixteenColours) {
  struct Case {
    const char* name;
    std::vector<int> sizes;
  } cases[] = {
      {"glimmet.ico", {16, 32, 48}},
      {"wakely.ico", {16, 32, 48}},
      {"glimmet_sleep.ico", {16, 32}},
      {"glimmet_watch.ico", {16, 32}},
      {"traytool.ico", {16, 32}},
      {"traytool_a.ico", {16, 32}},
      {"traytool_b.ico", {16, 32}},
      {"scrivelle.ico", {16, 32}},
      {"scrivelle_idle.ico", {16, 32}},
      {"scrivelle_drawing.ico", {16, 32}},
      {"tonalo.ico", {16, 32, 48}},
      {"tonalo_frame_a.ico", {16}},
      {"tonalo_frame_b.ico", {16}},
      // Framlet
      {"framlet.ico", {16, 32, 48}},
      {"framlet_idle.ico", {16}},
      {"framlet_armed.ico", {16}},
      {"framlet_holding.ico", {16}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = test::ReadIcon(Read(c.name));
    EXPECT_EQ(file.type, 1u);
    // This has to be an ASSERT: the loop below indexes the entries by the expected count and would
    // run past the end of a shorter file.
    ASSERT_EQ(file.entries.size(), c.sizes.size());
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      const auto& e = file.entries[i];
      EXPECT_EQ(e.width, c.sizes[i]);
      EXPECT_EQ(e.height, c.sizes[i]);
      EXPECT_EQ(e.colourCount, 16);
      EXPECT_EQ(e.dib.bitsPerPixel, 4u);
      // Some of each image lets the screen through and some covers it.
      std::set<int> maskValues;
      for (const auto& row : e.dib.mask) maskValues.insert(row.begin(), row.end());
      // A set of exactly 0 and 1 fails both for a mask that is all opaque and for one that is all
      // transparent.
      EXPECT_EQ(maskValues, (std::set<int>{0, 1}));
    }
  }
}

TEST_F(GeneratedArt, CursorsAreMonochromeWithTheirHotSpots) {
  struct Case {
    const char* name;
    uint32_t hotX, hotY;
    int hotMask;  // what lies under the hot spot: 1 the screen (inside the lens), 0 the picture
  } cases[] = {
      {"glimmet_hand.cur", 17, 15, 0},   {"glimmet_lens.cur", 12, 11, 1},
      {"glimmet_locate.cur", 15, 12, 0}, {"scrivelle_pencil.cur", 0, 0, 0},  // the pencil's point
      {"framlet_ring.cur", 12, 11, 1},                                       // the ring's centre
      {"framlet_camera.cur", 14, 18, 0},                                     // the dot in the lens
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = test::ReadIcon(Read(c.name));
    // Type 2 marks a cursor. In that format the two directory words that hold planes and bit depth
    // in an icon hold the hot spot instead, which is why the checks below read planesOrHotX and
    // bitsOrHotY.
    EXPECT_EQ(file.type, 2u);
    ASSERT_EQ(file.entries.size(), 1u);
    const auto& e = file.entries[0];
    EXPECT_EQ(e.width, 32);
    EXPECT_EQ(e.height, 32);
    EXPECT_EQ(e.planesOrHotX, c.hotX);
    EXPECT_EQ(e.bitsOrHotY, c.hotY);
    EXPECT_EQ(e.dib.bitsPerPixel, 1u);
    // Mask rows come first, top row first, so the index is [y][x], the reverse of the order in the
    // case table.
    EXPECT_EQ(e.dib.mask[c.hotY][c.hotX], c.hotMask);
  }
}

TEST_F(GeneratedArt, BitmapsHaveTheirSizesAndDepths) {
  struct Case {
    const char* name;
    int width, height;
    uint32_t bpp;
  } cases[] = {
      {"glimmet_corner.bmp", 61, 52, 1},  {"glimmet_monitor.bmp", 195, 179, 4}, {"about_clouds.bmp", 124, 430, 8},
      {"wakely_splash.bmp", 332, 200, 8}, {"wakely_clouds.bmp", 62, 215, 8},    {"wakely_tools.bmp", 18, 94, 4},
      {"framlet_badges.bmp", 38, 96, 4},  {"framlet_palette.bmp", 1, 1, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = test::ReadBmp(Read(c.name));
    EXPECT_EQ(file.dib.width, c.width);
    EXPECT_EQ(file.dib.height, c.height);
    EXPECT_EQ(file.dib.bitsPerPixel, c.bpp);
    // The palette must be stored in full for the depth, such as 256 entries for the one-pixel
    // framlet_palette.bmp.
    EXPECT_EQ(file.dib.palette.size(), size_t{1} << c.bpp);
  }
}

TEST_F(GeneratedArt, FramletBadgeCellsHaveABlackMarginAndTheirColumnsColours) {
  const auto sheet = test::ReadBmp(Read("framlet_badges.bmp")).dib;
  const test::Colour yellow{255, 255, 0}, white{255, 255, 255}, blue{0, 0, 255};
  for (int column = 0; column < 2; ++column) {
    for (int zoom = 1; zoom <= 6; ++zoom) {
      SCOPED_TRACE(std::to_string(column) + " " + std::to_string(zoom));
      // Cells are 19 by 16 pixels, two across and six down, which fills the 38 by 96 sheet. Column
      // 1 at zoom 3 starts at (19, 32).
      const int x = 19 * column, y = 16 * (zoom - 1);
      EXPECT_EQ(sheet.At(x + 1, y + 1), kBlack);
      EXPECT_EQ(sheet.At(x + 17, y + 14), kBlack);
      // The first pixel inside the margin shows the cell's background: yellow in the left column,
      // white in the right.
      EXPECT_EQ(sheet.At(x + 2, y + 2), column == 0 ? yellow : white);
      std::set<std::tuple<int, int, int>> inside;
      // Covers the 15 by 12 pixels inside the margin. Exactly two colours may occur there, the
      // background and the column's ink, so a stray third colour or an empty cell fails.
      for (int dy = 2; dy < 14; ++dy)
        for (int dx = 2; dx < 17; ++dx) {
          const test::Colour c = sheet.At(x + dx, y + dy);
          inside.insert({c.r, c.g, c.b});
        }
      const test::Colour ink = column == 0 ? kBlack : blue;
      EXPECT_EQ(inside.size(), 2u);
      EXPECT_TRUE(inside.count({ink.r, ink.g, ink.b}));
    }
  }
}

// Entry 36r + 6g + b holds the colour (51r, 51g, 51b) with each step from 0 to 5. The samples at
// 1, 6 and 36 pin down which channel varies fastest, and 215 = 180 + 30 + 5 is the last, white.
// The 40 entries left over must be black.
TEST_F(GeneratedArt, FramletPaletteIsTheColourCubeThenBlack) {
  const auto dib = test::ReadBmp(Read("framlet_palette.bmp")).dib;
  ASSERT_EQ(dib.palette.size(), 256u);
  EXPECT_EQ(dib.palette[1], (test::Colour{0, 0, 51}));
  EXPECT_EQ(dib.palette[6], (test::Colour{0, 51, 0}));
  EXPECT_EQ(dib.palette[36], (test::Colour{51, 0, 0}));
  EXPECT_EQ(dib.palette[215], (test::Colour{255, 255, 255}));
  for (size_t i = 216; i < 256; ++i) EXPECT_EQ(dib.palette[i], kBlack) << i;
  EXPECT_EQ(dib.At(0, 0), (test::Colour{255, 255, 255}));
}

TEST_F(GeneratedArt, EveryFileThatTheResourceScriptsNameIsWritten) {
  const std::set<std::string> expected = {
      "glimmet.ico", "glimmet_sleep.ico", "glimmet_watch.ico", "glimmet_hand.cur", "glimmet_lens.cur",
      "glimmet_locate.cur", "glimmet_corner.bmp", "glimmet_monitor.bmp", "about_clouds.bmp", "traytool.ico",
      "traytool_a.ico", "traytool_b.ico", "wakely.ico", "wakely_splash.bmp", "wakely_clouds.bmp", "wakely_tools.bmp",
      // Scrivelle
      "scrivelle.ico", "scrivelle_idle.ico", "scrivelle_drawing.ico", "scrivelle_pencil.cur",
      // Tonalo
      "tonalo.ico", "tonalo_frame_a.ico", "tonalo_frame_b.ico",
      // Framlet
      "framlet.ico", "framlet_idle.ico", "framlet_armed.ico", "framlet_holding.ico", "framlet_badges.bmp",
      "framlet_ring.cur", "framlet_camera.cur", "framlet_palette.bmp"};
  // Comparing whole sets catches an extra file as well as a missing one, so new art has to be
  // added to this list. A name returned twice would go unnoticed.
  EXPECT_EQ(std::set<std::string>(m_written.begin(), m_written.end()), expected);
  for (const auto& name : expected) {
    EXPECT_TRUE(fs::is_regular_file(m_dir / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(m_dir / "preview" / (name + ".png"))) << name;
  }
}

// The location screen maps clicks through this rectangle, so its pixels are exact.
TEST_F(GeneratedArt, MonitorScreenAreaIsExactlyWhereTheMappingExpectsIt) {
  const auto dib = test::ReadBmp(Read("glimmet_monitor.bmp")).dib;
  // The area is 152 by 112 pixels, both ends included. Its top row and left column are a black
  // edge and everything else is teal.
  for (int y = 22; y <= 133; ++y)
    for (int x = 22; x <= 173; ++x) {
      const test::Colour want = (x == 22 || y == 22) ? kBlack : kTeal;
      ASSERT_EQ(dib.At(x, y), want) << x << "," << y;
    }
  // One pixel further out on all four sides nothing may be teal, so the area cannot grow without
  // failing here.
  for (int x = 21; x <= 174; ++x) {
    EXPECT_NE(dib.At(x, 21), kTeal) << x;
    EXPECT_NE(dib.At(x, 134), kTeal) << x;
  }
  for (int y = 21; y <= 134; ++y) {
    EXPECT_NE(dib.At(21, y), kTeal) << y;
    EXPECT_NE(dib.At(174, y), kTeal) << y;
  }
  // The four corners of the 195 by 179 picture, and a point near the left edge at mid-height.
  for (auto [x, y] : {std::pair{0, 0}, {194, 0}, {0, 178}, {194, 178}, {2, 90}}) EXPECT_EQ(dib.At(x, y), kNavy);
}

TEST_F(GeneratedArt, TrayToolStatesDifferAtTheIconCentre) {
  std::set<std::tuple<int, int, int>> centres;
  for (const char* name : {"traytool.ico", "traytool_a.ico", "traytool_b.ico"})
    for (const auto& e : test::ReadIcon(Read(name)).entries) {
      const auto c = e.dib.At(e.width / 2, e.height / 2);
      // The centre must be opaque at both sizes, or the colour read there would not be what the
      // tray shows.
      EXPECT_EQ(e.dib.mask[e.height / 2][e.width / 2], 0) << name;
      // Only the 32-pixel images add their colour. Three files and three expected colours mean
      // that no two icons may share one.
      if (e.width == 32) centres.insert({c.r, c.g, c.b});
    }
  EXPECT_EQ(centres, (std::set<std::tuple<int, int, int>>{{128, 128, 128}, {0, 255, 0}, {255, 0, 0}}));
}

TEST_F(GeneratedArt, SplashLeavesItsTextBoxEmptyOnTheGreyPanel) {
  const auto dib = test::ReadBmp(Read("wakely_splash.bmp")).dib;
  // Inside the box's two-pixel sunken edge, where the start lines are printed.
  for (int y = 91; y <= 185; ++y)
    for (int x = 97; x <= 314; ++x) ASSERT_EQ(dib.At(x, y), kSilver) << x << "," << y;
  // The box runs from (95, 89) to (316, 187); taking two pixels off each side gives the area
  // checked above, (97, 91) to (314, 185).
  EXPECT_EQ(dib.At(95, 89), (test::Colour{128, 128, 128}));  // sunken: dark at the top left
  EXPECT_EQ(dib.At(316, 187), (test::Colour{255, 255, 255}));
  // A point above the box, on the panel itself, has the same grey as the inside.
  EXPECT_EQ(dib.At(200, 80), kSilver);
}

TEST_F(GeneratedArt, CornerPictureIsWhiteDrawingOnBlackInTheRowsThatShow) {
  const auto dib = test::ReadBmp(Read("glimmet_corner.bmp")).dib;
  int white = 0, whiteBelowRow49 = 0;
  // White pixels are counted apart for rows 0 to 48 and for the last three rows, 49 to 51, which
  // must have none.
  for (int y = 0; y < dib.height; ++y)
    for (int x = 0; x < dib.width; ++x)
      if (dib.At(x, y) == test::Colour{255, 255, 255}) (y < 49 ? white : whiteBelowRow49)++;
  EXPECT_GT(white, 100);
  // The limit is 61 * 49 / 3 = 996, so white stays under a third of the visible rows and an
  // inverted picture fails.
  EXPECT_LT(white, 61 * 49 / 3);
  EXPECT_EQ(whiteBelowRow49, 0);
}

}  // namespace
}  // namespace orv
