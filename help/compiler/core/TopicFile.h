// The |TOPIC internal file: topic headers and paragraph records in 4 KB blocks, each block's
// data LZ77-coded, and where each topic landed (its record position and its topic offset).
#pragma once
#include <cstdint>
#include <vector>

#include "help/compiler/core/ByteWriter.h"
#include "help/compiler/core/HelpDocument.h"

namespace orv {

inline constexpr uint32_t kTopicBlockSize = 4096;
inline constexpr uint32_t kTopicBlockHeaderSize = 12;
inline constexpr uint32_t kTopicBlockRoom = kTopicBlockSize - kTopicBlockHeaderSize;
// Record positions address a block's data as decoded, in steps of 16 KB per block.
inline constexpr uint32_t kTopicBlockSpan = 0x4000;
// Data bytes one block takes: its coded form (one flag byte per eight bytes) must fit the room.
inline constexpr uint32_t kTopicBlockData = kTopicBlockRoom * 8 / 9;
inline constexpr uint32_t kTopicLinkHeaderSize = 21;
inline constexpr uint32_t kTopicHeaderSize = 28;
inline constexpr uint8_t kRecordTopicHeader = 0x02;
inline constexpr uint8_t kRecordDisplay = 0x20;

// Font numbers of the |FONT table that the paragraph records select.
enum class HelpFont : uint16_t { Body = 0, Bold = 1, Title = 2, Heading = 3 };

struct TopicPlacement {
  uint32_t headerPos = 0;  // position of the topic's header record
  uint32_t scrollPos = 0;  // position of its first paragraph record
  uint32_t offset = 0;     // topic offset: block number * 0x8000 + characters before it in the block
};

struct TopicFile {
  Bytes bytes;
  std::vector<TopicPlacement> placements;  // one per topic, in order
};

// Record positions are 12 + block * 0x4000 + offset in the block's decoded data. No record
// crosses a block; a record that would is moved to the next block.
TopicFile BuildTopicFile(const std::vector<Topic>& topics);

// The LinkData1 and LinkData2 of one paragraph record (exposed for the tests).
struct ParagraphRecord {
  Bytes linkData1;
  Bytes linkData2;
};
ParagraphRecord EncodeParagraph(const Paragraph& paragraph);

// LZ77 as the viewer decodes it, all literals: a zero flag byte before each eight bytes.
Bytes LiteralLz77(const Bytes& data);

}  // namespace orv
