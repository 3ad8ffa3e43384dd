// The small internal files: |SYSTEM (title, contents topic, window types), |FONT, |CONTEXT and |CTXOMAP.
#include "help/compiler/core/SystemFiles.h"

#include <algorithm>

#include "help/compiler/core/BTree.h"
#include "help/compiler/core/ContextHash.h"

namespace orv {
namespace {

// Which fields of a window record count.
constexpr uint16_t kWindowTypeValid = 0x0001, kWindowNameValid = 0x0002, kWindowCaptionValid = 0x0004,
                   kWindowXValid = 0x0008, kWindowYValid = 0x0010, kWindowWidthValid = 0x0020,
                   kWindowHeightValid = 0x0040;

void Record(ByteWriter& file, uint16_t type, const Bytes& data) {
  file.U16(type);
  file.U16(static_cast<uint16_t>(data.size()));
  file.Append(data);
}

}  // namespace

Bytes BuildSystemFile(const HelpDocument& document, uint32_t contentsOffset) {
  ByteWriter file;
  file.U16(kSystemMagic);
  file.U16(kSystemMinorWin31);
  file.U16(1);  // major
  file.U32(0);  // generation date
  file.U16(4);  // flags: topic blocks LZ77-coded, 4 KB

  ByteWriter title;
  title.StringZ(document.title);
  Record(file, kSystemRecordTitle, title.Data());

  ByteWriter contents;
  contents.U32(contentsOffset);
  Record(file, kSystemRecordContents, contents.Data());

  for (const WindowType& window : document.windows) {
    ByteWriter record;
    record.U16(kWindowTypeValid | kWindowNameValid | kWindowCaptionValid | kWindowXValid | kWindowYValid |
               kWindowWidthValid | kWindowHeightValid);
    record.FixedString("secondary", 10);
    record.FixedString(window.name, 9);
    record.FixedString(window.caption, 51);
    record.I16(window.x);
    record.I16(window.y);
    record.I16(window.width);
    record.I16(window.height);
    record.U16(0);  // not maximised
    record.U32(0);  // colours of the scrolling and non-scrolling regions: not set
    record.U32(0);
    Record(file, kSystemRecordWindow, record.Data());
  }
  return file.Take();
}

Bytes BuildFontFile() {
  struct FontLook {
    uint8_t attributes;  // 1 bold
    uint8_t halfPoints;
  };
  // HelpFont order: body, bold, title, heading.
  constexpr FontLook kFonts[] = {{0, 20}, {1, 20}, {1, 28}, {1, 22}};
  constexpr uint16_t kFaceNameSize = 32;
  constexpr uint16_t kHeaderSize = 8;
  constexpr uint8_t kFamilySwiss = 3;
  const uint16_t faceCount = 1;
  const uint16_t fontCount = static_cast<uint16_t>(std::size(kFonts));

  ByteWriter file;
  file.U16(faceCount);
  file.U16(fontCount);
  file.U16(kHeaderSize);                              // face names right after the header
  file.U16(kHeaderSize + faceCount * kFaceNameSize);  // then the font descriptors
  file.FixedString("Arial", kFaceNameSize);
  for (const FontLook& font : kFonts) {
    file.U8(font.attributes);
    file.U8(font.halfPoints);
    file.U8(kFamilySwiss);
    file.U16(0);    // face name index
    file.Zeros(3);  // black text
    file.U8(0xFF);  // background (unused): white
    file.U8(0xFF);
    file.U8(0xFF);
  }
  return file.Take();
}

Bytes BuildContextFile(const std::vector<std::pair<std::string, uint32_t>>& contexts) {
  std::vector<std::pair<int32_t, uint32_t>> byHash;
  for (const auto& [name, offset] : contexts) {
    byHash.emplace_back(ContextHash(name), offset);
  }
  // Signed order of the hash, as the viewer searches it.
  std::sort(byHash.begin(), byHash.end());
  std::vector<BTreeEntry> entries;
  for (const auto& [hash, offset] : byHash) {
    ByteWriter key, leaf;
    key.I32(hash);
    leaf.I32(hash);
    leaf.U32(offset);
    entries.push_back({key.Take(), leaf.Take()});
  }
  return BuildBTree({kBTreeFlagAlways, 0x0800, "L4"}, entries);
}

Bytes BuildContextMapFile(std::vector<std::pair<uint32_t, uint32_t>> numbers) {
  std::sort(numbers.begin(), numbers.end());
  ByteWriter file;
  file.U16(static_cast<uint16_t>(numbers.size()));
  for (const auto& [number, offset] : numbers) {
    file.U32(number);
    file.U32(offset);
  }
  return file.Take();
}

}  // namespace orv
