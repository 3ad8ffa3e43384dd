// Building Scrivelle's pop-up: Start Drawing, Line Width, Line Color and Secondary Tool.
#include "drawboard/core/ScrivelleMenu.h"

#include <string>

#include "drawboard/core/PenState.h"
#include "drawboard/core/ScrivelleTexts.h"

namespace orv {

// Builds the pop-up as a tree of items and returns it by value, ready for the frame's common
// items. Order matters as much as names: the pictures are assigned by position, while check marks
// are found by name and index. Each array item's handler holds its own copies of the callback and
// the number, so it does not depend on the handlers struct, which is gone once the caller returns.
MenuItem BuildScrivellePopup(const ScrivelleMenuHandlers& h) {
  MenuItem popup = MakeItem("mnuPopup", "PopUp");
  popup.items.push_back(MakeItem("mnuDraw", kCaptionStartDrawing, h.mnuDraw_Click));
  popup.items.push_back(MakeSeparator("mnuSep1"));

  MenuItem width = MakeItem("mnuLineWidth", "Line Width");
  for (int n = kMinWidth; n <= kMaxWidth; ++n) {
    const std::string caption = std::to_string(n) + (n == 1 ? " Pixel" : " Pixels");
    width.items.push_back(MakeItem(
        "mnuWIdth", caption, [f = h.mnuWIdth_Click, n] { f(n); }, n));
  }
  // This separator follows the seven widths at positions 0 to 6, so it gets no bar picture.
  width.items.push_back(MakeItem("mnuWIdth", "-", {}, 8));
  MenuItem arrow = MakeItem("mnuArrowHead", "Arrow Heads", h.mnuArrowHead_Click);
  arrow.checked = true;  // on at every start, never stored
  width.items.push_back(std::move(arrow));
  popup.items.push_back(std::move(width));

  MenuItem color = MakeItem("mnuLineColor", "Line Color");
  // Holds position 0, so colour k sits at position k - 1: Black, index 2, is at position 1.
  color.items.push_back(MakeItem("mnuColor", "none", {}, 1));
  for (int k = kFirstColorIndex; k <= kLastColorIndex; ++k) {
    color.items.push_back(MakeItem(
        "mnuColor", ColorRowOf(k)->caption, [f = h.mnuColor_Click, k] { f(k); }, k));
  }
  popup.items.push_back(std::move(color));

  MenuItem tool = MakeItem("mnuRightMouseOptions", "Secondary Tool");
  tool.items.push_back(MakeItem(
      "mnuRightMouse", "Rectangle", [f = h.mnuRightMouse_Click] { f(1); }, 1));
  tool.items.push_back(MakeItem(
      "mnuRightMouse", "Circle", [f = h.mnuRightMouse_Click] { f(2); }, 2));
  popup.items.push_back(std::move(tool));
  return popup;
}

}  // namespace orv
