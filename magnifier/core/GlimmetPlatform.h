// What Glimmet asks of the platform beyond the frame's: the watch window, its view and the location screen.
#pragma once
#include <cstdint>
#include <vector>

#include "frame/core/Geometry.h"
#include "frame/core/TrayToolPlatform.h"
#include "magnifier/core/ViewPlan.h"

namespace orv {

enum class GlimmetIcon { Sleeping, Watching };

class GlimmetPlatform : public virtual TrayToolPlatform {
 public:
  virtual uint32_t IconHandle(GlimmetIcon icon) = 0;
  // The monitors' rectangles in screen pixels (one left of the primary has negative coordinates).
  virtual std::vector<RectPx> MonitorRects() = 0;

  // The watch window, in twips where the settings keep it.
  virtual TwipsBox WatchWindowTwips() = 0;
  virtual void MoveWatchWindow(const TwipsBox& box) = 0;
  virtual void ShowWatchWindow() = 0;  // modeless
  virtual void HideWatchWindow() = 0;
  virtual void SetTopmost() = 0;
  virtual void SetRingColor() = 0;  // the background to COLOR_ACTIVEBORDER
  virtual SizePx ClientSize() = 0;
  virtual SizePx SizingFrame() = 0;  // SM_CXFRAME, SM_CYFRAME, read afresh
  virtual void PlacePicture(const RectPx& picture) = 0;
  virtual void SetPictureRegion(const EllipseBox& box) = 0;  // the region then belongs to the window
  virtual void SetWindowRegion(const EllipseBox& box) = 0;
  // One paint: the screen's DC taken once, the requests drawn in order, the DC released.
  virtual void PaintView(const ViewPlan& plan) = 0;
  // The display changed: what the paints keep of the screen is made again at the next one.
  virtual void ScreenChanged() = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;
  virtual void ShowLocationScreen() = 0;
  virtual void DragWatchWindow() = 0;  // ReleaseCapture, then WM_SYSCOMMAND 0xF012
};

}  // namespace orv
