// A B+ tree as the help file keeps its directory and its context table: fixed pages, leaves then index levels.
#include "help/compiler/core/BTree.h"

#include <stdexcept>

namespace orv {
namespace {

struct Page {
  Bytes body;          // entries only
  uint16_t count = 0;  // entries in it
  Bytes firstKey;      // key of its first entry, for the level above
  uint16_t firstChild = 0;
};

// Fills pages in order, a new page when the next entry does not fit.
template <typename EntryBytes>
std::vector<Page> Paginate(size_t room, size_t count, EntryBytes entryAt) {
  std::vector<Page> pages(1);
  for (size_t i = 0; i < count; ++i) {
    auto [key, bytes] = entryAt(i);
    if (bytes.size() > room) {
      throw std::length_error("a B+ tree entry is larger than a page");
    }
    if (pages.back().body.size() + bytes.size() > room) {
      pages.emplace_back();
    }
    Page& page = pages.back();
    if (page.count == 0) {
      page.firstKey = key;
    }
    page.body.insert(page.body.end(), bytes.begin(), bytes.end());
    ++page.count;
  }
  return pages;
}

}  // namespace

Bytes BuildBTree(const BTreeLayout& layout, const std::vector<BTreeEntry>& sortedEntries) {
  const size_t pageSize = layout.pageSize;
  std::vector<Bytes> pageImages;

  // Leaves, numbered from 0, linked both ways.
  std::vector<Page> level = Paginate(pageSize - kBTreeLeafHeaderSize, sortedEntries.size(), [&](size_t i) {
    return std::pair{sortedEntries[i].key, sortedEntries[i].leaf};
  });
  for (size_t i = 0; i < level.size(); ++i) {
    ByteWriter page;
    page.U16(static_cast<uint16_t>(pageSize - kBTreeLeafHeaderSize - level[i].body.size()));
    page.U16(level[i].count);
    page.I16(i == 0 ? -1 : static_cast<int16_t>(i - 1));
    page.I16(i + 1 == level.size() ? -1 : static_cast<int16_t>(i + 1));
    page.Append(level[i].body);
    page.Zeros(pageSize - page.Size());
    level[i].firstChild = static_cast<uint16_t>(i);
    pageImages.push_back(page.Take());
  }
  uint16_t levels = 1;

  // Index levels until one page holds the root. Each index page names its first child in
  // its header and every further child by that child's first key and page number.
  const size_t indexRoom = pageSize - kBTreeIndexHeaderSize;
  while (level.size() > 1) {
    std::vector<Page> children = std::move(level);
    level.clear();
    size_t next = 0;
    while (next < children.size()) {
      Page page;
      page.firstKey = children[next].firstKey;
      uint16_t headerChild = children[next].firstChild;
      ++next;
      while (next < children.size()) {
        size_t entrySize = children[next].firstKey.size() + 2;
        if (entrySize > indexRoom) {
          throw std::length_error("a B+ tree key is larger than a page");
        }
        if (page.body.size() + entrySize > indexRoom) {
          break;
        }
        page.body.insert(page.body.end(), children[next].firstKey.begin(), children[next].firstKey.end());
        page.body.push_back(static_cast<uint8_t>(children[next].firstChild));
        page.body.push_back(static_cast<uint8_t>(children[next].firstChild >> 8));
        ++page.count;
        ++next;
      }
      ByteWriter image;
      image.U16(static_cast<uint16_t>(indexRoom - page.body.size()));
      image.U16(page.count);
      image.U16(headerChild);
      image.Append(page.body);
      image.Zeros(pageSize - image.Size());
      page.firstChild = static_cast<uint16_t>(pageImages.size());
      pageImages.push_back(image.Take());
      level.push_back(std::move(page));
    }
    ++levels;
  }

  ByteWriter tree;
  tree.U16(kBTreeMagic);
  tree.U16(layout.flags);
  tree.U16(layout.pageSize);
  tree.FixedString(layout.structure, 16);
  tree.U16(0);                         // must be zero
  tree.U16(0);                         // page splits
  tree.U16(level.front().firstChild);  // root page
  tree.I16(-1);
  tree.U16(static_cast<uint16_t>(pageImages.size()));
  tree.U16(levels);
  tree.U32(static_cast<uint32_t>(sortedEntries.size()));
  for (const Bytes& image : pageImages) {
    tree.Append(image);
  }
  return tree.Take();
}

}  // namespace orv
