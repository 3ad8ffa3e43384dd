// The |TOPIC internal file: topic headers and paragraph records in 4 KB blocks, each block's
// data LZ77-coded, and where each topic landed (its record position and its topic offset).
#include "help/compiler/core/TopicFile.h"

#include <stdexcept>
#include <string>

#include "help/compiler/core/ContextHash.h"

namespace orv {
namespace {

// Paragraph commands (in LinkData1, one after each text of LinkData2).
constexpr uint8_t kCmdFont = 0x80;
constexpr uint8_t kCmdEndParagraph = 0x82;
constexpr uint8_t kCmdTab = 0x83;
constexpr uint8_t kCmdEndHotspot = 0x89;
constexpr uint8_t kCmdTopicJump = 0xE3;
constexpr uint8_t kCmdEnd = 0xFF;

// Paragraph-info bits: which optional values follow.
constexpr uint16_t kSpacingAbove = 0x0002;
constexpr uint16_t kSpacingBelow = 0x0004;
constexpr uint16_t kLeftIndent = 0x0010;
constexpr uint16_t kFirstLineIndent = 0x0040;
constexpr uint16_t kTabInfo = 0x0200;

// Metrics are in half points with the font table this file uses.
constexpr int kBulletIndent = 24;
constexpr char kBullet = '\x95';

struct Link {
  uint8_t type = 0;
  Bytes linkData1;
  Bytes linkData2;
  uint32_t characters = 0;  // what the record adds to the topic offset count
  size_t topic = 0;         // index of the topic it belongs to
  uint32_t pos = 0;         // position, once laid out
  uint32_t Size() const { return kTopicLinkHeaderSize + static_cast<uint32_t>(linkData1.size() + linkData2.size()); }
};

HelpFont FontOf(Paragraph::Style style, TextRun::Kind kind) {
  switch (style) {
    case Paragraph::Style::Title:
      return HelpFont::Title;
    case Paragraph::Style::Heading:
      return HelpFont::Heading;
    default:
      return kind == TextRun::Kind::Bold ? HelpFont::Bold : HelpFont::Body;
  }
}

// Texts and commands alternate: each text is closed by the command after it.
class CommandStream {
 public:
  void Text(const std::string& text) { m_pending += text; }
  void Command(uint8_t command) {
    CloseText();
    m_commands.U8(command);
  }
  void FontCommand(HelpFont font) {
    Command(kCmdFont);
    m_commands.U16(static_cast<uint16_t>(font));
  }
  void JumpCommand(const std::string& context) {
    Command(kCmdTopicJump);
    m_commands.I32(ContextHash(context));
  }
  ByteWriter& CommandWriter() { return m_commands; }
  ByteWriter& TextWriter() { return m_texts; }

