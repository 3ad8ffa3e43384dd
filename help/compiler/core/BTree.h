// A B+ tree as the help file keeps its directory and its context table: fixed pages, leaves then index levels.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "help/compiler/core/ByteWriter.h"

namespace orv {

inline constexpr uint16_t kBTreeMagic = 0x293B;
inline constexpr uint16_t kBTreeFlagAlways = 0x0002;
inline constexpr uint16_t kBTreeFlagDirectory = 0x0400;
inline constexpr size_t kBTreeHeaderSize = 38;
inline constexpr size_t kBTreeLeafHeaderSize = 8;
inline constexpr size_t kBTreeIndexHeaderSize = 6;

struct BTreeEntry {
  Bytes key;   // the key as index pages repeat it
  Bytes leaf;  // the whole leaf entry: key and value
};

struct BTreeLayout {
  uint16_t flags = kBTreeFlagAlways;
  uint16_t pageSize = 0x0800;
  std::string_view structure;  // the entry format letters, e.g. "z4"
};

// Entries must come sorted in the viewer's order. Throws when one entry cannot fit a page.
Bytes BuildBTree(const BTreeLayout& layout, const std::vector<BTreeEntry>& sortedEntries);

}  // namespace orv
