// The colour table and the pen state's changes, which keep exactly one width, colour and tool checked.
#include "drawboard/core/PenState.h"

namespace orv {
namespace {

// Finds colour rows by index or key letter and moves the width, colour and tool settings together
// with their check marks. Width and colour are packed into ToolSettings, while the secondary tool
// and the arrow heads exist only as check marks. The setters find the item to uncheck from the old
// value, so they read it before overwriting it. Colours are in COLORREF order: 0xFF0000 is blue,
// 0x0000FF red.
constexpr ColorRow kColorTable[] = {
    {2, 'B', "Black", "Black", 0x000000},     {3, 'N', "Navy", "Navy Blue", 0xFF0000},
    {4, 'S', "Sky", "Sky Blue", 0xFFFF00},    {5, 'G', "Green", "Green", 0x00FF00},
    {6, 'Y', "Yellow", "Yellow", 0x00FFFF},   {7, 'W', "White", "White", 0xFFFFFF},
    {8, 'M', "Magenta", "Magenta", 0xFF00FF}, {9, 'L', "Lobster", "Lobster", 0x0000FF},
};

}  // namespace

const ColorRow* ColorRowOf(int index) {
  for (const ColorRow& row : kColorTable) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

int ColorIndexOfKey(int keyCode) {
  for (const ColorRow& row : kColorTable) {
    if (row.key == keyCode) return row.index;
  }
  return 0;
}

void PenState::Check(const char* name, int index, bool on) {
  if (MenuItem* item = m_menu.Find(name, index)) item->checked = on;
}

bool PenState::Checked(const char* name, int index) const {
  const MenuItem* item = m_menu.Find(name, index);
  return item && item->checked;
}

// The width must already be 1 to 7, since the mask keeps three bits and 9 would be stored as 1.
void PenState::SetWidth(int width) {
  Check("mnuWIdth", Width(), false);
  Check("mnuWIdth", width, true);
  // Width 4 beside colour 9 gives 4 * 8 + 9 * 0x10000 = 0x90020.
  ToolSettings = WriteField(ToolSettings, kWidthMask, kWidthUnit, width);
}

void PenState::SetColor(int colorIndex) {
  const ColorRow* row = ColorRowOf(colorIndex);
  if (!row) return;
  Check("mnuColor", ColorIndex(), false);
  PenColor = row->color;
  ToolSettings = WriteField(ToolSettings, kColorMask, kColorUnit, colorIndex);
  Check("mnuColor", colorIndex, true);
}

void PenState::SetSecondaryTool(SecondaryTool tool) {
  const bool rectangle = tool == SecondaryTool::Rectangle;
  Check("mnuRightMouse", rectangle ? 2 : 1, false);
  Check("mnuRightMouse", rectangle ? 1 : 2, true);
}

void PenState::ToggleArrowHeads() {
  if (MenuItem* item = m_menu.Find("mnuArrowHead")) item->checked = !item->checked;
}

SecondaryTool PenState::Tool() const {
  return Checked("mnuRightMouse", 1) ? SecondaryTool::Rectangle : SecondaryTool::Circle;
}

bool PenState::ArrowHeads() const { return Checked("mnuArrowHead", -1); }

}  // namespace orv
