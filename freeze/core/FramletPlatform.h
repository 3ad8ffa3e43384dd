// What Framlet asks of the platform beyond the frame's: the zoom window, its badge and timer, and the
// frozen window with its image.
#pragma once
#include <cstdint>

#include "frame/core/Geometry.h"
#include "frame/core/TrayToolPlatform.h"

namespace orv {

enum class FramletIcon { Idle, Armed, Holding };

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
  // From the frozen image into the client area: BitBlt and StretchBlt (SRCCOPY); the stretch's result.
  virtual void CopyView(const RectPx& dest, const PointPx& src) = 0;
  virtual bool StretchView(const RectPx& dest, const RectPx& src) = 0;
  // The badge sheet's 19 x 16 cell at `cell` into picMagDest, then picMagDest refreshed.
  virtual void DrawBadge(const PointPx& cell) = 0;
  // Timer1: stopped with interval 0, or started with an interval (0 never fires).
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
