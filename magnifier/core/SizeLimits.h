// The watch window's size limits as written into the system's MINMAXINFO record.
#pragma once
#include <cstdint>

#include "frame/core/MinMaxInfo.h"

namespace orv {

inline constexpr int32_t kWatchMinSize = 50, kWatchMaxSize = 200;

// Outer size, sizing frame included, between 50 and 200 pixels; the reserved
// point and the maximised position stay as the system gave them.
void ApplyWatchSizeLimits(MinMaxInfo& info);

}  // namespace orv
