// Framlet's view state packed into one 32-bit flag word: each field a mask and a unit.
#pragma once
#include <cstdint>

namespace orv {

struct FlagField {
  int32_t mask;
  int32_t unit;
};

// The fields of the word; every other bit stays 0.
inline constexpr FlagField kZoom{0x7, 0x1};                    // magnification 1 to 6
inline constexpr FlagField kTipSeconds{0x1C0, 0x40};           // badge time 0 to 7, steps of 960 ms
inline constexpr FlagField kShowTips{0x200, 0x200};            // 1: show the badge
inline constexpr FlagField kTipColor{0x400, 0x400};            // badge sheet column 0 or 1
inline constexpr FlagField kCenterOnResize{0x800, 0x800};      // 1: a resize keeps the point centred
inline constexpr FlagField kBusy{0x4000, 0x4000};              // redraw guard
inline constexpr FlagField kRedrawReason{0x700000, 0x100000};  // why the next redraw runs

enum class RedrawReason : int32_t { None = 0, RedrawOnly = 1, ShowAtPoint = 2, Resized = 3, Zoomed = 4, Panned = 5 };

class ViewFlags {
 public:
  // (word And mask) \ unit
  int32_t Get(FlagField field) const { return (m_word & field.mask) / field.unit; }
  // The mask cleared, value x unit ORed in; bits of the value beyond the field are dropped.
  void Set(FlagField field, int32_t value) { m_word = (m_word & ~field.mask) | ((value * field.unit) & field.mask); }
  bool Is(FlagField field) const { return Get(field) != 0; }

  RedrawReason Reason() const { return static_cast<RedrawReason>(Get(kRedrawReason)); }
  void SetReason(RedrawReason reason) { Set(kRedrawReason, static_cast<int32_t>(reason)); }

  int32_t Word() const { return m_word; }
  void SetWord(int32_t word) { m_word = word; }

 private:
  int32_t m_word = 0;
};

}  // namespace orv
