// The help writer's building blocks: packed numbers, the context hash, B+ trees and the container.
#include <gtest/gtest.h>

#include "help/compiler/core/Ansi.h"
#include "help/compiler/core/BTree.h"
#include "help/compiler/core/ByteWriter.h"
#include "help/compiler/core/ContextHash.h"
#include "help/compiler/core/InternalFileSystem.h"
#include "tests/unit/help/HlpReader.h"

namespace orv {
namespace {

using test::Bytes;

Bytes Packed(void (ByteWriter::*write)(int32_t), int32_t value) {
  ByteWriter w;
  (w.*write)(value);
  return w.Take();
}
Bytes PackedUnsigned(void (ByteWriter::*write)(uint32_t), uint32_t value) {
  ByteWriter w;
  (w.*write)(value);
  return w.Take();
}

TEST(PackedNumbers, ShortAndLongFormsAtTheirBounds) {
  // One byte up to the bound, two beyond; the low bit marks the long form.
  EXPECT_EQ(PackedUnsigned(&ByteWriter::CompressedUShort, 0), (Bytes{0x00}));
  EXPECT_EQ(PackedUnsigned(&ByteWriter::CompressedUShort, 127), (Bytes{0xFE}));
  EXPECT_EQ(PackedUnsigned(&ByteWriter::CompressedUShort, 128), (Bytes{0x01, 0x01}));
  EXPECT_EQ(Packed(&ByteWriter::CompressedShort, -64), (Bytes{0x00}));
  EXPECT_EQ(Packed(&ByteWriter::CompressedShort, 0), (Bytes{0x80}));
  EXPECT_EQ(Packed(&ByteWriter::CompressedShort, 63), (Bytes{0xFE}));
  EXPECT_EQ(Packed(&ByteWriter::CompressedShort, -65), (Bytes{0x7F, 0x7F}));
  EXPECT_EQ(Packed(&ByteWriter::CompressedShort, 64), (Bytes{0x81, 0x80}));
  EXPECT_EQ(PackedUnsigned(&ByteWriter::CompressedULong, 0x7FFF), (Bytes{0xFE, 0xFF}));
  EXPECT_EQ(PackedUnsigned(&ByteWriter::CompressedULong, 0x8000), (Bytes{0x01, 0x00, 0x01, 0x00}));
  EXPECT_EQ(Packed(&ByteWriter::CompressedLong, 0), (Bytes{0x00, 0x80}));
  EXPECT_EQ(Packed(&ByteWriter::CompressedLong, 18), (Bytes{0x24, 0x80}));
}

// The long form of a packed signed number is (value + 0x40000000) * 2 + 1 in four bytes: bytes worked
// out by hand from that rule, each written by the writer and read by the test reader.
TEST(PackedNumbers, SignedLongFourByteFormFromTheRule) {
  const std::pair<int32_t, Bytes> cases[] = {
      {0x4000, {0x01, 0x80, 0x00, 0x80}},       // 0x80008001
      {-0x4001, {0xFF, 0x7F, 0xFF, 0x7F}},      // 0x7FFF7FFF
      {0x4000000, {0x01, 0x00, 0x00, 0x88}},    // 0x88000001: past the old bias's range
      {-0x40000000, {0x01, 0x00, 0x00, 0x00}},  // the lowest value
      {0x3FFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}},   // the highest value
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(Packed(&ByteWriter::CompressedLong, value), bytes) << value;
    size_t at = 0;
    EXPECT_EQ(test::ReadCompressedLong(bytes, at), value) << value;
    EXPECT_EQ(at, 4u);
  }
}

TEST(PackedNumbers, ReadBackAsTheViewerReadsThem) {
  for (int32_t value : {-0x4000, -65, -64, -1, 0, 1, 63, 64, 0x3FFF}) {
    Bytes b = Packed(&ByteWriter::CompressedShort, value);
    size_t at = 0;
    EXPECT_EQ(test::ReadCompressedShort(b, at), value);
    EXPECT_EQ(at, b.size());
  }
  for (int32_t value : {-0x40000000, -0x4000001, -0x4001, -0x4000, 0, 17, 0x3FFF, 0x4000, 0x4000000, 0x3FFFFFFF}) {
    Bytes b = Packed(&ByteWriter::CompressedLong, value);
    size_t at = 0;
    EXPECT_EQ(test::ReadCompressedLong(b, at), value);
    EXPECT_EQ(at, b.size());
  }
}

TEST(PackedNumbers, ValuesBeyondTheLongFormThrow) {
  ByteWriter w;
  EXPECT_THROW(w.CompressedUShort(0x8000), std::out_of_range);
  EXPECT_THROW(w.CompressedShort(0x4000), std::out_of_range);
  EXPECT_THROW(w.CompressedShort(-0x4001), std::out_of_range);
  EXPECT_THROW(w.CompressedLong(0x40000000), std::out_of_range);
  EXPECT_THROW(w.CompressedLong(-0x40000001), std::out_of_range);
}

TEST(FixedString, CutToTheFieldLeavingRoomForTheNul) {
  ByteWriter w;
  w.FixedString("HlpWnd02", 9);
  w.FixedString("TooLongName", 5);
  EXPECT_EQ(w.Data(), (Bytes{'H', 'l', 'p', 'W', 'n', 'd', '0', '2', 0, 'T', 'o', 'o', 'L', 0}));
}

TEST(ContextHash, KnownValues) {
  struct Case {
    const char* name;
    int32_t hash;
  };
  // The digit 0 weighs 10 and the digit 1 weighs 1; letters weigh the same in either case; longer
  // names wrap around 32 bits (values worked out by hand and with a separate calculator).
  const Case cases[] = {
      {"", 1},
      {"a", 17},
      {"A", 17},
      {"ab", 749},
      {"AB", 749},
      {"0", 10},
      {"9", 9},
      {"A_1", 31993},
      {"x.y", 74517},
      {"wakely_setup", 161771021},
      {"scrivelle_intro", -1167246530},
      {"GLIMMET", -728438541},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContextHash(c.name), c.hash) << c.name;
  }
}

