// The help file's container: a header, the internal files each behind its file header, and
// the directory of their names as a B+ tree.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "help/compiler/core/ByteWriter.h"

namespace orv {

inline constexpr uint32_t kHelpFileMagic = 0x00035F3F;
inline constexpr size_t kHelpFileHeaderSize = 16;
inline constexpr size_t kInternalFileHeaderSize = 9;
inline constexpr uint16_t kDirectoryPageSize = 0x0400;

// Files are written in name order, then the directory, which lists them in that order too.
Bytes BuildInternalFileSystem(const std::map<std::string, Bytes>& files);

}  // namespace orv
