// The small internal files: |SYSTEM (title, contents topic, window types), |FONT, |CONTEXT and |CTXOMAP.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "help/compiler/core/ByteWriter.h"
#include "help/compiler/core/HelpDocument.h"

namespace orv {

inline constexpr uint16_t kSystemMagic = 0x036C;
inline constexpr uint16_t kSystemMinorWin31 = 21;
inline constexpr uint16_t kSystemRecordTitle = 1;
inline constexpr uint16_t kSystemRecordContents = 3;
inline constexpr uint16_t kSystemRecordWindow = 6;
inline constexpr size_t kWindowRecordSize = 90;

// The 3.1 format with coded topic blocks; generation date 0 keeps builds repeatable.
Bytes BuildSystemFile(const HelpDocument& document, uint32_t contentsOffset);

// The four fonts of HelpFont, in that order.
Bytes BuildFontFile();

// Context names with their topic offsets, as a B+ tree sorted by hash.
Bytes BuildContextFile(const std::vector<std::pair<std::string, uint32_t>>& contexts);

// Map numbers with their topic offsets, sorted by number.
Bytes BuildContextMapFile(std::vector<std::pair<uint32_t, uint32_t>> numbers);

}  // namespace orv
