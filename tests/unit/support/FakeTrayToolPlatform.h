// A recording fake of the tray-tool platform, help and settings for every tool's host tests: each request
// as a readable line of one log, in order, with scripted answers.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/HelpAccess.h"
#include "frame/core/TrayToolPlatform.h"
#include "support/MemorySettings.h"

namespace orv::testing {

using Log = std::vector<std::string>;

// The settings store in memory, each read and write also a line of the log.
class RecordingSettings : public MemorySettings {
 public:
  // Keeps a reference, so the log must outlive this object. Given the platform's own log, it puts
  // settings and platform calls into one order.
  explicit RecordingSettings(Log& log) : m_log(log) {}
  using MemorySettings::ReadSetting;
  // The line shows the default that was asked for, not the text that was found, and it is logged
  // whether or not the key exists.
  std::string ReadSetting(std::string_view section, std::string_view key, std::string_view defaultText) override {
    m_log.push_back("read " + std::string(section) + "/" + std::string(key) + " default " + std::string(defaultText));
    return MemorySettings::ReadSetting(section, key, defaultText);
  }
  void WriteSetting(std::string_view section, std::string_view key, std::string_view value) override {
    m_log.push_back("write " + std::string(section) + "/" + std::string(key) + " = " + std::string(value));
    MemorySettings::WriteSetting(section, key, value);
  }

 private:
  Log& m_log;
};

class FakeTrayToolPlatform : public virtual TrayToolPlatform, public HelpPlatform {
 public:
  // Scripted answers.
  uint32_t taskbarAnswer = 1;  // ABM_GETTASKBARPOS
  uint32_t appBarState = 2;    // ABM_GETSTATE: always on top, no auto-hide
  CopyState copyState = CopyState::NoOtherCopy;
  std::string args;
  uint32_t window = 4242;
  uint32_t taskbarCreated = 0xC0DE;
  SizePx screenPixels{1280, 800};
  SizePx screenTwips{1280 * 15, 800 * 15};
  TwipsPerPixel tpp{15, 15};
  PointPx cursor{640, 400};
  bool cursorReadFails = false;
  MinMaxInfo minMax;  // the record "behind" every lParam
  std::string programFolder = "C:\\Orvanta";
  std::string windowsFolder = "C:\\WINDOWS";
  std::set<std::string> ordinaryFiles;  // paths that exist as ordinary files
  int32_t soundResult = 1;
  // The pop-up's answer: the name (and index) of the item the user chooses; empty chooses nothing.
  std::string popupChoice;
  int popupChoiceIndex = -1;
  std::function<void()> onUnloadAll;     // what the windows' unload handlers do
  std::function<void()> whileMessageUp;  // what the box's nested loop serves before the user closes it

  Log log;
  std::vector<TrayIconData> notified;
  bool ended = false;
  // A copy, so a test can look at it after the program has changed its menu.
  MenuItem lastPopup;       // the pop-up as it was when it last opened
  std::string lastDefault;  // and its default item's name

  // The log so far, emptied.
  Log Take() { return std::exchange(log, {}); }

  uint32_t AppBarMessage(uint32_t message, AppBarData& data) override {
    if (message == kAbmGetState) {
      log.push_back("appbar state " + std::to_string(data.cbSize));
      return appBarState;
    }
    log.push_back("appbar " + std::to_string(data.cbSize));
    return taskbarAnswer;
  }
  CopyState OtherCopyRunning() override {
    log.push_back("copy?");
    return copyState;
  }
  std::string CommandLineArgs() override { return args; }
  void ShowMessage(uint32_t flags, std::string_view title, std::string_view text) override {
    log.push_back("message " + std::to_string(flags) + " " + std::string(title) + "|" + std::string(text));
    if (whileMessageUp) std::exchange(whileMessageUp, {})();  // once: the nested loop may open another box
  }
  void EndProgram() override {
    log.push_back("end");
    ended = true;
  }
  uint32_t TrayWindowHandle() override { return window; }
  void NotifyIcon(uint32_t message, const TrayIconData& data) override {
    log.push_back("notify " + std::to_string(message) + " flags " + std::to_string(data.uFlags) + " icon " +
                  std::to_string(data.hIcon) + " " + std::string(data.Tip()));
    notified.push_back(data);
  }
  void SetWatchedWindow(uint32_t w) override { log.push_back("hook window " + std::to_string(w)); }
  void WatchMessage(uint32_t m) override { log.push_back("hook message " + std::to_string(m)); }
  uint32_t TaskbarCreatedMessage() override { return taskbarCreated; }
  void SetForeground(uint32_t w) override { log.push_back("foreground " + std::to_string(w)); }
  const MenuItem* TrackPopupMenu(const MenuItem& popup, const MenuItem* defaultItem) override {
    log.push_back("popup " + popup.name + " default " + (defaultItem ? defaultItem->name : std::string("none")));
    lastPopup = popup;
    lastDefault = defaultItem ? defaultItem->name : "";
    return popupChoice.empty() ? nullptr : FindIn(popup);
  }
  void ShowAbout() override { log.push_back("about"); }
  void UnloadAllWindows() override {
    log.push_back("unload all");
    if (onUnloadAll) onUnloadAll();
  }
  std::string ProgramFolder() override { return programFolder; }
  std::string WindowsFolder() override { return windowsFolder; }
  bool OrdinaryFileExists(std::string_view path) override { return ordinaryFiles.count(std::string(path)) != 0; }
  SizePx ScreenSizePixels() override { return screenPixels; }
  SizePx ScreenSizeTwips() override { return screenTwips; }
  TwipsPerPixel ScreenTwipsPerPixel() override { return tpp; }
  bool ReadCursorPos(PointPx& pos) override {
    if (cursorReadFails) return false;
    pos = cursor;
    return true;
  }
  void ReadMinMaxInfo(uintptr_t address, MinMaxInfo& info) override {
    log.push_back("minmax in " + std::to_string(address));
    info = minMax;
  }
  void WriteMinMaxInfo(uintptr_t address, const MinMaxInfo& info) override {
    log.push_back("minmax out " + std::to_string(address));
    minMax = info;
  }
  void SetMousePointer(MousePointer pointer) override {
    log.push_back(pointer == MousePointer::Hourglass ? "pointer hourglass" : "pointer default");
  }
  int32_t SndPlaySound(const std::optional<std::string>& name, uint32_t flags) override {
    log.push_back("sound " + (name ? *name : std::string("none")) + " " + std::to_string(flags));
    return soundResult;
  }

  // HelpPlatform
  void CallWinHelp(const HelpRequest& r) override {
    // The request carries either a text or a number, and kind tells which one is valid for the
    // last field of the line.
    log.push_back("winhelp " + std::to_string(r.owner) + " " + r.file + " " + std::to_string(r.command) + " " +
                  (r.kind == HelpRequest::Data::Text ? r.text : std::to_string(r.number)));
  }

 private:
  // Searches depth first, an item before its submenu, and returns the first match of both name and
  // index.
  const MenuItem* FindIn(const MenuItem& menu) const {
    for (const MenuItem& item : menu.items) {
      if (item.name == popupChoice && item.index == popupChoiceIndex) return &item;
      if (const MenuItem* found = FindIn(item)) return found;
    }
    return nullptr;
  }
};

}  // namespace orv::testing
