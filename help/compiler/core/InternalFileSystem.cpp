// The help file's container: a header, the internal files each behind its file header, and
// the directory of their names as a B+ tree.
#include "help/compiler/core/InternalFileSystem.h"

#include <vector>

#include "help/compiler/core/BTree.h"

namespace orv {
namespace {

void InternalFile(ByteWriter& out, const Bytes& content) {
  out.U32(static_cast<uint32_t>(content.size() + kInternalFileHeaderSize));  // reserved, this header included
  out.U32(static_cast<uint32_t>(content.size()));                            // used
  out.U8(4);                                                                 // the usual file flags
  out.Append(content);
}

}  // namespace

Bytes BuildInternalFileSystem(const std::map<std::string, Bytes>& files) {
  ByteWriter out;
  out.U32(kHelpFileMagic);
  out.U32(0);   // directory start, patched below
  out.I32(-1);  // no free list
  out.U32(0);   // file size, patched below

  // std::map orders names by byte value, the order the directory's search expects.
  std::vector<BTreeEntry> entries;
  for (const auto& [name, content] : files) {
    ByteWriter key, leaf;
    key.StringZ(name);
    leaf.StringZ(name);
    leaf.U32(static_cast<uint32_t>(out.Size()));
    entries.push_back({key.Take(), leaf.Take()});
    InternalFile(out, content);
  }
  uint32_t directoryStart = static_cast<uint32_t>(out.Size());
  InternalFile(out, BuildBTree({kBTreeFlagAlways | kBTreeFlagDirectory, kDirectoryPageSize, "z4"}, entries));
  out.PatchU32(4, directoryStart);
  out.PatchU32(12, static_cast<uint32_t>(out.Size()));
  return out.Take();
}

}  // namespace orv
