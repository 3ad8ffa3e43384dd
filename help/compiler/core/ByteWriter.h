// Little-endian byte building for the help file, with the packed numbers that topic records use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orv {

using Bytes = std::vector<uint8_t>;

class ByteWriter {
 public:
  void U8(uint8_t value) { m_bytes.push_back(value); }
  void U16(uint16_t value);
  void U32(uint32_t value);
  void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  void Append(const Bytes& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
  // The text and one NUL.
  void StringZ(std::string_view text);
  // The text cut to size - 1 characters, then NULs up to size: a fixed-width field.
  void FixedString(std::string_view text, size_t size);
  void Zeros(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }

  // Packed numbers: one or two bytes (shorts) or two or four bytes (longs), the
  // lowest bit telling the long form. Values outside the long form's range throw.
  void CompressedUShort(uint32_t value);
  void CompressedShort(int32_t value);
  void CompressedULong(uint32_t value);
  void CompressedLong(int32_t value);

  void PatchU32(size_t at, uint32_t value);
  size_t Size() const { return m_bytes.size(); }
  const Bytes& Data() const { return m_bytes; }
  Bytes Take() { return std::move(m_bytes); }

 private:
  Bytes m_bytes;
};

}  // namespace orv
