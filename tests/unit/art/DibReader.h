// A reader of .bmp, .ico and .cur files written apart from the tool's writers, so the tests check the bytes.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::test {

using Bytes = std::vector<uint8_t>;

inline uint32_t Le16(const Bytes& b, size_t at) {
  if (at + 2 > b.size()) throw std::out_of_range("read past the end");
  return b[at] | (b[at + 1] << 8);
}

inline uint32_t Le32(const Bytes& b, size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }

struct Colour {
  uint8_t r, g, b;
  bool operator==(const Colour&) const = default;
};

// One decoded DIB: the header fields that matter and the pixels as palette indices, top row first.
struct Dib {
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t storedHeight = 0;
  uint32_t planes = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t imageBytes = 0;
  uint32_t coloursUsed = 0;
  std::vector<Colour> palette;
  int height = 0;                       // of the colour image (half the stored height in icons)
  std::vector<std::vector<int>> index;  // [y][x]
  std::vector<std::vector<int>> mask;   // [y][x], icons and cursors only
  size_t end = 0;                       // offset just past the pixel data

  Colour At(int x, int y) const { return palette.at(index.at(y).at(x)); }
};

inline std::vector<std::vector<int>> ReadRows(const Bytes& b, size_t at, int w, int h, int bpp, size_t* end) {
  const size_t rowBytes = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
  std::vector<std::vector<int>> rows(h, std::vector<int>(w));
  for (int stored = 0; stored < h; ++stored) {
    const size_t row = at + stored * rowBytes;
    if (row + rowBytes > b.size()) throw std::out_of_range("pixel rows past the end");
    for (int x = 0; x < w; ++x) {
      const size_t bit = static_cast<size_t>(x) * bpp;
      const int byte = b[row + bit / 8];
      rows[h - 1 - stored][x] = (byte >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
    }
  }
  *end = at + h * rowBytes;
  return rows;
}

// iconBody: the DIB holds colour rows and then the AND mask, with twice the height stored.
inline Dib ReadDib(const Bytes& b, size_t at, bool iconBody) {
  Dib d;
  d.headerSize = Le32(b, at);
  d.width = static_cast<int32_t>(Le32(b, at + 4));
  d.storedHeight = static_cast<int32_t>(Le32(b, at + 8));
  d.planes = Le16(b, at + 12);
  d.bitsPerPixel = Le16(b, at + 14);
  d.compression = Le32(b, at + 16);
  d.imageBytes = Le32(b, at + 20);
  d.coloursUsed = Le32(b, at + 32);
  const size_t colours = d.coloursUsed ? d.coloursUsed : (size_t{1} << d.bitsPerPixel);
  size_t p = at + d.headerSize;
  for (size_t i = 0; i < colours; ++i, p += 4) d.palette.push_back({b.at(p + 2), b.at(p + 1), b.at(p)});
  d.height = iconBody ? d.storedHeight / 2 : d.storedHeight;
  d.index = ReadRows(b, p, d.width, d.height, static_cast<int>(d.bitsPerPixel), &d.end);
  if (iconBody) d.mask = ReadRows(b, d.end, d.width, d.height, 1, &d.end);
  return d;
}

struct BmpFile {
  uint32_t fileSize = 0;
  uint32_t pixelOffset = 0;
  Dib dib;
};

inline BmpFile ReadBmp(const Bytes& b) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') throw std::runtime_error("not a bitmap file");
  BmpFile f{Le32(b, 2), Le32(b, 10), ReadDib(b, 14, false)};
  return f;
}

struct IconEntry {
  int width, height, colourCount;
  uint32_t planesOrHotX, bitsOrHotY, bytes, offset;
  Dib dib;
};

struct IconFile {
  uint32_t type = 0;
  std::vector<IconEntry> entries;
};

inline IconFile ReadIcon(const Bytes& b) {
  IconFile f;
  if (Le16(b, 0) != 0) throw std::runtime_error("reserved word not 0");
  f.type = Le16(b, 2);
  const uint32_t count = Le16(b, 4);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t e = 6 + 16 * i;
    IconEntry entry{b.at(e),        b.at(e + 1),    b.at(e + 2),     Le16(b, e + 4),
                    Le16(b, e + 6), Le32(b, e + 8), Le32(b, e + 12), {}};
    entry.dib = ReadDib(b, entry.offset, true);
    f.entries.push_back(entry);
  }
  return f;
}

inline Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace orv::test
