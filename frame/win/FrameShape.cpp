// Drawing of frame controls: the edge runs through the middle of the caption's line, as a group box's does.
#include "frame/win/FrameShape.h"

#include "frame/win/Handles.h"
#include "frame/win/Surface.h"
#include "frame/win/Twips.h"

namespace orv {

void FrameShape::Draw(HDC dc) const {
  const int x = TwipsToPixelsX(left), y = TwipsToPixelsY(top);
  const int w = TwipsToPixelsX(width), h = TwipsToPixelsY(height);
  ScopedSelect selectFont(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  RECT edge{x, y + tm.tmHeight / 2, x + w, y + h};
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  if (caption.empty()) return;
  SIZE extent{};
  GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
  // The caption stands on the frame's background, cutting the top edge.
  const int textX = x + 8;
  RECT behind{textX - 1, y, textX + extent.cx + 1, y + tm.tmHeight};
  UniqueBrush brush(CreateSolidBrush(ResolveColor(backColor)));
  FillRect(dc, &behind, brush.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ResolveColor(foreColor));
  TextOutA(dc, textX, y, caption.c_str(), static_cast<int>(caption.size()));
}

}  // namespace orv
