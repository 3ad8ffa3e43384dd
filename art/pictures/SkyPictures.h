// The tall cloud pictures: the About box's side picture and the setup dialog's strip.
#pragma once

#include "art/core/Image.h"

namespace orv {

Picture AboutCloudsPicture();   // 124 x 430, 8-bit
Picture WakelyCloudsPicture();  // 62 x 215, 8-bit

}  // namespace orv
