// Encodes a true-colour PNG (uncompressed deflate) for looking at the artwork in a viewer.
#pragma once

#include <cstdint>
#include <vector>

#include "art/core/Image.h"

namespace orv {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // top row first
};

std::vector<uint8_t> EncodePng(const RgbImage& image);

}  // namespace orv