TEST(ContextHash, NamesOfLettersDigitsUnderscoreAndDotOnly) {
  EXPECT_TRUE(IsValidContextName("scrivelle_intro"));
  EXPECT_TRUE(IsValidContextName("Topic.2"));
  for (const char* bad : {"", "two words", "a>b", "naïve", "a-b"}) {
    EXPECT_FALSE(IsValidContextName(bad)) << bad;
  }
}

TEST(Ansi, Utf8ToCodePage1252) {
  EXPECT_EQ(Utf8ToAnsi("plain"), "plain");
  EXPECT_EQ(Utf8ToAnsi("caf\xC3\xA9"), "caf\xE9");
  EXPECT_EQ(Utf8ToAnsi("a\xE2\x80\x93"
                       "b\xE2\x80\xA2\xE2\x82\xAC"),
            "a\x96"
            "b\x95\x80");
  EXPECT_THROW(Utf8ToAnsi("\xE2\x86\x92"), std::invalid_argument);  // an arrow: not in 1252
  EXPECT_THROW(Utf8ToAnsi("\xC3"), std::invalid_argument);          // cut short
  EXPECT_THROW(Utf8ToAnsi("\x80"), std::invalid_argument);          // no lead byte
}

std::vector<BTreeEntry> NameEntries(int count) {
  std::vector<BTreeEntry> entries;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "|file%04d", i);
    ByteWriter key, leaf;
    key.StringZ(name);
    leaf.StringZ(name);
    leaf.U32(static_cast<uint32_t>(1000 + i));
    entries.push_back({key.Take(), leaf.Take()});
  }
  return entries;
}

