// Encodes a true-colour PNG with stored (uncompressed) deflate blocks; previews need no zlib.
#include "art/core/PngFile.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orv {
namespace {

// Writes a PNG as a signature followed by header, data and end chunks. EncodePng collects the raw
// rows, ZlibStored wraps them without compressing, and PutChunk adds length and checksum. This
// function rebuilds its table on each call, then takes one byte per step. Multi-byte numbers of
// the PNG itself are big-endian, so PutU32Be is used instead of LeByteWriter.
uint32_t Crc32(const uint8_t* data, size_t size) {
  std::array<uint32_t, 256> table;
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // The subtraction gives all ones or zero, so the polynomial is applied only when the low bit
    // is set.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    table[n] = c;
  }
  uint32_t crc = ~0u;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutU32Be(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  PutU32Be(out, static_cast<uint32_t>(data.size()));
  // The checksum covers type and data but not the length, so those two are joined first.
  std::vector<uint8_t> body(type.begin(), type.end());
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutU32Be(out, Crc32(body.data(), body.size()));
}

std::vector<uint8_t> ZlibStored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  // Runs at least once, so empty input still gets a final block.
  do {
    // A block's length field has 16 bits: 70000 bytes become blocks of 65535 and 4465.
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    // The format repeats the length with its bits inverted.
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes: a single byte 5 gives a = 6 and b = 6.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutU32Be(z, (b << 16) | a);
  return z;
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbImage& image) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32Be(header, image.width);
  PutU32Be(header, image.height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  PutChunk(out, "IHDR", header);
  std::vector<uint8_t> raw;
  // Each row has one extra filter byte: 10 x 2 pixels need 2 * 31 = 62.
  raw.reserve(static_cast<size_t>(image.height) * (image.width * 3 + 1));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < image.width; ++x) {
      const Rgb& c = image.pixels[static_cast<size_t>(y) * image.width + x];
      raw.insert(raw.end(), {c.r, c.g, c.b});
    }
  }
  PutChunk(out, "IDAT", ZlibStored(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace orv