 private:
  void CloseText() {
    m_texts.StringZ(m_pending);
    m_pending.clear();
  }
  std::string m_pending;
  ByteWriter m_commands;
  ByteWriter m_texts;
};

Bytes TopicHeaderBytes(uint32_t blockSize, uint32_t topicNumber, uint32_t scrollPos, uint32_t nextTopicPos) {
  ByteWriter header;
  header.U32(blockSize);
  header.I32(-1);  // no browse sequence: back
  header.I32(-1);  // and forward
  header.U32(topicNumber);
  header.I32(-1);  // no non-scrolling region
  header.U32(scrollPos);
  header.U32(nextTopicPos);
  return header.Take();
}

}  // namespace

ParagraphRecord EncodeParagraph(const Paragraph& paragraph) {
  CommandStream stream;
  HelpFont font = FontOf(paragraph.style, TextRun::Kind::Plain);
  stream.FontCommand(font);
  if (paragraph.style == Paragraph::Style::Bullet) {
    stream.Text(std::string(1, kBullet));
    stream.Command(kCmdTab);
  }
  for (const TextRun& run : paragraph.runs) {
    if (run.kind == TextRun::Kind::Jump) {
      if (font != FontOf(paragraph.style, TextRun::Kind::Plain)) {
        font = FontOf(paragraph.style, TextRun::Kind::Plain);
        stream.FontCommand(font);
      }
      stream.JumpCommand(run.target);
      stream.Text(run.text);
      stream.Command(kCmdEndHotspot);
      continue;
    }
    HelpFont wanted = FontOf(paragraph.style, run.kind);
    if (wanted != font) {
      font = wanted;
      stream.FontCommand(font);
    }
    stream.Text(run.text);
  }
  stream.Command(kCmdEndParagraph);
  stream.Command(kCmdEnd);  // closes an empty last text: as many texts as commands

  Bytes texts = stream.TextWriter().Take();
  ByteWriter info;
  info.CompressedLong(static_cast<int32_t>(texts.size()));     // size of the text
  info.CompressedUShort(static_cast<uint32_t>(texts.size()));  // characters it counts for
  info.U8(0);
  info.U8(0x80);  // a biased zero
  info.U16(0);    // paragraph id
  uint16_t bits = 0;
  int spacingAbove = 0, spacingBelow = 0;
  switch (paragraph.style) {
    case Paragraph::Style::Title:
      bits = kSpacingBelow;
      spacingBelow = 8;
      break;
    case Paragraph::Style::Heading:
      bits = kSpacingAbove;
      spacingAbove = 16;
      break;
    case Paragraph::Style::Body:
      bits = kSpacingAbove;
      spacingAbove = 8;
      break;
    case Paragraph::Style::Bullet:
      bits = kSpacingAbove | kLeftIndent | kFirstLineIndent | kTabInfo;
      spacingAbove = 4;
      break;
  }
  info.U16(bits);
  if (bits & kSpacingAbove) {
    info.CompressedShort(spacingAbove);
  }
  if (bits & kSpacingBelow) {
    info.CompressedShort(spacingBelow);
  }
  if (bits & kLeftIndent) {
    info.CompressedShort(kBulletIndent);
  }
  if (bits & kFirstLineIndent) {
    info.CompressedShort(-kBulletIndent);
  }
  if (bits & kTabInfo) {
    info.CompressedShort(1);               // one tab stop
    info.CompressedUShort(kBulletIndent);  // at the hanging indent, left-aligned
  }
  info.Append(stream.CommandWriter().Data());
  return {info.Take(), std::move(texts)};
}

Bytes LiteralLz77(const Bytes& data) {
  Bytes coded;
  coded.reserve(data.size() + data.size() / 8 + 1);
  for (size_t i = 0; i < data.size(); ++i) {
    if (i % 8 == 0) {
      coded.push_back(0);
    }
    coded.push_back(data[i]);
  }
  return coded;
}

TopicFile BuildTopicFile(const std::vector<Topic>& topics) {
  if (topics.empty()) {
    throw std::invalid_argument("a help file needs at least one topic");
  }
  // The records, with the topic headers filled in once positions are known. A last, empty
  // topic header closes the list: readers take the last record as carrying no text.
  std::vector<Link> links;
  std::vector<size_t> headerLinks;
  for (size_t t = 0; t <= topics.size(); ++t) {
    Link header;
    header.type = kRecordTopicHeader;
    header.linkData1.assign(kTopicHeaderSize, 0);
    header.topic = t;
    if (t < topics.size()) {
      header.linkData2.assign(topics[t].title.begin(), topics[t].title.end());
    }
    header.linkData2.push_back(0);
    headerLinks.push_back(links.size());
    links.push_back(std::move(header));
    if (t == topics.size()) {
      break;
    }
    for (const Paragraph& paragraph : topics[t].paragraphs) {
      ParagraphRecord record = EncodeParagraph(paragraph);
      Link link;
      link.type = kRecordDisplay;
      link.characters = static_cast<uint32_t>(record.linkData2.size());
      link.linkData1 = std::move(record.linkData1);
      link.linkData2 = std::move(record.linkData2);
      link.topic = t;
      links.push_back(std::move(link));
    }
  }

  // Positions and topic offsets, block by block.
  TopicFile file;
  file.placements.resize(topics.size());
  std::vector<uint32_t> blockFill(1, 0);
  uint32_t charactersInBlock = 0;
  for (Link& link : links) {
    if (link.Size() > kTopicBlockData) {
      throw std::length_error("a paragraph of the help text is too long for one topic block");
    }
    if (blockFill.back() + link.Size() > kTopicBlockData) {
      blockFill.push_back(0);
      charactersInBlock = 0;
    }
    uint32_t block = static_cast<uint32_t>(blockFill.size() - 1);
    link.pos = kTopicBlockHeaderSize + block * kTopicBlockSpan + blockFill.back();
    if (link.type == kRecordTopicHeader && link.topic < topics.size()) {
      file.placements[link.topic].headerPos = link.pos;
      file.placements[link.topic].offset = block * 0x8000 + charactersInBlock;
    }
    charactersInBlock += link.characters;
    blockFill.back() += link.Size();
  }

  // Topic headers: size of the topic's records, its first paragraph, the next header.
  for (size_t t = 0; t <= topics.size(); ++t) {
    size_t first = headerLinks[t];
    size_t end = t < topics.size() ? headerLinks[t + 1] : links.size();
    uint32_t size = 0;
    for (size_t k = first; k < end; ++k) {
      size += links[k].Size();
    }
    uint32_t scrollPos = first + 1 < end ? links[first + 1].pos : 0xFFFFFFFFu;
    uint32_t next = t < topics.size() ? links[headerLinks[t + 1]].pos : 0xFFFFFFFFu;
    links[first].linkData1 = TopicHeaderBytes(size, static_cast<uint32_t>(t), scrollPos, next);
    if (t < topics.size()) {
      file.placements[t].scrollPos = scrollPos;
    }
  }

  // The blocks themselves, each padded with zeros to its full size.
  const uint32_t blockCount = static_cast<uint32_t>(blockFill.size());
  std::vector<Bytes> blockData(blockCount);
  for (size_t k = 0; k < links.size(); ++k) {
    const Link& link = links[k];
    ByteWriter record;
    record.U32(link.Size());
    record.U32(static_cast<uint32_t>(link.linkData2.size()));
    record.U32(k == 0 ? 0xFFFFFFFFu : links[k - 1].pos);
    record.U32(k + 1 == links.size() ? 0xFFFFFFFFu : links[k + 1].pos);
    record.U32(kTopicLinkHeaderSize + static_cast<uint32_t>(link.linkData1.size()));
    record.U8(link.type);
    record.Append(link.linkData1);
    record.Append(link.linkData2);
    blockData[(link.pos - kTopicBlockHeaderSize) / kTopicBlockSpan].insert(
        blockData[(link.pos - kTopicBlockHeaderSize) / kTopicBlockSpan].end(), record.Data().begin(),
        record.Data().end());
  }
  ByteWriter out;
  size_t nextLink = 0;
  uint32_t lastLinkBefore = 0xFFFFFFFFu, lastHeaderBefore = 0xFFFFFFFFu;
  for (uint32_t block = 0; block < blockCount; ++block) {
    size_t blockStart = out.Size();
    out.U32(lastLinkBefore);
    out.U32(links[nextLink].pos);  // every block starts a record: none crosses into it
    out.U32(lastHeaderBefore);
    out.Append(LiteralLz77(blockData[block]));
    out.Zeros(blockStart + kTopicBlockSize - out.Size());
    for (; nextLink < links.size() && (links[nextLink].pos - kTopicBlockHeaderSize) / kTopicBlockSpan == block;
         ++nextLink) {
      lastLinkBefore = links[nextLink].pos;
      if (links[nextLink].type == kRecordTopicHeader) {
        lastHeaderBefore = links[nextLink].pos;
      }
    }
  }
  file.bytes = out.Take();
  return file;
}

}  // namespace orv
