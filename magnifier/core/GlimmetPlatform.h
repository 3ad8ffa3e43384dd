// What Glimmet's core asks of the platform: the tray frame's requests plus the watch window's and its menu's.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/core/TrayPlatform.h"
#include "magnifier/core/Geometry.h"
#include "magnifier/core/SizeLimits.h"
#include "magnifier/core/ViewPlan.h"

namespace orv {

enum class GlimmetIcon { Sleeping, Watching };

struct TwipsPerPixel {
  double x = 15, y = 15;
};

class GlimmetPlatform : public TrayPlatform {
 public:
  // Start-up.
  virtual uint32_t WatchWindowHandle() = 0;
  virtual void KeepHidden() = 0;
  virtual SizePx ScreenSizeTwips() = 0;
  virtual TwipsPerPixel ScreenTwipsPerPixel() = 0;
  virtual uint32_t IconHandle(GlimmetIcon icon) = 0;
  virtual void SetWatchedWindow(uint32_t window) = 0;
  virtual void WatchMessage(uint32_t message) = 0;
  virtual std::string ProgramFolder() = 0;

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
  virtual bool ReadCursorPos(PointPx& pos) = 0;  // false: the read failed
  // One paint: the screen's DC taken once, the requests drawn in order, the DC released.
  virtual void PaintView(const ViewPlan& plan) = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;
  // The plain copy of the system's MINMAXINFO behind a message's lParam, in and out.
  virtual void ReadMinMaxInfo(uintptr_t address, MinMaxInfo& info) = 0;
  virtual void WriteMinMaxInfo(uintptr_t address, const MinMaxInfo& info) = 0;
  virtual void ShowLocationScreen() = 0;
  virtual void DragWatchWindow() = 0;  // ReleaseCapture, then WM_SYSCOMMAND 0xF012

  // The menu host.
  virtual void SetWatchCaption(std::string_view caption) = 0;
  virtual void SetForeground() = 0;
  virtual void OpenPopupMenu() = 0;  // at the pointer, TPM_RIGHTBUTTON, mnuWatch the default item
  virtual void ShowAbout() = 0;

  // Close: each window's unload runs its handler.
  virtual void UnloadWatchWindow() = 0;
  virtual void UnloadMenuHost() = 0;
};

}  // namespace orv
