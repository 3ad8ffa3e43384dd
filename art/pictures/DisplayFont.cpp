// Our own large display lettering: only the letters the suite's name needs.
#include "art/pictures/DisplayFont.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
namespace {

// Draws large letters from character pictures held in a table. Find picks the glyph and Rows cuts
// its picture into lines; measuring and drawing both go through them, so they agree on widths.
// Each '#' becomes a square of scale x scale pixels filled through Canvas. A character without a
// glyph throws, and when drawing, the letters before it are already in the image.
constexpr int kLetterGap = 2;

// The picture views a string literal, so the rows cut from it stay valid. The first row sets the
// letter's width, so all rows of a glyph need the same length.
struct Glyph {
  char letter;
  std::string_view picture;  // rows down to the baseline; fewer than 18 rows leave blank rows above
};

// '#' is ink. Strokes are three units wide.
// clang-format off
constexpr Glyph kGlyphs[] = {
    {'O', R"(
.....#####.....
...#########...
..###.....###..
.###.......###.
.###.......###.
###.........###
###.........###
###.........###
###.........###
###.........###
###.........###
###.........###
###.........###
.###.......###.
.###.......###.
..###.....###..
...#########...
.....#####.....
)"},
    {'r', R"(
###..####.
###.######
#####...##
####......
###.......
###.......
###.......
###.......
###.......
###.......
###.......
###.......
###.......
)"},
    {'v', R"(
###.......###
###.......###
.###.....###.
.###.....###.
.###.....###.
..###...###..
..###...###..
..###...###..
...###.###...
...###.###...
....#####....
....#####....
.....###.....
)"},
    {'a', R"(
..########..
.###....###.
........###.
........###.
........###.
..#########.
.###....###.
###.....###.
###.....###.
###.....###.
###....####.
.###..#####.
..#####..###
)"},
    {'n', R"(
###.#####..
##########.
####....###
###.....###
###.....###
###.....###
###.....###
###.....###
###.....###
###.....###
###.....###
###.....###
###.....###
)"},
    {'t', R"(
..###...
..###...
..###...
..###...
########
########
..###...
..###...
..###...
..###...
..###...
..###...
..###...
..###...
..###..#
..######
...####.
)"},
};
// clang-format on

std::vector<std::string_view> Rows(const Glyph& g) {
  std::vector<std::string_view> rows;
  std::string_view rest = g.picture;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    // The raw strings open with a line break, which would otherwise count as an empty first row.
    if (end != 0) rows.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return rows;
}

const Glyph& Find(char letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return g;
  throw std::invalid_argument(std::string("the display font has no '") + letter + "'");
}

}  // namespace

int DisplayTextWidth(std::string_view text, int scale) {
  int units = 0;
  // Gaps stand only between letters: "Or" at scale 2 is (15 + 2 + 10) * 2 = 54 pixels, and empty
  // text is 0.
  for (size_t i = 0; i < text.size(); ++i)
    units += static_cast<int>(Rows(Find(text[i]))[0].size()) + (i + 1 < text.size() ? kLetterGap : 0);
  return units * scale;
}

// topLeft is the corner of the full font height, not of the ink, so short letters begin lower.
// Parts outside the image are dropped.
void DrawDisplayText(IndexedImage& image, Point topLeft, std::string_view text, uint8_t colour, int scale) {
  Canvas canvas(image);
  int x = topLeft.x;
  for (char letter : text) {
    const auto rows = Rows(Find(letter));
    // Puts all letters on one baseline: with a height of 18, the 13 rows of 'v' start at row 5.
    const int firstRow = kDisplayFontHeight - static_cast<int>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        if (rows[r][c] == '#') {
          const int px = x + static_cast<int>(c) * scale;
          const int py = topLeft.y + (firstRow + static_cast<int>(r)) * scale;
          // Rect edges are inclusive, hence the - 1; scale 1 fills a single pixel.
          canvas.Fill({px, py, px + scale - 1, py + scale - 1}, colour);
        }
    // Also adds a gap after the last letter, where nothing more is drawn.
    x += (static_cast<int>(rows[0].size()) + kLetterGap) * scale;
  }
}

}  // namespace orv
