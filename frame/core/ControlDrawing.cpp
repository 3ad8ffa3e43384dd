// Fonts, lines, images, frames and label text over the GDI seam.
#include "frame/core/ControlDrawing.h"

#include <cmath>

#include "frame/core/NumberText.h"

namespace orv {
namespace {

constexpr uint32_t kEdgeEtched = 6, kBorderRect = 15;  // EDGE_ETCHED, BF_RECT

EllipseBox Edges(const RectPx& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

UniqueFont MakeFont(const char* face, double points, bool bold) {
  ScopedGetDc screen(nullptr);
  const int dpi = Gdi().GetDeviceCaps(screen.get(), kLogPixelsY);
  const auto height = static_cast<int32_t>(RoundHalfEven(points * dpi / 72.0));
  return UniqueFont(Gdi().CreateTextFont({face, -height, bold, false}));
}

void DrawLineShape(GdiDc dc, PointPx from, PointPx to, uint32_t color) {
  UniquePen pen(static_cast<HPEN__*>(Gdi().CreatePen(1, color)));
  ScopedSelect select(dc, pen.get());
  Gdi().Line(dc, from, to);
  // LineTo leaves out the last point.
  Gdi().SetPixel(dc, to, color);
}

void DrawImageShape(GdiDc dc, GdiBitmap picture, const RectPx& box, bool stretch) {
  if (!picture) return;
  const SizePx size = Gdi().GetBitmapSize(picture);
  if (size.width == 0 && size.height == 0) return;
  UniqueDc source(Gdi().CreateCompatibleDC(dc));
  if (!source) return;
  ScopedSelect select(source.get(), picture);
  if (stretch) {
    const int oldMode = Gdi().SetStretchBltMode(dc, kStretchColorOnColor);
    Gdi().StretchBlt(dc, box, source.get(), {0, 0, size.width, size.height}, kRopSrcCopy);
    if (oldMode) Gdi().SetStretchBltMode(dc, oldMode);
  } else {
    Gdi().BitBlt(dc, {box.x, box.y, size.width, size.height}, source.get(), {0, 0}, kRopSrcCopy);
  }
}

void DrawFrameShape(GdiDc dc, const RectPx& box, std::string_view caption, GdiObject font, uint32_t back,
                    uint32_t fore) {
  ScopedSelect selectFont(dc, font ? font : Gdi().DefaultGuiFont());
  const int lineHeight = Gdi().GetTextHeight(dc);
  Gdi().DrawEdge(dc, {box.x, box.y + lineHeight / 2, box.x + box.width, box.y + box.height}, kEdgeEtched, kBorderRect);
  if (caption.empty()) return;
  const SizePx extent = Gdi().GetTextExtent(dc, caption);
  const int textX = box.x + 8;
  {
    UniqueBrush brush(static_cast<HBRUSH__*>(Gdi().CreateSolidBrush(back)));
    if (brush) Gdi().FillRect(dc, {textX - 1, box.y, extent.width + 2, lineHeight}, brush.get());
  }
  Gdi().SetBkMode(dc, kBkTransparent);
  Gdi().SetTextColor(dc, fore);
  Gdi().TextOutAt(dc, {textX, box.y}, caption);
}

SizePx MeasureLabelText(GdiWindow window, GdiObject font, std::string_view text, int width, uint32_t format) {
  EllipseBox box{0, 0, width, 0};
  ScopedGetDc dc(window);
  if (dc.get()) {
    ScopedSelect select(dc.get(), font ? font : Gdi().DefaultGuiFont());
    Gdi().DrawTextIn(dc.get(), text, box, format | kDrawTextCalcRect);
  }
  return {box.right, box.bottom};
}

void DrawLabelText(GdiDc dc, GdiObject font, std::string_view text, const RectPx& box, uint32_t format,
                   uint32_t color) {
  ScopedSelect select(dc, font ? font : Gdi().DefaultGuiFont());
  Gdi().SetBkMode(dc, kBkTransparent);
  Gdi().SetTextColor(dc, color);
  EllipseBox edges = Edges(box);
  Gdi().DrawTextIn(dc, text, edges, format);
}

}  // namespace orv
