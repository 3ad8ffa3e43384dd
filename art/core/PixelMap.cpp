// Reads the text pixel maps that icons, cursors and small bitmaps are kept in.
#include "art/core/PixelMap.h"

#include <array>
#include <optional>
#include <sstream>
#include <vector>

#include "art/core/Palettes.h"

namespace orv {
namespace {

// Turns the text of a pixel map into an icon, a cursor or a picture. The parser cuts the text into
// lines, reads the kind, then handles key and pixel statements as they come. The kind decides
// which colour names a key may use and which type is returned. Blocks look up their keys while
// being read, so a key must stand before the first block that uses it. Statements and pixel rows
// advance the same line position, and the first error ends the parse with an exception.
enum class Kind { Icon, Cursor, Bitmap1, Bitmap4 };

// What one key character stands for: a palette index and a mask bit.
struct Ink {
  uint8_t index = 0;
  uint8_t mask = 0;
};

// Serves one parse, since position and keys are not reset. The lines and the source name are
// views, so the caller's text must outlive the parser.
class Parser {
 public:
  Parser(std::string_view text, std::string_view sourceName) : m_source(sourceName) {
    size_t start = 0;
    // Blank lines are kept so that line numbers stay right, but a final newline adds no extra
    // line: "a\n\nb\n" gives three.
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      // Without this, pixel rows from a file with CRLF line ends would be one character too long.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      m_lines.push_back(line);
      start = end + 1;
    }
  }

  Artwork Parse() {
    // Must come first, because InkFor depends on the kind.
    ParseKind(NextStatement());
    std::vector<IconImage> images;
    while (auto line = NextStatement()) {
      std::istringstream words{std::string(*line)};
      std::string word;
      words >> word;
      if (word == "key") {
        ParseKey(*line);
      } else if (word == "pixels") {
        std::string size;
        words >> size;
        images.push_back(ParseBlock(size));
      } else {
        Fail("expected 'key' or 'pixels', found '" + word + "'");
      }
    }
    if (images.empty()) Fail("no pixel block");
    if (m_kind != Kind::Icon && images.size() != 1) Fail("only icons hold more than one pixel block");

    switch (m_kind) {
      case Kind::Icon:
        // The key indices came from the same standard table, so they fit this palette.
        return Icon{StandardPalette16(), std::move(images)};
      case Kind::Cursor:
        // Checked only now because the size is unknown until the block has been read.
        if (!images[0].colours.Contains(m_hotSpot.x, m_hotSpot.y)) Fail("hot spot outside the cursor");
        return Cursor{std::move(images[0]), m_hotSpot};
      case Kind::Bitmap1:
        return Picture{std::move(images[0].colours), Palette{{0, 0, 0}, {255, 255, 255}}, 1};
      case Kind::Bitmap4:
        return Picture{std::move(images[0].colours), StandardPalette16(), 4};
    }
    Fail("unknown kind");
  }

 private:
  // Reports the last line read, so a problem found after the loop points at the end of the text.
  // Being noreturn, it lets Parse end without a return value.
  [[noreturn]] void Fail(const std::string& message) const {
    throw PixelMapError(std::string(m_source) + ":" + std::to_string(m_lineNo) + ": " + message);
  }

  // The next line that is neither blank nor a comment.
  std::optional<std::string_view> NextStatement() {
    while (m_next < m_lines.size()) {
      std::string_view line = m_lines[m_next++];
      // m_next has already moved on, which makes it the one-based number of this line.
      m_lineNo = static_cast<int>(m_next);
      const size_t first = line.find_first_not_of(" \t");
      if (first == std::string_view::npos || line[first] == '#') continue;
      return line.substr(first);
    }
    return std::nullopt;
  }

  void ParseKind(std::optional<std::string_view> line) {
    if (!line) Fail("empty pixel map");
    std::istringstream words{std::string(*line)};
    std::string kind, extra;
    words >> kind;
    if (kind == "icon") {
      m_kind = Kind::Icon;
    } else if (kind == "cursor") {
      m_kind = Kind::Cursor;
      std::string hot, spot;
      words >> hot >> spot;
      int x = -1, y = -1;
      char comma = 0;
      std::istringstream xy(spot);
      // The position must be one word: "17, 15" leaves only "17," in spot, and reading y fails.
      if (hot != "hotspot" || !(xy >> x >> comma >> y) || comma != ',') Fail("expected 'cursor hotspot X,Y'");
      m_hotSpot = {x, y};
    } else if (kind == "bitmap") {
      std::string depth;
      words >> depth;
      if (depth == "1-bit") {
        m_kind = Kind::Bitmap1;
      } else if (depth == "4-bit") {
        m_kind = Kind::Bitmap4;
      } else {
        Fail("expected 'bitmap 1-bit' or 'bitmap 4-bit'");
      }
    } else {
      Fail("the first statement names the kind: icon, cursor or bitmap");
    }
    // A note starting with '#' may follow the statement.
    if (words >> extra && extra[0] != '#') Fail("unexpected '" + extra + "'");
  }

