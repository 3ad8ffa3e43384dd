// The compiled help file as a viewer reads it: the suite's own source, and synthetic documents for
// the paths it does not reach (several topic blocks).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "frame/core/HelpAccess.h"
#include "help/compiler/core/ContextHash.h"
#include "help/compiler/core/HelpCompiler.h"
#include "help/compiler/core/HelpSource.h"
#include "help/compiler/core/TopicFile.h"
#include "tests/unit/help/HlpReader.h"

namespace orv {
namespace {

using test::Bytes;
using test::I32At;
using test::U16At;
using test::U32At;

// Parses the real help project from the source folder that the build passes in. The parser gets
// the reader as a callback for the files it needs. Binary mode keeps line ends as stored, and a
// file that does not open reads as empty text.
HelpDocument SuiteSource() {
  std::filesystem::path folder = ORV_HELP_SOURCE_DIR;
  auto read = [&](const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  return ParseProject(read("orvkit.project"), "orvkit.project", read);
}

// What a paragraph record holds, parsed by the rules of the format.
struct ParsedParagraph {
  uint32_t characters = 0;  // TopicLength
  int32_t textSize = 0;     // TopicSize
  uint16_t bits = 0;
  std::vector<uint8_t> commands;
  // Context hashes of the jump targets, in the order of the jumps in the text.
  std::vector<int32_t> jumpHashes;
  std::vector<uint16_t> fonts;
};

// Walks the record with one cursor. Optional fields have to be read even though their values are
// dropped, because nothing else tells where the next field starts.
ParsedParagraph ParseParagraph(const Bytes& linkData1) {
  ParsedParagraph p;
  size_t at = 0;
  p.textSize = test::ReadCompressedLong(linkData1, at);
  p.characters = test::ReadCompressedUShort(linkData1, at);
  at += 4;  // two unknown bytes and the paragraph id
  p.bits = U16At(linkData1, at);
  at += 2;
  // This field is a packed long, while the six after it are packed shorts, so it cannot join the
  // loop.
  if (p.bits & 0x0001) test::ReadCompressedLong(linkData1, at);
  for (uint16_t bit : {0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040}) {
    if (p.bits & bit) test::ReadCompressedShort(linkData1, at);
  }
  if (p.bits & 0x0100) at += 3;
  if (p.bits & 0x0200) {
    int32_t stops = test::ReadCompressedShort(linkData1, at);
    for (int32_t i = 0; i < stops; ++i) {
      // A stop with bit 0x4000 set is followed by a second packed number, which must be skipped
      // before the next stop.
      if (test::ReadCompressedUShort(linkData1, at) & 0x4000) {
        test::ReadCompressedUShort(linkData1, at);
      }
    }
  }
  while (true) {
    uint8_t command = linkData1.at(at++);
    p.commands.push_back(command);
    if (command == 0xFF) break;
    // Commands differ in length: 0x80 carries a two-byte font number, 0xE3 a four-byte hash, and
    // the others accepted here nothing. An unknown command has no known length, so parsing stops
    // there.
    if (command == 0x80) {
      p.fonts.push_back(U16At(linkData1, at));
      at += 2;
    } else if (command == 0xE3) {
      p.jumpHashes.push_back(I32At(linkData1, at));
      at += 4;
    } else if (command != 0x81 && command != 0x82 && command != 0x83 && command != 0x89) {
      ADD_FAILURE() << "unexpected paragraph command " << int(command);
      break;
    }
  }
  EXPECT_EQ(at, linkData1.size()) << "bytes after the end command";
  return p;
}

struct CompiledFile {
  Bytes bytes;
  test::HelpFileImage image;
  std::vector<test::TopicRecord> records;
  std::map<uint32_t, uint32_t> offsetOfHeader;  // header position -> topic offset by counting
  // Built by counting characters, independently of the offsets stored in the file, so that the
  // tests can compare the two.
  std::map<uint32_t, std::string> titleAtOffset;
};

CompiledFile Compile(const HelpDocument& document) {
  CompiledFile f;
  f.bytes = CompileHelp(document);
  f.image = test::ReadHelpFile(f.bytes);
  f.records = test::ReadTopicRecords(f.image.files.at("|TOPIC").content);
  // Topic offsets as a viewer counts them: characters of the paragraph records since the start of the block.
  uint32_t block = 0, characters = 0;
  for (const test::TopicRecord& r : f.records) {
    // Positions start behind the 12-byte block header and advance 0x4000 per block, while topic
    // offsets advance 0x8000. A header at 0x400C is in block 1; with no paragraph before it there,
    // its offset is 0x8000.
    uint32_t recordBlock = (r.pos - 12) / 0x4000;
    if (recordBlock != block) {
      block = recordBlock;
      // Without the restart, offsets in later blocks would also count the characters of earlier
      // ones.
      characters = 0;
    }
    if (r.type == 0x02) {
      uint32_t offset = block * 0x8000 + characters;
      f.offsetOfHeader[r.pos] = offset;
      // A header adds no characters itself, so two headers with no text between them in a block
      // share an offset, and the later title replaces the earlier.
      f.titleAtOffset[offset] = test::StringAt(r.linkData2, 0);
    } else if (r.type == 0x20) {
      characters += ParseParagraph(r.linkData1).characters;
    }
  }
  return f;
}

// Follows a number the way a program's request does: the map turns it into a topic offset, and the
// offset must be where counting finds the expected title.
TEST(SuiteHelpFile, TheProgramsTopicNumbersMapToTheirTopics) {
  CompiledFile f = Compile(SuiteSource());
  const Bytes& map = f.image.files.at("|CTXOMAP").content;
  // The numbers the programs ask for, as they ask for them.
  const std::pair<uint32_t, const char*> expected[] = {
      {kHelpTopicScrivelle, "Scrivelle, the drawing board"}, {kHelpTopicGlimmet, "Glimmet, the magnifier"},
      {kHelpTopicTonalo, "Tonalo, the sound player"},        {kHelpTopicFramlet, "Framlet, the screen freeze"},
      {kHelpTopicScrivelleIntro, "Welcome to Scrivelle"},    {kHelpTopicWakelySetup, "Wakely Setup"},
      {kHelpTopicDefault, "Orvanta Help Contents"},
  };
  const size_t count = std::size(expected);
  ASSERT_EQ(U16At(map, 0), count);
  ASSERT_EQ(map.size(), 2u + count * 8);
  std::map<uint32_t, uint32_t> offsetOfNumber;
  // The map is a two-byte count and then pairs of number and offset, four bytes each. Entry 1 has
  // its number at byte 10 and its offset at byte 14.
  for (size_t i = 0; i < count; ++i) offsetOfNumber[U32At(map, 2 + i * 8)] = U32At(map, 6 + i * 8);
  for (const auto& [number, title] : expected) {
    // Looking up a missing number with [] would yield offset 0, which is the first topic's real
    // offset, so presence is checked first.
    ASSERT_TRUE(offsetOfNumber.contains(number)) << number;
    ASSERT_TRUE(f.titleAtOffset.contains(offsetOfNumber[number])) << number;
    EXPECT_EQ(f.titleAtOffset[offsetOfNumber[number]], title) << number;
  }
}

TEST(SuiteHelpFile, ContextTableHoldsEveryTopicByHashSortedWithOffsets) {
  HelpDocument document = SuiteSource();
  CompiledFile f = Compile(document);
  const Bytes& tree = f.image.files.at("|CONTEXT").content;
  test::BTreeHeader h = test::ReadBTreeHeader(tree);
  EXPECT_EQ(h.structure, "L4");
  EXPECT_EQ(h.flags, 0x0002);
  std::vector<Bytes> entries = test::ReadBTreeLeaves(tree, 4, 4);
  ASSERT_EQ(entries.size(), document.topics.size());
  std::map<int32_t, uint32_t> byHash;
  for (size_t i = 0; i < entries.size(); ++i) {
    byHash[I32At(entries[i], 0)] = U32At(entries[i], 4);
    if (i > 0) {
      // Hashes compare as signed numbers, so negative ones, such as that of scrivelle_intro, come
      // before the positive ones. The strict comparison also rejects two topics with the same
      // hash.
      EXPECT_LT(I32At(entries[i - 1], 0), I32At(entries[i], 0));
    }
  }
  for (const Topic& topic : document.topics) {
    ASSERT_TRUE(byHash.contains(ContextHash(topic.context))) << topic.context;
    EXPECT_EQ(f.titleAtOffset[byHash[ContextHash(topic.context)]], topic.title);
  }
  // Every jump of the text lands on a topic of the table.
  size_t jumps = 0;
  for (const test::TopicRecord& r : f.records) {
    // Topic headers carry no paragraph commands, so only text records are parsed for jumps.
    if (r.type != 0x20) continue;
    for (int32_t hash : ParseParagraph(r.linkData1).jumpHashes) {
      EXPECT_TRUE(byHash.contains(hash));
      ++jumps;
    }
  }
  EXPECT_GE(jumps, 6u);  // the contents topic alone links to the six others
}

TEST(SuiteHelpFile, SystemFileHasTitleContentsAndBothWindowTypes) {
  CompiledFile f = Compile(SuiteSource());
  const Bytes& system = f.image.files.at("|SYSTEM").content;
  EXPECT_EQ(U16At(system, 0), 0x036C);
  EXPECT_EQ(U16At(system, 2), 21);  // 3.1 format
  EXPECT_EQ(U16At(system, 4), 1);
  EXPECT_EQ(U16At(system, 10), 4);  // coded 4 KB topic blocks
  std::map<uint16_t, std::vector<Bytes>> records;
  // After the 12-byte header come records of a two-byte type, a two-byte size and the data. The
  // size leaves out those four bytes, hence the 4 added at each step.
  for (size_t at = 12; at < system.size();) {
    uint16_t type = U16At(system, at), size = U16At(system, at + 2);
    records[type].emplace_back(system.begin() + at + 4, system.begin() + at + 4 + size);
    at += 4 + size;
  }
  ASSERT_EQ(records[1].size(), 1u);
  EXPECT_EQ(test::StringAt(records[1][0], 0), "Orvanta Help");
  ASSERT_EQ(records[3].size(), 1u);
  EXPECT_EQ(f.titleAtOffset[U32At(records[3][0], 0)], "Orvanta Help Contents");
  ASSERT_EQ(records[6].size(), 2u);
  std::set<std::string> names;
  for (const Bytes& window : records[6]) {
    ASSERT_EQ(window.size(), 90u);
    EXPECT_EQ(U16At(window, 0), 0x007F);  // type, name, caption, position and size given
    EXPECT_EQ(test::StringAt(window, 2), "secondary");
    // The type field takes 10 bytes from 2 and the name 9 from 12, which puts the caption at 21.
    // HlpWnd02 with its NUL fills the name field exactly.
    names.insert(test::StringAt(window, 12));
    EXPECT_FALSE(test::StringAt(window, 21).empty());
  }
  // Two records and a set of two names together mean that neither window is written twice.
  EXPECT_EQ(names, (std::set<std::string>{"HlpWnd02", "HlpWnd03"}));
}

TEST(SuiteHelpFile, FontTableDescribesTheFontsTheTextUses) {
  CompiledFile f = Compile(SuiteSource());
  const Bytes& font = f.image.files.at("|FONT").content;
  // Four 16-bit numbers open the table: the two counts, then where the faces and the descriptors
  // start. That is why the faces begin at byte 8.
  uint16_t faces = U16At(font, 0), fonts = U16At(font, 2), faceAt = U16At(font, 4), fontAt = U16At(font, 6);
  EXPECT_EQ(faceAt, 8);  // the 3.1 layout of face names and 11-byte descriptors
  // The descriptors come last, so their end must be the end of the file.
  ASSERT_EQ(font.size(), fontAt + fonts * 11u);
  EXPECT_EQ(test::StringAt(font, faceAt), "Arial");
  for (uint16_t i = 0; i < fonts; ++i) {
    // Bytes 3 and 4 of a descriptor number its face, which must lie inside the face list.
    EXPECT_LT(U16At(font, fontAt + i * 11 + 3), faces);
  }
  for (const test::TopicRecord& r : f.records) {
    if (r.type != 0x20) continue;
    for (uint16_t used : ParseParagraph(r.linkData1).fonts) EXPECT_LT(used, fonts);
  }
}

// Record chain and block layout, for the suite's file and for one that fills several blocks.
void ExpectWellFormedTopicFile(const CompiledFile& f, size_t topicCount) {
  const Bytes& topic = f.image.files.at("|TOPIC").content;
  // A failed ASSERT leaves only this helper; the test that called it carries on.
  ASSERT_EQ(topic.size() % 4096, 0u);
  std::vector<Bytes> blocks = test::DecodeTopicBlocks(topic);
  std::vector<const test::TopicRecord*> headers;
  for (size_t i = 0; i < f.records.size(); ++i) {
    const test::TopicRecord& r = f.records[i];
    EXPECT_EQ(r.prev, i == 0 ? 0xFFFFFFFFu : f.records[i - 1].pos);
    // Taking off 12 turns the position into an offset in the decoded data; its remainder by 0x4000
    // is the place inside the block.
    EXPECT_LE((r.pos - 12) % 0x4000 + r.blockSize, blocks[(r.pos - 12) / 0x4000].size()) << "record crosses its block";
    EXPECT_EQ(r.dataLen2, r.linkData2.size());  // stored as it is, no phrase coding
    if (r.type == 0x02) {
      // Must stop on failure, because the header fields up to byte 27 are read further down.
      ASSERT_EQ(r.linkData1.size(), 28u);
      headers.push_back(&r);
    } else {
      ASSERT_EQ(r.type, 0x20);
      ParsedParagraph p = ParseParagraph(r.linkData1);
      EXPECT_EQ(p.characters, r.dataLen2);
      EXPECT_EQ(static_cast<uint32_t>(p.textSize), r.dataLen2);
      // One NUL-terminated text before every command, the end command included.
      EXPECT_EQ(static_cast<size_t>(std::count(r.linkData2.begin(), r.linkData2.end(), 0)), p.commands.size());
      EXPECT_EQ(r.linkData2.back(), 0);
    }
  }
  // The topics, and a last empty header that closes the chain.
  ASSERT_EQ(headers.size(), topicCount + 1);
  EXPECT_EQ(test::StringAt(headers.back()->linkData2, 0), "");
  for (size_t t = 0; t < headers.size(); ++t) {
    const Bytes& h = headers[t]->linkData1;
    EXPECT_EQ(U32At(h, 12), t);            // topic number
    EXPECT_EQ(U32At(h, 16), 0xFFFFFFFFu);  // no non-scrolling region
    EXPECT_EQ(U32At(h, 24), t + 1 < headers.size() ? headers[t + 1]->pos : 0xFFFFFFFFu);
    if (t + 1 < headers.size()) {
      // Skipped for the closing header, which has no text after it.
      EXPECT_EQ(U32At(h, 20), headers[t]->next);  // scrolling text starts with the next record
    }
  }
  // Block headers: the first record of each block, and the last record and header before it.
  for (size_t b = 0; b < blocks.size(); ++b) {
    // Blocks lie 4096 bytes apart in the file but 0x4000 apart in record positions. Block 2 starts
    // at byte 8192, while its records start from position 0x800C.
    uint32_t first = U32At(topic, b * 4096 + 4), lastRecord = U32At(topic, b * 4096),
             lastHeader = U32At(topic, b * 4096 + 8);
    uint32_t expectedLast = 0xFFFFFFFFu, expectedHeader = 0xFFFFFFFFu, expectedFirst = 0;
    for (const test::TopicRecord& r : f.records) {
      if ((r.pos - 12) / 0x4000 < b) {
        expectedLast = r.pos;
        // Of the records before block b, the last one seen wins, so both values end up as the
        // nearest before the block.
        if (r.type == 0x02) expectedHeader = r.pos;
      } else if (expectedFirst == 0) {
        // Positions start at 12, so 0 can mean that no record has been found yet.
        expectedFirst = r.pos;
      }
    }
    EXPECT_EQ(first, expectedFirst) << "block " << b;
    EXPECT_EQ(lastRecord, expectedLast) << "block " << b;
    EXPECT_EQ(lastHeader, expectedHeader) << "block " << b;
  }
}

TEST(SuiteHelpFile, TopicRecordsFormOneChainOfWellFormedRecords) {
  HelpDocument document = SuiteSource();
  ExpectWellFormedTopicFile(Compile(document), document.topics.size());
}

TEST(LargeHelpFile, TopicsInLaterBlocksGetTheirBlockNumberInTheirOffset) {
  HelpDocument document;
  document.title = "Large";
  for (int t = 0; t < 6; ++t) {
    std::string text = "context: topic" + std::to_string(t) + "\nmap: " + std::to_string(100 + t) + "\ntitle: Topic " +
                       std::to_string(t) + "\n\n";
    for (int p = 0; p < 40; ++p) {
      // The remainder closes the links into a ring: topic 5 jumps to topic 0, so each jump has a
      // target.
      text += "Paragraph " + std::to_string(p) + " with some words to fill the block, and a [jump](topic" +
              std::to_string((t + 1) % 6) + ").\n\n";
    }
    document.topics.push_back(ParseTopic(text, "t"));
  }
  CompiledFile f = Compile(document);
  ExpectWellFormedTopicFile(f, 6);
  const Bytes& map = f.image.files.at("|CTXOMAP").content;
  ASSERT_EQ(U16At(map, 0), 6);
  std::set<uint32_t> blocksUsed;
  for (int t = 0; t < 6; ++t) {
    // Reads entry t as topic t's, so the map must also keep the rising order of the numbers 100 to
    // 105.
    uint32_t offset = U32At(map, 6 + t * 8);
    EXPECT_EQ(f.titleAtOffset[offset], "Topic " + std::to_string(t));
    // Dividing by 0x8000 drops the character count and leaves the block number.
    blocksUsed.insert(offset / 0x8000);
  }
  EXPECT_GT(blocksUsed.size(), 2u);  // the case this test is for
}

TEST(ParagraphRecord, TextsAndCommandsOfStyledRunsAndAJump) {
  Paragraph paragraph{Paragraph::Style::Body,
                      {{TextRun::Kind::Plain, "Hi ", {}},
                       {TextRun::Kind::Bold, "bold", {}},
                       {TextRun::Kind::Jump, "jump", "contents"}}};
  ParagraphRecord record = EncodeParagraph(paragraph);
  // The length is given because the text holds NULs and would otherwise end at the first. Seven
  // texts precede seven commands: nothing, font 0, "Hi ", font 1, "bold", font 0, nothing, jump
  // start, "jump", jump end, then two empty texts before 0x82 and 0xFF.
  const std::string texts("\0Hi \0bold\0\0jump\0\0\0", 18);
  EXPECT_EQ(record.linkData2, Bytes(texts.begin(), texts.end()));
  ParsedParagraph p = ParseParagraph(record.linkData1);
  EXPECT_EQ(p.characters, 18u);
  EXPECT_EQ(p.commands, (std::vector<uint8_t>{0x80, 0x80, 0x80, 0xE3, 0x89, 0x82, 0xFF}));
  EXPECT_EQ(p.fonts, (std::vector<uint16_t>{0, 1, 0}));  // body, bold, body again before the jump
  EXPECT_EQ(p.jumpHashes, (std::vector<int32_t>{ContextHash("contents")}));
}

TEST(ParagraphRecord, BulletHangsItsTextAtATabStop) {
  ParagraphRecord record = EncodeParagraph({Paragraph::Style::Bullet, {{TextRun::Kind::Plain, "item", {}}}});
  // 0x95 is the bullet in code page 1252. It stands as a text of its own between the font command
  // and the tab 0x83, and "item" follows the tab.
  const std::string texts("\0\x95\0item\0\0", 9);
  EXPECT_EQ(record.linkData2, Bytes(texts.begin(), texts.end()));
  ParsedParagraph p = ParseParagraph(record.linkData1);
  EXPECT_EQ(p.bits, 0x0002 | 0x0010 | 0x0040 | 0x0200);  // spacing, left and first-line indent, tabs
  EXPECT_EQ(p.commands, (std::vector<uint8_t>{0x80, 0x83, 0x82, 0xFF}));
}

}  // namespace
}  // namespace orv
