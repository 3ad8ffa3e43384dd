// The window layer's controls drawn through the GDI seam, in pixels and COLORREFs: fonts by point size,
// lines, images, frames and label text. Whatever a drawing makes or selects is gone again when it returns.
#pragma once
#include <cstdint>
#include <string_view>

#include "frame/core/GdiHandles.h"

namespace orv {

// A font by face name and point size for the screen's dots per inch; nothing when none could be made.
UniqueFont MakeFont(const char* face, double points, bool bold);

// One pixel wide from `from` to `to`, both end points included.
void DrawLineShape(GdiDc dc, PointPx from, PointPx to, uint32_t color);
// `picture` stretched onto `box` (without averaging, which would smear a palette picture) or unscaled at
// its top-left corner.
void DrawImageShape(GdiDc dc, GdiBitmap picture, const RectPx& box, bool stretch);
// An etched rectangle whose top edge runs through the middle of the caption's line, as a group box's
// does, with the caption on `back` cutting it; `font` nullptr for the default GUI font.
void DrawFrameShape(GdiDc dc, const RectPx& box, std::string_view caption, GdiObject font, uint32_t back,
                    uint32_t fore);
// DrawText of a label: its size with `format` (DT_ flags) when laid out at `width` (0: one line as wide as
// it needs), measured on the window's own DC; and the text drawn transparently into `box`.
SizePx MeasureLabelText(GdiWindow window, GdiObject font, std::string_view text, int width, uint32_t format);
void DrawLabelText(GdiDc dc, GdiObject font, std::string_view text, const RectPx& box, uint32_t format, uint32_t color);

}  // namespace orv
