// The About box's behaviour: filling and showing it, the wait for OK, and the menu item that opens it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/core/AboutPlatform.h"

namespace orv {

class AboutFlow {
 public:
  explicit AboutFlow(AboutPlatform& platform) : m_platform(platform) {}
  AboutFlow(const AboutFlow&) = delete;
  AboutFlow& operator=(const AboutFlow&) = delete;

  // Fills and shows the box, then waits, letting messages run, until OK closed
  // it. Returns the state's number: 1 after OK, 0 when the window went away first.
  int16_t ShellAbout(std::optional<uint32_t> iconBackColor = std::nullopt);

  // OK, Enter and Esc.
  void cmdOK_Click();

  bool Waiting() const { return m_stateText == "0"; }
  const std::string& StateText() const { return m_stateText; }

 private:
  // Fills WindowsName, WindowsVersion and PlatformId; returns PlatformId.
  uint32_t GetWindowsVersionName(const SystemFacts& facts, std::string_view decimalSeparator);

  AboutPlatform& m_platform;
  std::string m_stateText;  // "0" while the box waits, "1" once OK was pressed
  // What the box read from the system at this opening.
  std::string m_windowsName;
  std::string m_windowsVersion;
  uint32_t m_platformId = 0;
  int32_t m_processorType = 0;
  int64_t m_totalVirtualKB = 0;
  int64_t m_availVirtualKB = 0;
};

// The menu window's side of "About": a fresh box each time, released after it
// closed; a second request while one waits only brings that one forward.
class AboutLauncher {
 public:
  virtual ~AboutLauncher() = default;
  virtual bool BoxOpen() = 0;
  virtual void BringOpenBoxToFront() = 0;
  virtual void ShellAboutOnFreshBox() = 0;  // create, ShellAbout, unload, release
};

void mnuAbout_Click(AboutLauncher& launcher);

}  // namespace orv
