// Scrivelle's shared pen state: the colour table, the packed ToolSettings, PenColor, IsDrawing and the
// check marks of the tray menu that record width, colour, secondary tool and arrow heads.
#pragma once
#include <cstdint>

#include "frame/core/MenuModel.h"

namespace orv {

struct ColorRow {
  int index;
  char key;               // the letter key on the drawing surface
  const char* caption;    // the menu item's caption
  const char* drawnName;  // the name drawn in the menu picture
  uint32_t color;         // COLORREF 0x00BBGGRR
};

inline constexpr int kFirstColorIndex = 2, kLastColorIndex = 9, kDefaultColorIndex = 9;
inline constexpr int kMinWidth = 1, kMaxWidth = 7, kDefaultWidth = 4;

// Rows 2 to 9; nullptr for any other index (1 is the hidden "none" item, which has no colour).
const ColorRow* ColorRowOf(int index);
// The colour index of a letter key code (B N S G Y W M L), or 0.
int ColorIndexOfKey(int keyCode);

// ToolSettings: the width in bits 3-5, the colour index in bits 16-19, every other bit 0.
inline constexpr int32_t kWidthMask = 0x38, kWidthUnit = 8, kColorMask = 0xF0000, kColorUnit = 0x10000;
inline int32_t ReadField(int32_t word, int32_t mask, int32_t unit) { return (word & mask) / unit; }
inline int32_t WriteField(int32_t word, int32_t mask, int32_t unit, int32_t value) {
  return (word & ~mask) | ((value * unit) & mask);
}

enum class SecondaryTool { Rectangle = 1, Circle = 2 };

class PenState {
 public:
  explicit PenState(MenuModel& menu) : m_menu(menu) {}

  int32_t ToolSettings = 0;
  uint32_t PenColor = 0;
  bool IsDrawing = false;

  int Width() const { return ReadField(ToolSettings, kWidthMask, kWidthUnit); }
  int ColorIndex() const { return ReadField(ToolSettings, kColorMask, kColorUnit); }

  // Each moves its check marks with the value, the old item unchecked before the new one is checked.
  void SetWidth(int width);       // 1 to 7
  void SetColor(int colorIndex);  // 2 to 9
  void SetSecondaryTool(SecondaryTool tool);
  void ToggleArrowHeads();

  SecondaryTool Tool() const;  // read from the check marks, their only record
  bool ArrowHeads() const;

 private:
  void Check(const char* name, int index, bool on);
  bool Checked(const char* name, int index) const;

  MenuModel& m_menu;
};

}  // namespace orv
