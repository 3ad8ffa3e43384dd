// The pictures drawn by code rather than kept as pixel maps, by output file name.
#pragma once

#include <string>
#include <vector>

#include "art/core/Image.h"

namespace orv {

struct DrawnPicture {
  std::string fileName;
  Picture (*draw)();
};

std::vector<DrawnPicture> DrawnPictures();

}  // namespace orv