TEST(BTree, OneLeafPageWithItsHeader) {
  Bytes tree = BuildBTree({kBTreeFlagAlways | kBTreeFlagDirectory, 0x400, "z4"}, NameEntries(3));
  test::BTreeHeader h = test::ReadBTreeHeader(tree);
  EXPECT_EQ(h.magic, 0x293B);
  EXPECT_EQ(h.flags, 0x0402);
  EXPECT_EQ(h.pageSize, 0x400);
  EXPECT_EQ(h.structure, "z4");
  EXPECT_EQ(h.rootPage, 0);
  EXPECT_EQ(h.totalPages, 1);
  EXPECT_EQ(h.levels, 1);
  EXPECT_EQ(h.entries, 3u);
  ASSERT_EQ(tree.size(), 38u + 0x400);
  EXPECT_EQ(test::U16At(tree, 38), 0x400 - 8 - 3 * 14);  // free bytes after three 14-byte entries
  EXPECT_EQ(test::U16At(tree, 40), 3);
  EXPECT_EQ(test::U16At(tree, 42), 0xFFFF);  // no previous leaf
  EXPECT_EQ(test::U16At(tree, 44), 0xFFFF);  // no next leaf
}

TEST(BTree, ManyEntriesSplitIntoLinkedLeavesUnderAnIndex) {
  for (int count : {0, 1, 72, 73, 400, 5000}) {
    SCOPED_TRACE(count);
    Bytes tree = BuildBTree({kBTreeFlagAlways | kBTreeFlagDirectory, 0x400, "z4"}, NameEntries(count));
    test::BTreeHeader h = test::ReadBTreeHeader(tree);
    ASSERT_EQ(tree.size(), 38u + static_cast<size_t>(h.totalPages) * 0x400);
    std::vector<Bytes> leaves = test::ReadBTreeLeaves(tree, 0, 4);
    ASSERT_EQ(leaves.size(), static_cast<size_t>(count));
    EXPECT_EQ(h.levels, count <= 72 ? 1 : count <= 5000 ? 2 : 3);  // 72 entries of 14 bytes fill a page
    // Every name is found by a search down the index, with its own value.
    for (int i = 0; i < count; i += 7) {
      char name[32];
      std::snprintf(name, sizeof name, "|file%04d", i);
      uint32_t value = 0;
      ASSERT_TRUE(test::FindTextKey(tree, name, value)) << name;
      EXPECT_EQ(value, static_cast<uint32_t>(1000 + i));
    }
    uint32_t value = 0;
    EXPECT_FALSE(test::FindTextKey(tree, "|absent", value));
  }
}

TEST(BTree, AnEntryLargerThanAPageThrows) {
  ByteWriter leaf;
  leaf.StringZ(std::string(2000, 'x'));
  EXPECT_THROW(BuildBTree({kBTreeFlagAlways, 0x400, "z4"}, {{leaf.Data(), leaf.Data()}}), std::length_error);
}

TEST(InternalFileSystem, HeaderDirectoryAndFileHeaders) {
  std::map<std::string, Bytes> files{{"|TOPIC", Bytes(5000, 7)}, {"|SYSTEM", Bytes{1, 2, 3}}, {"|FONT", {}}};
  Bytes file = BuildInternalFileSystem(files);
  test::HelpFileImage image = test::ReadHelpFile(file);
  EXPECT_EQ(image.magic, 0x00035F3Fu);
  EXPECT_EQ(image.freeList, 0xFFFFFFFFu);
  EXPECT_EQ(image.size, file.size());
  test::BTreeHeader h = test::ReadBTreeHeader(image.directory);
  EXPECT_EQ(h.flags, 0x0402);
  EXPECT_EQ(h.pageSize, 0x400);
  EXPECT_EQ(h.structure, "z4");
  ASSERT_EQ(image.files.size(), 3u);
  for (const auto& [name, content] : files) {
    const test::InternalFile& found = image.files.at(name);
    EXPECT_EQ(found.content, content) << name;
    EXPECT_EQ(found.reserved, content.size() + 9) << name;
    EXPECT_EQ(found.flags, 4) << name;
  }
  // The files stand one after the other behind the 16-byte header, the directory last.
  EXPECT_EQ(image.files.at("|FONT").offset, 16u);
  EXPECT_EQ(image.files.at("|SYSTEM").offset, 16u + 9);
  EXPECT_EQ(image.files.at("|TOPIC").offset, 16u + 9 + 12);
  EXPECT_EQ(image.directoryStart, 16u + 9 + 12 + 5009);
}

}  // namespace
}  // namespace orv
