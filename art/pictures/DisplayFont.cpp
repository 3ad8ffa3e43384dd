// Our own large display lettering: only the letters the suite's name needs.
#include "art/pictures/DisplayFont.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr int kLetterGap = 2;

struct Glyph {
  char letter;
  std::vector<std::string_view> rows;  // the bottom rows of the 18; fewer rows leave blank rows above
};

// '#' is ink. Strokes are three units wide.
std::vector<Glyph> Glyphs() {
  return {
      {'O',
       {".....#####.....", "...#########...", "..###.....###..", ".###.......###.", ".###.......###.",
        "###.........###", "###.........###", "###.........###", "###.........###", "###.........###",
        "###.........###", "###.........###", "###.........###", ".###.......###.", ".###.......###.",
        "..###.....###..", "...#########...", ".....#####....."}},
      {'r',
       {"###..####.", "###.######", "#####...##", "####......", "###.......", "###.......", "###.......",
        "###.......", "###.......", "###.......", "###.......", "###.......", "###......."}},
      {'v',
       {"###.......###", "###.......###", ".###.....###.", ".###.....###.", ".###.....###.", "..###...###..",
        "..###...###..", "..###...###..", "...###.###...", "...###.###...", "....#####....", "....#####....",
        ".....###....."}},
      {'a',
       {"..########..", ".###....###.", "........###.", "........###.", "........###.", "..#########.",
        ".###....###.", "###.....###.", "###.....###.", "###.....###.", "###....####.", ".###..#####.",
        "..#####..###"}},
      {'n',
       {"###.#####..", "##########.", "####....###", "###.....###", "###.....###", "###.....###", "###.....###",
        "###.....###", "###.....###", "###.....###", "###.....###", "###.....###", "###.....###"}},
      {'t',
       {"..###...", "..###...", "..###...", "..###...", "########", "########", "..###...", "..###...",
        "..###...", "..###...", "..###...", "..###...", "..###...", "..###...", "..###..#", "..######",
        "...####."}},
  };
}

const Glyph& Find(const std::vector<Glyph>& glyphs, char letter) {
  for (const Glyph& g : glyphs)
    if (g.letter == letter) return g;
  throw std::invalid_argument(std::string("the display font has no '") + letter + "'");
}

}  // namespace

int DisplayTextWidth(std::string_view text, int scale) {
  const auto glyphs = Glyphs();
  int units = 0;
  for (size_t i = 0; i < text.size(); ++i)
    units += static_cast<int>(Find(glyphs, text[i]).rows[0].size()) + (i + 1 < text.size() ? kLetterGap : 0);
  return units * scale;
}

void DrawDisplayText(IndexedImage& image, Point topLeft, std::string_view text, uint8_t colour, int scale) {
  const auto glyphs = Glyphs();
  Canvas canvas(image);
  int x = topLeft.x;
  for (char letter : text) {
    const Glyph& g = Find(glyphs, letter);
    const int firstRow = kDisplayFontHeight - static_cast<int>(g.rows.size());
    for (size_t r = 0; r < g.rows.size(); ++r)
      for (size_t c = 0; c < g.rows[r].size(); ++c)
        if (g.rows[r][c] == '#') {
          const int px = x + static_cast<int>(c) * scale;
          const int py = topLeft.y + (firstRow + static_cast<int>(r)) * scale;
          canvas.Fill({px, py, px + scale - 1, py + scale - 1}, colour);
        }
    x += (static_cast<int>(g.rows[0].size()) + kLetterGap) * scale;
  }
}

}  // namespace orv
