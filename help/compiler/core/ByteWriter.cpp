// Little-endian byte building for the help file, with the packed numbers that topic records use.
#include "help/compiler/core/ByteWriter.h"

#include <stdexcept>

namespace orv {

void ByteWriter::U16(uint16_t value) {
  m_bytes.push_back(static_cast<uint8_t>(value));
  m_bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value) {
  U16(static_cast<uint16_t>(value));
  U16(static_cast<uint16_t>(value >> 16));
}

void ByteWriter::StringZ(std::string_view text) {
  m_bytes.insert(m_bytes.end(), text.begin(), text.end());
  m_bytes.push_back(0);
}

// At most size - 1 characters are copied, so at least one NUL closes the field. The early return
// keeps size - 1 from wrapping around at zero.
void ByteWriter::FixedString(std::string_view text, size_t size) {
  if (size == 0) {
    return;
  }
  std::string_view cut = text.substr(0, size - 1);
  m_bytes.insert(m_bytes.end(), cut.begin(), cut.end());
  Zeros(size - cut.size());
}

// Doubling frees the lowest bit for the form flag, and low byte first means a reader meets that
// flag in the first byte: 5 becomes 0A, 0x80 becomes 01 01.
void ByteWriter::CompressedUShort(uint32_t value) {
  if (value < 0x80) {
    U8(static_cast<uint8_t>(value * 2));
  } else if (value < 0x8000) {
    U16(static_cast<uint16_t>(value * 2 + 1));
  } else {
    throw std::out_of_range("packed unsigned short out of range");
  }
}

// The bias makes the value non-negative before it is doubled: -1 becomes 7E, and 0x40, just past
// the short form, becomes 81 80.
void ByteWriter::CompressedShort(int32_t value) {
  if (value >= -0x40 && value < 0x40) {
    U8(static_cast<uint8_t>((value + 0x40) * 2));
  } else if (value >= -0x4000 && value < 0x4000) {
    U16(static_cast<uint16_t>((value + 0x4000) * 2 + 1));
  } else {
    throw std::out_of_range("packed signed short out of range");
  }
}

void ByteWriter::CompressedULong(uint32_t value) {
  if (value < 0x8000) {
    U16(static_cast<uint16_t>(value * 2));
  } else if (value < 0x80000000u) {
    U32(value * 2 + 1);
  } else {
    throw std::out_of_range("packed unsigned long out of range");
  }
}

void ByteWriter::CompressedLong(int32_t value) {
  if (value >= -0x4000 && value < 0x4000) {
    U16(static_cast<uint16_t>((value + 0x4000) * 2));
  } else if (value >= -0x40000000 && value < 0x40000000) {
    // The biased sum stays below 0x80000000, and the cast before doubling keeps the arithmetic
    // unsigned, so it cannot overflow.
    U32(static_cast<uint32_t>(value + 0x40000000) * 2 + 1);
  } else {
    throw std::out_of_range("packed signed long out of range");
  }
}

// Overwrites four bytes already written, lowest first as U32 does; at() throws if the position
// lies beyond them.
void ByteWriter::PatchU32(size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    m_bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
  }
}

}  // namespace orv
