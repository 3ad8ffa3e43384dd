// A recording fake of Glimmet's platform, help and settings, all writing into one log so that order shows.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frame/core/HelpAccess.h"
#include "frame/core/MemorySettings.h"
#include "magnifier/core/GlimmetPlatform.h"

namespace orv::testing {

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

class RecordingSettings : public MemorySettings {
 public:
  explicit RecordingSettings(std::vector<std::string>& log) : m_log(log) {}
  using MemorySettings::ReadSetting;
  std::string ReadSetting(std::string_view section, std::string_view key, std::string_view defaultText) override {
    m_log.push_back("read " + std::string(section) + "/" + std::string(key) + " default " + std::string(defaultText));
    return MemorySettings::ReadSetting(section, key, defaultText);
  }
  void WriteSetting(std::string_view section, std::string_view key, std::string_view value) override {
    m_log.push_back("write " + std::string(section) + "/" + std::string(key) + " = " + std::string(value));
    MemorySettings::WriteSetting(section, key, value);
  }

 private:
  std::vector<std::string>& m_log;
};

class FakeGlimmetPlatform : public GlimmetPlatform, public HelpPlatform {
 public:
  // Scripted answers.
  uint32_t taskbarAnswer = 1;
  bool otherCopy = false;
  std::string args;
  uint32_t window = 4242;
  SizePx screenTwips{1280 * 15, 800 * 15};
  TwipsPerPixel tpp{15, 15};
  TwipsBox watchBox{0, 0, 2200, 2200};  // the window's outer box, twips
  SizePx client{140, 140};
  SizePx frame{4, 4};
  PointPx cursor{640, 400};
  bool cursorReadFails = false;
  MinMaxInfo minMax;  // the record "behind" every lParam
  std::function<void()> onUnloadWatchWindow;
  std::function<void()> onMove;  // what the window does when moved (WM_SIZE)

  std::vector<std::string> log;
  std::vector<ViewPlan> paints;
  std::vector<TrayIconData> notified;
  bool ended = false;

  // TrayPlatform
  uint32_t AppBarGetTaskbarPos(AppBarData& data) override {
    log.push_back("appbar " + std::to_string(data.cbSize));
    return taskbarAnswer;
  }
  bool OtherCopyRunning() override {
    log.push_back("copy?");
    return otherCopy;
  }
  std::string CommandLineArgs() override { return args; }
  void ShowMessage(uint32_t icon, std::string_view title, std::string_view text) override {
    log.push_back("message " + std::to_string(icon) + " " + std::string(title) + "|" + std::string(text));
  }
  void NotifyIcon(uint32_t message, const TrayIconData& data) override {
    log.push_back("notify " + std::to_string(message) + " flags " + std::to_string(data.uFlags) + " icon " +
                  std::to_string(data.hIcon) + " " + std::string(data.Tip()));
    notified.push_back(data);
  }
  void EndProgram() override {
    log.push_back("end");
    ended = true;
  }

  // HelpPlatform
  void CallWinHelp(const HelpRequest& r) override {
    log.push_back("winhelp " + std::to_string(r.owner) + " " + r.file + " " + std::to_string(r.command) + " " +
                  std::to_string(r.number));
  }

  // GlimmetPlatform
  uint32_t WatchWindowHandle() override { return window; }
  void KeepHidden() override { log.push_back("hidden"); }
  SizePx ScreenSizeTwips() override { return screenTwips; }
  TwipsPerPixel ScreenTwipsPerPixel() override { return tpp; }
  uint32_t IconHandle(GlimmetIcon icon) override { return icon == GlimmetIcon::Sleeping ? 11 : 22; }
  void SetWatchedWindow(uint32_t w) override { log.push_back("hook window " + std::to_string(w)); }
  void WatchMessage(uint32_t m) override { log.push_back("hook message " + std::to_string(m)); }
  std::string ProgramFolder() override { return "C:\\Orvanta"; }
  TwipsBox WatchWindowTwips() override { return watchBox; }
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
  bool ReadCursorPos(PointPx& pos) override {
    if (cursorReadFails) return false;
    pos = cursor;
    return true;
  }
  void PaintView(const ViewPlan& plan) override {
    log.push_back("paint");
    paints.push_back(plan);
  }
  void SetTimerEnabled(bool on) override { log.push_back(on ? "timer on" : "timer off"); }
  void ReadMinMaxInfo(uintptr_t address, MinMaxInfo& info) override {
    log.push_back("minmax in " + std::to_string(address));
    info = minMax;
  }
  void WriteMinMaxInfo(uintptr_t address, const MinMaxInfo& info) override {
    log.push_back("minmax out " + std::to_string(address));
    minMax = info;
  }
  void ShowLocationScreen() override { log.push_back("location screen"); }
  void DragWatchWindow() override { log.push_back("drag"); }
  void SetWatchCaption(std::string_view caption) override { log.push_back("caption " + std::string(caption)); }
  void SetForeground() override { log.push_back("foreground"); }
  void OpenPopupMenu() override { log.push_back("popup"); }
  void ShowAbout() override { log.push_back("about"); }
  void UnloadWatchWindow() override {
    log.push_back("unload watch window");
    if (onUnloadWatchWindow) onUnloadWatchWindow();
  }
  void UnloadMenuHost() override { log.push_back("unload menu host"); }
};

}  // namespace orv::testing
