// Reading and writing Framlet's settings.
#include "freeze/core/FramletSettings.h"

#include <optional>

#include "frame/core/NumberText.h"

namespace orv {
namespace {

// Turns stored text into values that fit Framlet's fields, and writes five of them back. Each flag
// setting is parsed and cut to its field's width, and the badge group is then merged into the flag
// word; text that is no number yields the default. The view size is read here but not written.
constexpr int32_t kDefaultZoom = 3;

int32_t ReadField(SettingsStore& store, const char* key, int bits, int32_t defaultValue) {
  return LowBitsOr(store.ReadSetting(kFramletSection, key, defaultValue), bits, defaultValue);
}

// Only adds bits, so the field must be 0 beforehand: 5 already in kTipSeconds and a stored 2 would
// give 7.
void OrField(ViewFlags& flags, FlagField field, int32_t value) {
  flags.SetWord(flags.Word() | ((value * field.unit) & field.mask));
}

}  // namespace

int32_t LowBitsOr(std::string_view text, int bits, int32_t fallback) {
  const std::optional<uint32_t> low = WholeLowBits(text, bits);
  return low ? static_cast<int32_t>(*low) : fallback;
}

// The cut comes before the range test: a stored 9 becomes 1 and is kept, while 8 becomes 0 and 7
// stays 7, so both end as 3.
int32_t ReadZoom(SettingsStore& store) {
  const int32_t zoom = ReadField(store, "Zoom_Factor", 3, kDefaultZoom);
  return zoom < 1 || zoom > 6 ? kDefaultZoom : zoom;
}

int16_t ReadViewSize(SettingsStore& store) {
  const std::optional<double> inches = ParseNumber(store.ReadSetting(kFramletSection, "Framlet_Size", 1));
  if (!inches) return 1440;
  // Held within the limits before it goes into the 16-bit field, so a huge size is five inches.
  const double twips = RoundHalfEven(*inches * 1440);
  // Negated because NaN fails every ordered comparison, and casting it to an integer would be
  // undefined.
  if (!(twips >= kMinViewSize)) return kMinViewSize;  // also NaN
  if (twips > kMaxViewSize) return kMaxViewSize;
  return static_cast<int16_t>(twips);
}

void ReadBadgeSettings(SettingsStore& store, ViewFlags& flags) {
  OrField(flags, kShowTips, ReadField(store, "Show_Zoom_Tips", 1, 1));
  OrField(flags, kTipSeconds, ReadField(store, "Zoom_Tip_Seconds", 3, 3));
  OrField(flags, kTipColor, ReadField(store, "Zoom_Tip_Color", 1, 0));
  OrField(flags, kCenterOnResize, ReadField(store, "Center_On_Resize", 1, 1));
}

void WriteFramletSettings(SettingsStore& store, const ViewFlags& flags) {
  store.WriteSetting(kFramletSection, "Zoom_Factor", ToDecimalText(flags.Get(kZoom)));
  store.WriteSetting(kFramletSection, "Show_Zoom_Tips", ToDecimalText(flags.Get(kShowTips)));
  store.WriteSetting(kFramletSection, "Zoom_Tip_Seconds", ToDecimalText(flags.Get(kTipSeconds)));
  store.WriteSetting(kFramletSection, "Zoom_Tip_Color", ToDecimalText(flags.Get(kTipColor)));
  store.WriteSetting(kFramletSection, "Center_On_Resize", ToDecimalText(flags.Get(kCenterOnResize)));
}

}  // namespace orv
