// The process's current GDI, and the one that stands in before any is set.
#include "frame/core/Gdi.h"

#include <utility>

namespace orv {
namespace {

// Makes no handle, so every owner and painter above it does nothing.
class NoGdi : public GdiApi {
 public:
  GdiDc GetDC(GdiWindow) override { return nullptr; }
  int ReleaseDC(GdiWindow, GdiDc) override { return 0; }
  GdiDc BeginPaint(GdiWindow, PaintRecord&) override { return nullptr; }
  void EndPaint(GdiWindow, const PaintRecord&) override {}
  GdiDc CreateDisplayDC() override { return nullptr; }
  GdiDc CreateCompatibleDC(GdiDc) override { return nullptr; }
  GdiBitmap CreateCompatibleBitmap(GdiDc, int, int) override { return nullptr; }
  GdiObject SelectObject(GdiDc, GdiObject) override { return nullptr; }
  bool DeleteObject(GdiObject) override { return false; }
  bool DeleteDC(GdiDc) override { return false; }
  GdiRegion CreateEllipticRgn(int, int, int, int) override { return nullptr; }
  bool SetWindowRgn(GdiWindow, GdiRegion, bool) override { return false; }
  bool BitBlt(GdiDc, const RectPx&, GdiDc, PointPx, uint32_t) override { return false; }
  bool StretchBlt(GdiDc, const RectPx&, GdiDc, const RectPx&, uint32_t) override { return false; }
  bool PatBlt(GdiDc, const RectPx&, uint32_t) override { return false; }
};

NoGdi g_none;
GdiApi* g_current = &g_none;

}  // namespace

GdiApi& Gdi() { return *g_current; }

GdiApi* SetGdi(GdiApi* api) {
  GdiApi* previous = std::exchange(g_current, api ? api : &g_none);
  return previous == &g_none ? nullptr : previous;
}

}  // namespace orv
