/*
 * Parses small text drawings into icons, cursors and bitmaps and checks the resulting pixels,
 * palettes and hot spot. The icon test goes on through EncodeArtwork and the test reader, so it
 * covers the path from text to file bytes; the cursor and bitmap tests look at the parsed Artwork
 * directly. The last test feeds in faulty text and checks the error message and its prefix.
 */
#include <gtest/gtest.h>

#include "art/DibReader.h"
#include "art/core/Palettes.h"
#include "art/core/PixelMap.h"
#include "art/tool/ArtGenerator.h"

namespace orv {
namespace {

// The text also exercises comments, on a line of their own and after a key, and two pixel blocks
// of different sizes sharing one set of keys.
constexpr const char* kTwoSizeIcon = R"(# a test icon
icon
key . transparent
key k black
key b blue   # the iris
key W white
pixels 4x3
.kb.
kbWk
..k.
pixels 2x2
W.
.b
)";

TEST(PixelMap, IconSurvivesTheRoundTripThroughTheFile) {
  const auto file = test::ReadIcon(EncodeArtwork(ParsePixelMap(kTwoSizeIcon, "test.ico.txt")));
  ASSERT_EQ(file.entries.size(), 2u);
  const int k = *StandardColourIndex("black"), b = *StandardColourIndex("blue"), w = *StandardColourIndex("white");
  // Transparent pixels: mask 1 over colour 0, so the screen shows through unchanged.
  const std::vector<std::vector<int>> colours4 = {{0, k, b, 0}, {k, b, w, k}, {0, 0, k, 0}};
  const std::vector<std::vector<int>> mask4 = {{1, 0, 0, 1}, {0, 0, 0, 0}, {1, 1, 0, 1}};
  EXPECT_EQ(file.entries[0].dib.index, colours4);
  EXPECT_EQ(file.entries[0].dib.mask, mask4);
  // At takes x before y, while index and mask are addressed by row first. Pixel (2, 0) is the b in
  // the row .kb. and so must be blue.
  EXPECT_EQ(file.entries[0].dib.At(2, 0), (test::Colour{0, 0, 255}));
  EXPECT_EQ(file.entries[1].dib.index, (std::vector<std::vector<int>>{{w, 0}, {0, b}}));
  EXPECT_EQ(file.entries[1].dib.mask, (std::vector<std::vector<int>>{{0, 1}, {1, 0}}));
}

TEST(PixelMap, CursorKeysMapToTheFourPixelKindsAndTheHotSpot) {
  const Artwork art = ParsePixelMap(
      "cursor hotspot 3,1\nkey . transparent\nkey k black\nkey w white\nkey ~ inverted\npixels 4x2\n.kw~\n~wk.\n", "c");
  const Cursor& cursor = std::get<Cursor>(art);
  EXPECT_EQ(cursor.hotSpot.x, 3);
  EXPECT_EQ(cursor.hotSpot.y, 1);
  // Colour and mask together give the kind: black is 0/0, white 1/0, transparent 0/1 and inverted
  // 1/1. The row .kw~ thus becomes colours 0 0 1 1 with mask 1 0 0 1.
  const int colours[2][4] = {{0, 0, 1, 1}, {1, 1, 0, 0}}, mask[2][4] = {{1, 0, 0, 1}, {1, 0, 0, 1}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(cursor.image.colours.At(x, y), colours[y][x]) << x << "," << y;
      EXPECT_EQ(cursor.image.mask.At(x, y), mask[y][x]) << x << "," << y;
    }
}

TEST(PixelMap, BitmapsTakeTheirDepthAndPalette) {
  // Here # is a key and a pixel, although in the icon text above it starts a comment.
  const Picture mono =
      std::get<Picture>(ParsePixelMap("bitmap 1-bit\nkey . black\nkey # white\npixels 3x1\n#.#\n", "m"));
  EXPECT_EQ(mono.bitsPerPixel, 1);
  EXPECT_EQ(mono.palette, (Palette{{0, 0, 0}, {255, 255, 255}}));
  EXPECT_EQ(mono.pixels.At(0, 0), 1);
  EXPECT_EQ(mono.pixels.At(1, 0), 0);
  const Picture four = std::get<Picture>(ParsePixelMap("bitmap 4-bit\nkey t teal\npixels 1x1\nt\n", "f"));
  EXPECT_EQ(four.bitsPerPixel, 4);
  EXPECT_EQ(four.palette, StandardPalette16());
  EXPECT_EQ(four.pixels.At(0, 0), *StandardColourIndex("teal"));
}

// Lines in the messages count from 1 but columns from 0: in the row .x the unknown x is in column
// 1. A hot spot at x = 2 is already outside a cursor 2 pixels wide.
TEST(PixelMap, MistakesAreReportedWithTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "empty pixel map"},
      {"picture\n", ":1: the first statement"},
      {"icon\nkey . transparent\n", "no pixel block"},
      {"icon\nkey . transparent\npixels 2x2\n..\n.\n", ":5: row has 1 pixels, not 2"},
      {"icon\nkey . transparent\npixels 2x2\n..\n", "ends after 1 of 2 rows"},
      {"icon\nkey . transparent\npixels 2x1\n.x\n", ":4: no key for 'x' in column 1"},
      {"icon\nkey . mauve\n", ":2: 'mauve' is not a colour"},
      {"icon\nkey . black\nkey . white\n", "given twice"},
      {"icon\nkey .. black\n", "a key is one character"},
      {"icon\nkey . inverted\n", "'inverted' is not a colour"},
      {"bitmap 1-bit\nkey . red\n", "'red' is not a colour"},
      {"bitmap 8-bit\n", "expected 'bitmap 1-bit' or 'bitmap 4-bit'"},
      {"cursor\n", "expected 'cursor hotspot X,Y'"},
      {"cursor hotspot 2,0\nkey . black\npixels 2x1\n..\n", "hot spot outside the cursor"},
      {"cursor hotspot 0,0\nkey . black\npixels 1x1\n.\npixels 1x1\n.\n", "only icons hold more than one"},
      {"icon\nkey . black\npixels 2y2\n", "expected 'pixels WxH'"},
  };
  for (const auto& c : cases) {
    try {
      ParsePixelMap(c.text, "map.txt");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const PixelMapError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // A find at position 0 means the message starts with the name given to the parser, even for
      // empty text.
      EXPECT_EQ(std::string(e.what()).rfind("map.txt:", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace orv
