// Reads the text pixel maps that icons, cursors and small bitmaps are kept in.
//
// A map names its kind, gives a key of one character per colour, then one or more pixel blocks:
//
//   # comment lines start with '#' (outside pixel blocks)
//   icon                      or: cursor hotspot 17,15   or: bitmap 1-bit | bitmap 4-bit
//   key . transparent         one line per character; names are the 16 standard colours
//   key k black               (black ... white), "transparent", and for cursors "inverted"
//   pixels 16x16              followed by exactly 16 rows of 16 key characters
//
// Icons may hold several blocks (one per size); cursors and bitmaps hold one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "art/core/Image.h"

namespace orv {

using Artwork = std::variant<Icon, Cursor, Picture>;

class PixelMapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// sourceName only labels messages ("glimmet.ico.txt:12: ...").
Artwork ParsePixelMap(std::string_view text, std::string_view sourceName);

}  // namespace orv
