// The figure machine's canvas on Win32: each figure drawn into the surface's persistent image.
#pragma once
#include "drawboard/core/ScrivelleCanvas.h"
#include "frame/win/ImageDrawing.h"

namespace orv {

class SurfaceCanvas : public ScrivelleCanvas {
 public:
  explicit SurfaceCanvas(ImageDrawing& drawing) : m_drawing(drawing) {}

  void SetPenWidth(int width) override { m_drawing.SetDrawWidth(width); }
  void DrawLine(PointPx from, PointPx to, uint32_t color, PenMode mode) override;
  void DrawBox(PointPx p, PointPx q, uint32_t color, PenMode mode) override;
  void DrawCircle(PointPx centre, double radius, uint32_t color, PenMode mode) override;
  void FillArrowHead(const ArrowHead& head, uint32_t color) override;

 private:
  ImageDrawing& m_drawing;
};

}  // namespace orv
