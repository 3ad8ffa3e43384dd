// Colours as the window layer holds them: a COLORREF (0x00BBGGRR), or a system colour that is looked up
// each time it is drawn, so a later change of the system's colours shows at the next paint.
#pragma once
#include <cstdint>

#include "frame/core/Gdi.h"

namespace orv {

inline constexpr int kColorBtnFace = 15;  // COLOR_BTNFACE

// A system colour: 0x80000000 | its COLOR_ index.
inline constexpr uint32_t SystemColor(int index) { return 0x80000000u | static_cast<uint32_t>(index); }

// The COLORREF to draw with.
inline uint32_t ResolveColor(uint32_t color) {
  if (color & 0x80000000u) return Gdi().GetSysColor(static_cast<int>(color & 0xFFu));
  return color & 0x00FFFFFFu;
}

}  // namespace orv
