// Tip field of the tray record.
#include "frame/core/TrayIconData.h"

#include <algorithm>
#include <cstring>

namespace orv {

// Cuts the tip to 63 bytes, ends it with a NUL and blanks the rest, so a shorter tip leaves
// nothing of an older one behind.
void TrayIconData::SetTip(std::string_view text) {
  const size_t n = std::min<size_t>(text.size(), sizeof(szTip) - 1);
  std::memcpy(szTip, text.data(), n);
  szTip[n] = '\0';
  std::memset(szTip + n + 1, ' ', sizeof(szTip) - n - 1);
}

std::string_view TrayIconData::Tip() const { return std::string_view(szTip, strnlen(szTip, sizeof(szTip))); }

}  // namespace orv