  // Black and white are 0 and 1 in cursors and 1-bit bitmaps, but 0 and 15 in the standard
  // colours. Transparent and inverted both set the mask and differ in the index. A name the kind
  // does not allow gives no value, which ParseKey reports.
  std::optional<Ink> InkFor(const std::string& name) const {
    if (m_kind == Kind::Icon) {
      if (name == "transparent") return Ink{0, 1};
      if (auto i = StandardColourIndex(name)) return Ink{*i, 0};
    } else if (m_kind == Kind::Cursor) {
      if (name == "black") return Ink{0, 0};
      if (name == "white") return Ink{1, 0};
      if (name == "transparent") return Ink{0, 1};
      if (name == "inverted") return Ink{1, 1};
    } else if (m_kind == Kind::Bitmap1) {
      if (name == "black") return Ink{0, 0};
      if (name == "white") return Ink{1, 0};
    } else if (auto i = StandardColourIndex(name)) {
      return Ink{*i, 0};
    }
    return std::nullopt;
  }

  void ParseKey(std::string_view line) {
    // "key C name [# note]": C is exactly one character other than a blank.
    std::istringstream words{std::string(line)};
    std::string word, symbol, name, rest;
    words >> word >> symbol >> name;
    // The symbol may be '#' itself, as only the start of a statement is tested for comments.
    if (symbol.size() != 1) Fail("a key is one character");
    if (words >> rest && rest[0] != '#') Fail("unexpected '" + rest + "'");
    const auto ink = InkFor(name);
    if (!ink) Fail("'" + name + "' is not a colour this kind of picture can use");
    // A plain char can be negative for bytes above 127 and would then index outside m_keys.
    const auto c = static_cast<unsigned char>(symbol[0]);
    if (m_keys[c]) Fail(std::string("key '") + symbol + "' given twice");
    m_keys[c] = *ink;
  }

  IconImage ParseBlock(const std::string& size) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream wh(size);
    // The upper bound keeps each grid within 4096 * 4096 bytes.
    if (!(wh >> w >> x >> h) || x != 'x' || w < 1 || h < 1 || w > 4096 || h > 4096) Fail("expected 'pixels WxH'");
    IconImage image{IndexedImage(w, h), IndexedImage(w, h)};
    for (int y = 0; y < h; ++y) {
      if (m_next >= m_lines.size())
        Fail("pixel block ends after " + std::to_string(y) + " of " + std::to_string(h) + " rows");
      // Rows bypass NextStatement, so '#' works as a key here, while blank lines and indentation
      // count as row content.
      std::string_view row = m_lines[m_next++];
      m_lineNo = static_cast<int>(m_next);
      if (static_cast<int>(row.size()) != w)
        Fail("row has " + std::to_string(row.size()) + " pixels, not " + std::to_string(w));
      for (int col = 0; col < w; ++col) {
        const auto& ink = m_keys[static_cast<unsigned char>(row[col])];
        // The column in the message counts from 0, the line from 1.
        if (!ink) Fail(std::string("no key for '") + row[col] + "' in column " + std::to_string(col));
        image.colours.Set(col, y, ink->index);
        image.mask.Set(col, y, ink->mask);
      }
    }
    return image;
  }

  std::string_view m_source;
  std::vector<std::string_view> m_lines;
  // Index of the next unread line, shared by NextStatement and ParseBlock.
  size_t m_next = 0;
  int m_lineNo = 0;
  Kind m_kind = Kind::Icon;
  HotSpot m_hotSpot;
  // Indexed by the byte value of the key character; an empty entry means no key was given.
  std::array<std::optional<Ink>, 256> m_keys{};
};

}  // namespace

// Each call has its own parser, so keys never carry over between maps.
Artwork ParsePixelMap(std::string_view text, std::string_view sourceName) { return Parser(text, sourceName).Parse(); }

}  // namespace orv
