// Framlet's stored settings: the keys, their defaults, the cutting of each value to its field, and the
// five keys written at Close.
#pragma once
#include <cstdint>
#include <string_view>

#include "frame/core/SettingsStore.h"
#include "freeze/core/ViewFlags.h"

namespace orv {

inline constexpr const char* kFramletSection = "Framlet";
inline constexpr int32_t kMinViewSize = 720, kMaxViewSize = 7200;  // half an inch, five inches (twips)

// Text as a whole number (rounded, halves to even) cut to the low bits of a field of `bits` bits,
// however long the number; text that is not a number gives `fallback`.
int32_t LowBitsOr(std::string_view text, int bits, int32_t fallback);

// Zoom_Factor: 3 bits; a result outside 1 to 6 becomes 3.
int32_t ReadZoom(SettingsStore& store);
// Framlet_Size: inches, fractions allowed, times 1440, rounded, held within 720 to 7200 twips.
int16_t ReadViewSize(SettingsStore& store);
// Show_Zoom_Tips, Zoom_Tip_Seconds, Zoom_Tip_Color, Center_On_Resize, in this order, each ORed into its
// field of `flags`.
void ReadBadgeSettings(SettingsStore& store, ViewFlags& flags);
// Zoom_Factor, Show_Zoom_Tips, Zoom_Tip_Seconds, Zoom_Tip_Color, Center_On_Resize, in this order.
void WriteFramletSettings(SettingsStore& store, const ViewFlags& flags);

}  // namespace orv
