// A recording fake of Glimmet's platform: the frame's fake plus the watch window's requests, in one log.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "magnifier/core/GlimmetPlatform.h"
#include "support/FakeTrayToolPlatform.h"

namespace orv::testing {

// The three overloads print alike but mean different things: the last two numbers are width and
// height for RectPx and TwipsBox, but the right and bottom edges for EllipseBox. So (2,2,137,137)
// is 137 wide as a RectPx, yet ends at x 137 as an EllipseBox.
inline std::string Box(const RectPx& r) {
  return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
         std::to_string(r.height) + ")";
}
inline std::string Box(const EllipseBox& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}
inline std::string Box(const TwipsBox& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
         std::to_string(r.height) + ")";
}

// One object serves as both platform arguments of Glimmet, which lets a test check the order
// between window steps and tray calls.
class FakeGlimmetPlatform : public GlimmetPlatform, public FakeTrayToolPlatform {
 public:
  // Scripted answers.
  TwipsBox watchBox{0, 0, 2200, 2200};  // the window's outer box, twips
  // Not derived from watchBox: a move to another size leaves the client size as it was unless the
  // test changes it.
  SizePx client{140, 140};
  SizePx frame{4, 4};
  std::vector<RectPx> monitors{{0, 0, 1280, 800}};
  std::function<void()> onMove;  // what the window does when moved (WM_SIZE)

  // The full plans, oldest first; the log only notes that a paint took place.
  std::vector<ViewPlan> paints;

  // Two distinct handles, so the notify lines in the log tell which icon was shown.
  uint32_t IconHandle(GlimmetIcon icon) override { return icon == GlimmetIcon::Sleeping ? 11 : 22; }
  std::vector<RectPx> MonitorRects() override { return monitors; }
  TwipsBox WatchWindowTwips() override { return watchBox; }
  // The new box is stored before onMove runs, so a handler that asks for the window's place during
  // the move already gets the new one.
  void MoveWatchWindow(const TwipsBox& box) override {
    log.push_back("move " + Box(box));
    watchBox = box;
    if (onMove) onMove();
  }
  void ShowWatchWindow() override { log.push_back("show"); }
  void HideWatchWindow() override { log.push_back("hide"); }
  void SetTopmost() override { log.push_back("topmost"); }
  void SetRingColor() override { log.push_back("ring colour"); }
  SizePx ClientSize() override { return client; }
  SizePx SizingFrame() override { return frame; }
  void PlacePicture(const RectPx& r) override { log.push_back("picture " + Box(r)); }
  void SetPictureRegion(const EllipseBox& b) override { log.push_back("picture region " + Box(b)); }
  void SetWindowRegion(const EllipseBox& b) override { log.push_back("window region " + Box(b)); }
  void PaintView(const ViewPlan& plan) override {
    log.push_back("paint");
    paints.push_back(plan);
  }
  void ScreenChanged() override { log.push_back("screen changed"); }
  void SetTimerEnabled(bool on) override { log.push_back(on ? "timer on" : "timer off"); }
  void ShowLocationScreen() override { log.push_back("location screen"); }
  void DragWatchWindow() override { log.push_back("drag"); }
};

}  // namespace orv::testing
