// A recording fake of Framlet's platform: the frame's fake plus the zoom and frozen windows' requests, in
// one log.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "freeze/core/FramletPlatform.h"
#include "support/FakeTrayToolPlatform.h"

namespace orv::testing {

// Gives a box as left, top, width and height, not as two corners. Pixel and twips boxes look the
// same in the log; the words before them tell which is meant.
inline std::string Box(const RectPx& r) {
  return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
         std::to_string(r.height) + ")";
}
inline std::string Box(const TwipsBox& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
         std::to_string(r.height) + ")";
}
inline std::string At(int32_t x, int32_t y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// The log comes from FakeTrayToolPlatform, so the zoom and frozen windows' requests stand in one
// order with the tray's.
class FakeFramletPlatform : public FramletPlatform, public FakeTrayToolPlatform {
 public:
  // Scripted answers.
  TwipsBox zoomBox{0, 0, 1440, 1440};  // the zoom window's outer box, twips
  int32_t frame = 4;
  int32_t minSide = 720, maxSide = 2880;  // what the system's size limits let a move give (twips)
  std::function<void()> onResize;         // what the window does when its size changes (WM_SIZE)
  std::function<bool(const RectPx&, const RectPx&)> stretchResult;  // StretchBlt's answer; true when unset

  // Each icon gets its own number from 100 up, so a test can tell from the log which one was
  // shown.
  uint32_t IconHandle(FramletIcon icon) override { return 100 + static_cast<uint32_t>(icon); }

  TwipsBox ZoomWindowTwips() override { return zoomBox; }
  // Logs the box as asked for, then keeps it with its sides limited. Asked for 3000 wide, the
  // window is 2880 under the default limits; asked for 3500 next, it stays 2880 and no resize is
  // reported. The callback comes after the new box is stored, so it reads the new size, and it may
  // itself move the window again.
  void MoveZoomWindow(const TwipsBox& b) override {
    log.push_back("move " + Box(b));
    const TwipsBox old = zoomBox;
    zoomBox = {b.left, b.top, Limit(b.width), Limit(b.height)};
    if ((old.width != zoomBox.width || old.height != zoomBox.height) && onResize) onResize();
  }
  // Moves without a change of size, so onResize is not called.
  void MoveZoomWindowTo(const TwipsPoint& p) override {
    log.push_back("move to " + At(p.x, p.y));
    zoomBox.left = p.x;
    zoomBox.top = p.y;
  }
  void ShowZoomWindow() override { log.push_back("show zoom"); }
  void HideZoomWindow() override { log.push_back("hide zoom"); }
  void SetTopmost() override { log.push_back("topmost"); }
  // With the default box a side is 1440 / 15 - 2 * 4 = 88 pixels. The division drops any part of a
  // pixel.
  SizePx ZoomClientSize() override {
    // The sizing frame on each side, at 15 twips per pixel.
    return {zoomBox.width / 15 - 2 * frame, zoomBox.height / 15 - 2 * frame};
  }
  int32_t SizingFrameWidth() override { return frame; }
  void SetBadgeVisible(bool v) override { log.push_back(v ? "badge box shown" : "badge box hidden"); }
  // Draws at once, within the call. The canvas lives only until draw returns, so draw must not
  // keep a reference to it; its lines stand between "pass" and "pass end".
  void DrawZoomWindow(const std::function<void(ZoomViewCanvas&)>& draw) override {
    log.push_back("pass");
    Canvas canvas{*this};
    draw(canvas);
    log.push_back("pass end");
  }
  void StopTipTimer() override { log.push_back("timer off"); }
  void StartTipTimer(uint32_t ms) override { log.push_back("timer " + std::to_string(ms)); }

  void PlaceFrozenWindow() override { log.push_back("frozen place"); }
  void CopyScreenToFrozenWindow() override { log.push_back("frozen copy screen"); }
  void ShowFrozenWindow() override { log.push_back("frozen show"); }
  void HideFrozenWindow() override { log.push_back("frozen hide"); }
  void SetFrozenCursor(bool hourglass) override {
    log.push_back(hourglass ? "frozen cursor wait" : "frozen cursor camera");
  }

 private:
  // The pass's drawing, in the same log.
  struct Canvas : ZoomViewCanvas {
    explicit Canvas(FakeFramletPlatform& p) : platform(p) {}
    void CopyView(const RectPx& d, const PointPx& s) override {
      platform.log.push_back("blt " + Box(d) + " from " + At(s.x, s.y));
    }
    // Logged before the answer is worked out, so a stretch that is scripted to fail shows up too.
    bool StretchView(const RectPx& d, const RectPx& s) override {
      platform.log.push_back("stretch " + Box(d) + " from " + Box(s));
      return platform.stretchResult ? platform.stretchResult(d, s) : true;
    }
    void DrawBadge(const PointPx& cell) override { platform.log.push_back("badge " + At(cell.x, cell.y)); }
    FakeFramletPlatform& platform;
  };

  // Brings a side into minSide to maxSide: 500 becomes 720 and 3000 becomes 2880 with the
  // defaults.
  int32_t Limit(int32_t side) const { return side < minSide ? minSide : side > maxSide ? maxSide : side; }
};

}  // namespace orv::testing
