// Which number a starting copy of Tonalo takes.
#pragma once
#include <cstdint>

#include "frame/core/SettingsStore.h"
#include "soundplayer/core/TonaloPlatform.h"

namespace orv {

// The lowest number that no running copy holds, claimed for this copy's life. The counter in
// "Instances" alone drifts when copies close out of order, and two running copies would then share one
// number and its keys; it is read only when the system cannot say which numbers are held.
int32_t TakeCopyNumber(TonaloPlatform& platform, SettingsStore& settings);

}  // namespace orv
