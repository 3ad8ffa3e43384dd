// Copy numbering: the first free number, or the stored counter plus one when the numbers cannot be asked.
#include "soundplayer/core/CopyNumber.h"

#include <limits>

#include "frame/core/NumberText.h"
#include "soundplayer/core/TonaloTexts.h"

namespace orv {

int32_t TakeCopyNumber(TonaloPlatform& platform, SettingsStore& settings) {
  for (int32_t n = 1; n < std::numeric_limits<int32_t>::max(); ++n) {
    const CopyClaim claim = platform.ClaimCopyNumber(n);
    if (claim == CopyClaim::Claimed) return n;
    if (claim == CopyClaim::Failed) break;
  }
  if (platform.OtherCopyRunning() == CopyState::NoOtherCopy) return 1;
  const int64_t n = int64_t{WholeOr(settings.ReadSetting(kTonaloSection, kSettingInstances, 1), 1)} + 1;
  return n < 1 || n > std::numeric_limits<int32_t>::max() ? 1 : static_cast<int32_t>(n);
}

}  // namespace orv
