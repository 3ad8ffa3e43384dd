// Tonalo's decisions as events in, platform requests out: the silent probe file, the copy number,
// playback and its 250 ms watch, the Loop item, the sound chooser, the pop-up and the close.
#pragma once
#include <cstdint>
#include <string>

#include "frame/core/HelpAccess.h"
#include "frame/core/SettingsStore.h"
#include "frame/core/TrayTool.h"
#include "soundplayer/core/TonaloPlatform.h"

namespace orv {

inline constexpr uint32_t kMbIconExclamation = 48;

class Tonalo : public TrayTool {
 public:
  Tonalo(TonaloPlatform& platform, SettingsStore& settings, HelpPlatform& help);

  // frmMain. Form_Load returns false when the start ended the program.
  bool Form_Load() { return TrayWindow_Load(); }
  void Form_Unload() { TrayWindow_Unload(); }
  void Timer1_Timer();

  // The pop-up's own items; Help, About and Close are the frame's.
  void mnuPlay_Click() { TrayIconClick(); }
  void mnuChoose_Click();
  void mnuLoop_Click();

  int32_t Instance() const { return m_Instance; }
  const std::string& WavPath() const { return m_WavPath; }
  const std::string& WavName() const { return m_WavName; }
  const std::string& SilencePath() const { return m_SilencePath; }
  bool Playing() const { return m_timerEnabled; }

 protected:
  bool BeforeTrayIcon() override;
  TrayPicture FirstPicture() override;
  void MainAction() override;
  void PreparePopup() override;
  void BeforeIconRemoval() override;
  void SaveSettings() override;

 private:
  bool LocateSilenceFile();
  bool PlaySoundFile(const std::string& path);
  void StopSound();
  bool IsSoundPlaying();
  void SetTimer(bool enabled);
  std::string SettingOfCopy(const char* name) const;
  MenuItem& Item(const char* name) { return *Menu().Find(name); }

  TonaloPlatform& m_platform;
  int32_t m_Instance = 0;
  std::string m_WavPath;
  std::string m_WavName;
  std::string m_SilencePath;
  bool m_IconFlag = false;
  bool m_timerEnabled = false;  // Timer1's enabled flag: the playing state
};

}  // namespace orv
