// The watch window's size limits.
#include "magnifier/core/SizeLimits.h"

namespace orv {

void ApplyWatchSizeLimits(MinMaxInfo& info) {
  info.ptMaxSize = {kWatchMaxSize, kWatchMaxSize};
  info.ptMaxTrackSize = {kWatchMaxSize, kWatchMaxSize};
  info.ptMinTrackSize = {kWatchMinSize, kWatchMinSize};
}

}  // namespace orv
