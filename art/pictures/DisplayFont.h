// Our own large display lettering for the suite's name on the splash picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "art/core/Canvas.h"
#include "art/core/Image.h"

namespace orv {

// Glyphs are drawn at half size and enlarged scale times; letters are 18 units tall to the baseline.
constexpr int kDisplayFontHeight = 18;

// Width of text in pixels at the given scale. Throws std::invalid_argument for a letter the font lacks.
int DisplayTextWidth(std::string_view text, int scale);

// Draws text with its top-left corner at topLeft.
void DrawDisplayText(IndexedImage& image, Point topLeft, std::string_view text, uint8_t colour, int scale);

}  // namespace orv
