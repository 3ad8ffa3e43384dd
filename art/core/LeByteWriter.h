// Little-endian byte buffer for the Windows file formats (bitmaps, icons, cursors, wave files); the help
// compiler has a ByteWriter of its own with the help format's packed numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {

class LeByteWriter {
 public:
  void U8(uint32_t v) { m_bytes.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v);
    U16(v >> 16);
  }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void Append(const std::vector<uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
  size_t Size() const { return m_bytes.size(); }
  std::vector<uint8_t>& Bytes() { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

}  // namespace orv
