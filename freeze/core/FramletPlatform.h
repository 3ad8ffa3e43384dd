// What Framlet asks of the platform beyond the frame's: the zoom window, its badge and timer, and the
// frozen window with its image.
#pragma once
#include <cstdint>
#include <functional>

#include "frame/core/Geometry.h"
#include "frame/core/TrayToolPlatform.h"

namespace orv {

enum class FramletIcon { Idle, Armed, Holding };

// A badge cell of the sheet, and the badge box.
inline constexpr int32_t kBadgeWidth = 19, kBadgeHeight = 16;

// The zoom window's client area during one drawing pass: the view and the badge go through the one window
// DC taken for the pass.
class ZoomViewCanvas {
 public:
  virtual ~ZoomViewCanvas() = default;
  // From the frozen image into the client area: BitBlt and StretchBlt (SRCCOPY); the stretch's result.
  virtual void CopyView(const RectPx& dest, const PointPx& src) = 0;
  virtual bool StretchView(const RectPx& dest, const RectPx& src) = 0;
  // The badge sheet's 19 x 16 cell at `cell` into picMagDest's image, and the same cell onto the client
  // area where picMagDest stands, so that the box shows it without a repaint of its own.
  virtual void DrawBadge(const PointPx& cell) = 0;
};

class FramletPlatform : public virtual TrayToolPlatform {
 public:
  virtual uint32_t IconHandle(FramletIcon icon) = 0;

  // The zoom window (frmFramlet), outer box in twips.
  virtual TwipsBox ZoomWindowTwips() = 0;
  virtual void MoveZoomWindow(const TwipsBox& box) = 0;         // position and outer size
  virtual void MoveZoomWindowTo(const TwipsPoint& corner) = 0;  // position only
  virtual void ShowZoomWindow() = 0;                            // shown and active, for the keys
  virtual void HideZoomWindow() = 0;
  virtual void SetTopmost() = 0;
  virtual SizePx ZoomClientSize() = 0;
  virtual int32_t SizingFrameWidth() = 0;          // SM_CXFRAME
  virtual void SetBadgeVisible(bool visible) = 0;  // picMagDest
  // One drawing pass over the client area: `draw` gets the canvas, whose DC is given back when it returns.
  virtual void DrawZoomWindow(const std::function<void(ZoomViewCanvas&)>& draw) = 0;
  // Timer1: stopped with interval 0; or started with an interval, its count begun anew whether it ran or
  // not (an interval of 0 stops it: it never fires).
  virtual void StopTipTimer() = 0;
  virtual void StartTipTimer(uint32_t intervalMs) = 0;

  // The frozen window (frmScreen) and its persistent image.
  virtual void PlaceFrozenWindow() = 0;         // loaded, at (0, 0) with the screen's size
  virtual void CopyScreenToFrozenWindow() = 0;  // GetDC(0), BitBlt into the image, ReleaseDC
  virtual void ShowFrozenWindow() = 0;          // shown complete and given the keyboard
  virtual void HideFrozenWindow() = 0;
  virtual void SetFrozenCursor(bool hourglass) = 0;  // the wait cursor or its camera
};

}  // namespace orv
