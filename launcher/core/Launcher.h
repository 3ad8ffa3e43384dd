// Wakely's start-up procedure: setup mode, or start the chosen tools under the splash window.
#pragma once
#include <cstdint>

#include "frame/core/SettingsStore.h"
#include "launcher/core/WakelyPlatform.h"

namespace orv {

// Where the splash window's first line starts, in twips (110, 100 pixels).
inline constexpr int32_t kSplashTextX = 1650, kSplashTextY = 1500;

// The splash window's text position, moved as the window layer's Print moves it.
struct SplashTextPosition {
  int32_t x = kSplashTextX;
  int32_t y = kSplashTextY;
  // After a printed line: the start of the next line.
  void NextLine(int32_t lineHeight) {
    x = 0;
    y += lineHeight;
  }
};

// The whole run of Main. In setup mode it returns with the dialog open; in
// launch mode it ends the program through the platform.
void Main(WakelyPlatform& platform, SettingsStore& settings);

}  // namespace orv
