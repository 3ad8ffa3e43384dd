// A reader of help files for the tests, written from the file format rather than from the writer:
// the container and its directory, LZ77-coded topic blocks and the records they hold.
#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::test {

using Bytes = std::vector<uint8_t>;

// Low byte first. A read past the end throws, so a damaged file fails the test instead of yielding
// stray bytes.
inline uint16_t U16At(const Bytes& b, size_t at) {
  if (at + 2 > b.size()) throw std::out_of_range("read past the end");
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
// Low word first; both halves go through U16At and so share its bounds check.
inline uint32_t U32At(const Bytes& b, size_t at) {
  return U16At(b, at) | static_cast<uint32_t>(U16At(b, at + 2)) << 16;
}
inline int32_t I32At(const Bytes& b, size_t at) { return static_cast<int32_t>(U32At(b, at)); }
inline std::string StringAt(const Bytes& b, size_t at) {
  std::string s;
  while (at < b.size() && b[at] != 0) s.push_back(static_cast<char>(b[at++]));
  // Reaching the end means that no NUL was found, as the loop stops on one without stepping past
  // it.
  if (at >= b.size()) throw std::out_of_range("string without NUL");
  return s;
}

struct BTreeHeader {
  uint16_t magic, flags, pageSize;
  std::string structure;
  uint16_t rootPage, totalPages, levels;
  uint32_t entries;
};

// The header takes 38 bytes, the last four being the entry count at 34. The words at 22 and 28
// have fixed values and are checked here instead of being kept in the struct.
inline BTreeHeader ReadBTreeHeader(const Bytes& tree) {
  BTreeHeader h{U16At(tree, 0),  U16At(tree, 2),  U16At(tree, 4),  StringAt(tree, 6),
                U16At(tree, 26), U16At(tree, 30), U16At(tree, 32), U32At(tree, 34)};
  if (U16At(tree, 22) != 0 || U16At(tree, 28) != 0xFFFF) throw std::runtime_error("bad B+ tree header");
  return h;
}

// Pages of equal size follow the header without gaps: with pages of 1024 bytes, page 2 starts at
// 38 + 2048 = 2086.
inline size_t PageStart(const BTreeHeader& h, uint16_t page) { return 38 + static_cast<size_t>(page) * h.pageSize; }

// All leaf entries in order, by following the first child down and then the leaf chain; keySize
// 0 means a NUL-terminated text key. Each entry is returned as its raw bytes.
inline std::vector<Bytes> ReadBTreeLeaves(const Bytes& tree, size_t keySize, size_t valueSize) {
  BTreeHeader h = ReadBTreeHeader(tree);
  uint16_t page = h.rootPage;
  // Offset 4 of an index page holds its first child. A tree of one level skips the loop, since its
  // root is already a leaf.
  for (int level = 1; level < h.levels; ++level) page = U16At(tree, PageStart(h, page) + 4);
  std::vector<Bytes> entries;
  // The first leaf has 0xFFFF as its back link, which reads as -1 when signed.
  int16_t previous = -1;
  while (true) {
    size_t at = PageStart(h, page);
    if (static_cast<int16_t>(U16At(tree, at + 4)) != previous) throw std::runtime_error("broken leaf chain");
    uint16_t count = U16At(tree, at + 2);
    // A leaf starts with four words: free bytes, entry count, previous page and next page. Entries
    // follow from offset 8.
    size_t p = at + 8;
    for (uint16_t i = 0; i < count; ++i) {
      // A text key's size includes its NUL, so callers find the value at the text's length plus 1.
      size_t key = keySize ? keySize : StringAt(tree, p).size() + 1;
      entries.emplace_back(tree.begin() + p, tree.begin() + p + key + valueSize);
      p += key + valueSize;
    }
    // The free count must equal the space from the last entry to the page end: in a page of 1024
    // bytes whose entries end at offset 100 it is 924.
    if (U16At(tree, at) != at + h.pageSize - p) throw std::runtime_error("wrong free byte count in a leaf");
    int16_t next = static_cast<int16_t>(U16At(tree, at + 6));
    if (next == -1) break;
    previous = static_cast<int16_t>(page);
    page = static_cast<uint16_t>(next);
  }
  // Catches leaves missing from the chain, which the link checks alone would not show.
  if (entries.size() != h.entries) throw std::runtime_error("entry count differs from the header");
  return entries;
}

// A search as a viewer makes it: down the index pages by text key, then along one leaf.
inline bool FindTextKey(const Bytes& tree, const std::string& name, uint32_t& value) {
  BTreeHeader h = ReadBTreeHeader(tree);
  uint16_t page = h.rootPage;
  for (int level = 1; level < h.levels; ++level) {
    size_t at = PageStart(h, page);
    uint16_t count = U16At(tree, at + 2);
    // The child at offset 4 covers names below the first key; each key is then followed by the
    // child for names from that key on.
    uint16_t child = U16At(tree, at + 4);
    size_t p = at + 6;
    for (uint16_t i = 0; i < count; ++i) {
      std::string key = StringAt(tree, p);
      // Keys ascend, so the search stops at the first larger one and keeps the child found before
      // it. With keys "f" and "m", "a" takes the first child, "g" the one after "f", and "m"
      // itself the one after "m".
      if (name < key) break;
      child = U16At(tree, p + key.size() + 1);
      // The key's text, its NUL and a two-byte page number.
      p += key.size() + 3;
    }
    page = child;
  }
  size_t at = PageStart(h, page);
  size_t p = at + 8;
  for (uint16_t i = 0; i < U16At(tree, at + 2); ++i) {
    std::string key = StringAt(tree, p);
    if (key == name) {
      value = U32At(tree, p + key.size() + 1);
      return true;
    }
    p += key.size() + 5;
  }
  // Only one leaf is searched, so a name that the index pages lead to the wrong leaf is not found,
  // even if ReadBTreeLeaves lists it. The value is left untouched.
  return false;
}

struct InternalFile {
  uint32_t offset;  // of its file header
  uint32_t reserved;
  uint8_t flags;
  Bytes content;
};

struct HelpFileImage {
  uint32_t magic, directoryStart, freeList, size;
  Bytes directory;
  std::map<std::string, InternalFile> files;
};

// Nine bytes come before the content: reserved size, used size and a flag byte. The used size does
// not count them.
inline InternalFile ReadInternalFile(const Bytes& file, uint32_t offset) {
  uint32_t reserved = U32At(file, offset), used = U32At(file, offset + 4);
  if (offset + 9 + used > file.size()) throw std::out_of_range("internal file past the end");
  return {offset, reserved, file[offset + 8], Bytes(file.begin() + offset + 9, file.begin() + offset + 9 + used)};
}

inline HelpFileImage ReadHelpFile(const Bytes& file) {
  HelpFileImage image{U32At(file, 0), U32At(file, 4), U32At(file, 8), U32At(file, 12), {}, {}};
  // The directory is stored as an internal file too, and its content is a B+ tree from file names
  // to offsets.
  image.directory = ReadInternalFile(file, image.directoryStart).content;
  for (const Bytes& entry : ReadBTreeLeaves(image.directory, 0, 4)) {
    // The entry still holds the key's NUL, which ends the name here; the four-byte offset comes
    // right after it.
    std::string name(reinterpret_cast<const char*>(entry.data()));
    image.files[name] = ReadInternalFile(file, U32At(entry, name.size() + 1));
  }
  return image;
}

// LZ77 as help files code it: a flag byte, then per bit a literal (0) or a 12-bit distance and 4-bit length (1).
inline Bytes DecodeLz77(const Bytes& in, size_t from, size_t to) {
  Bytes out;
  size_t i = from;
  while (i < to) {
    uint8_t flags = in[i++];
    // Bits are taken from the lowest up. The input may end within a group, and the unused bits of
    // the last flag byte are then ignored.
    for (int bit = 0; bit < 8 && i < to; ++bit) {
      if (flags & (1 << bit)) {
        uint16_t word = U16At(in, i);
        i += 2;
        // The word 0x2004 means distance 4 + 1 = 5 and length 2 + 3 = 5.
        size_t distance = (word & 0x0FFF) + 1, length = (word >> 12) + 3;
        if (distance > out.size()) throw std::runtime_error("LZ77 reference before the start");
        // Copied byte by byte because a reference may overlap its own output: distance 1 with
        // length 5 repeats the last byte five times.
        for (size_t k = 0; k < length; ++k) out.push_back(out[out.size() - distance]);
      } else {
        out.push_back(in[i++]);
      }
    }
  }
  return out;
}

// The sizes count from the start of the record: dataLen1 includes the 21 bytes of fixed fields,
// and blockSize covers the whole record.
struct TopicRecord {
  uint32_t pos;
  uint32_t blockSize, dataLen2, prev, next, dataLen1;
  uint8_t type;
  Bytes linkData1, linkData2;
};

// The decoded data of each 4 KB block of |TOPIC (without block headers, trailing zeros kept).
inline std::vector<Bytes> DecodeTopicBlocks(const Bytes& topic) {
  std::vector<Bytes> blocks;
  for (size_t at = 0; at < topic.size(); at += 4096) {
    // Each block is decoded by itself after its 12-byte header, so no reference reaches into an
    // earlier block. The last block may be shorter than 4096 bytes.
    blocks.push_back(DecodeLz77(topic, at + 12, std::min(topic.size(), at + 4096)));
    if (blocks.back().size() > 0x4000) throw std::runtime_error("a block decodes to more than 16 KB");
  }
  return blocks;
}

// Every record, walked from position 12 along NextBlock, as a viewer walks them.
inline std::vector<TopicRecord> ReadTopicRecords(const Bytes& topic) {
  std::vector<Bytes> blocks = DecodeTopicBlocks(topic);
  std::vector<TopicRecord> records;
  uint32_t pos = 12;
  while (pos != 0xFFFFFFFFu) {
    // Each block owns 0x4000 positions, however few bytes it decodes to, and counting starts at
    // 12. Position 0x400C is therefore offset 0 of block 1.
    const Bytes& data = blocks.at((pos - 12) / 0x4000);
    size_t at = (pos - 12) % 0x4000;
    TopicRecord r{pos,
                  U32At(data, at),
                  U32At(data, at + 4),
                  U32At(data, at + 8),
                  U32At(data, at + 12),
                  U32At(data, at + 16),
                  data.at(at + 20),
                  {},
                  {}};
    if (at + r.blockSize > data.size()) throw std::runtime_error("record runs past its block");
    // With blockSize 60 and dataLen1 40, the first part has 19 bytes and the second 20.
    r.linkData1.assign(data.begin() + at + 21, data.begin() + at + r.dataLen1);
    r.linkData2.assign(data.begin() + at + r.dataLen1, data.begin() + at + r.blockSize);
    records.push_back(r);
    // A link back to an earlier record would otherwise keep the walk going forever.
    if (records.size() > 100000) throw std::runtime_error("record chain does not end");
    pos = r.next;
  }
  return records;
}

// Packed numbers of paragraph records.
inline uint32_t ReadCompressedUShort(const Bytes& b, size_t& at) {
  // The lowest bit of the first byte tells the width: the byte 0x0A gives 5, and the bytes 01 02
  // give 0x0201 >> 1 = 256. The position moves past what was read.
  if (b[at] & 1) {
    uint32_t v = U16At(b, at) >> 1;
    at += 2;
    return v;
  }
  return b[at++] >> 1;
}
// The same widths with an offset for the sign: one byte covers -64 to 63, so 0x82 gives 0x41 -
// 0x40 = 1.
inline int32_t ReadCompressedShort(const Bytes& b, size_t& at) {
  if (b[at] & 1) {
    int32_t v = (U16At(b, at) >> 1) - 0x4000;
    at += 2;
    return v;
  }
  return (b[at++] >> 1) - 0x40;
}
// The short form here is two bytes and the long one four: 02 80 gives 0x4001 - 0x4000 = 1.
inline int32_t ReadCompressedLong(const Bytes& b, size_t& at) {
  if (b[at] & 1) {
    int32_t v = static_cast<int32_t>(U32At(b, at) >> 1) - 0x40000000;
    at += 4;
    return v;
  }
  int32_t v = (U16At(b, at) >> 1) - 0x4000;
  at += 2;
  return v;
}

}  // namespace orv::test
