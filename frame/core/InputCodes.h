// Key codes, mouse buttons and shift masks as the windows' event handlers receive them.
#pragma once

namespace orv {

// Mouse buttons, one bit each: a press or release names its one button, a move all that are held.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

// The keys held with a mouse or key event.
inline constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

// The virtual-key codes the tools act on.
inline constexpr int kKeyReturn = 13, kKeyEscape = 27, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40,
                     kKeyA = 65, kKeyC = 67, kKeyE = 69, kKeyR = 82, kKeyAdd = 107, kKeySubtract = 109, kKeyF1 = 112;

}  // namespace orv
