// A plain copy of a given number of bytes between two addresses (used on MINMAXINFO behind lParam).
#pragma once
#include <cstdint>
#include <cstring>

namespace orv {

inline void agCopyData(const void* source, void* destination, uint32_t byteCount) {
  if (byteCount != 0 && source && destination) std::memmove(destination, source, byteCount);
}

}  // namespace orv
