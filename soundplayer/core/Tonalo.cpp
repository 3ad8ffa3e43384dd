// Tonalo's start-up, playback, watch, Loop item, chooser and close, as ordered platform requests.
#include "soundplayer/core/Tonalo.h"

#include "frame/core/NumberText.h"
#include "soundplayer/core/CopyNumber.h"
#include "soundplayer/core/FileCommonDialog.h"
#include "soundplayer/core/SoundName.h"
#include "soundplayer/core/TonaloTexts.h"

namespace orv {
namespace {

// popupName and defaultItem must match the item names that the Tonalo constructor gives its menu.
TrayToolSpec TonaloSpec() {
  TrayToolSpec spec;
  spec.section = kTonaloSection;
  spec.checks = StartChecks::ExplorerOnly;
  spec.explorerText = kTonaloExplorerText;
  spec.writesHwnd = false;
  spec.helpTopic = kHelpTopicTonalo;
  spec.helpFileName = kHelpFileNameTonalo;
  spec.popupName = "mnuPopup";
  spec.defaultItem = "mnuPlay";
  return spec;
}

// MAX_PATH less its NUL: a stored folder any longer cannot be a path, and the dialog overruns its own
// buffers with it.
constexpr size_t kLongestFolder = 259;

}  // namespace

Tonalo::Tonalo(TonaloPlatform& platform, SettingsStore& settings, HelpPlatform& help)
    : TrayTool(TonaloSpec(), platform, settings, help), m_platform(platform) {
  // Item() dereferences what Find returns without a check, so a name used there must be one added
  // here. The handlers capture this, which ties the menu to this object's address.
  MenuItem popup = MakeItem("mnuPopup", "Popup");
  popup.items.push_back(MakeItem("mnuPlay", kCaptionPlay, [this] { mnuPlay_Click(); }));
  popup.items.push_back(MakeItem("mnuChoose", "Choose Sound", [this] { mnuChoose_Click(); }));
  popup.items.push_back(MakeItem("mnuLoop", "Loop", [this] { mnuLoop_Click(); }));
  AppendCommonItems(popup, "mnuSep2", "mnuSep");
  Menu().Add(std::move(popup));
}

std::string Tonalo::SettingOfCopy(const char* name) const { return name + ToDecimalText(m_Instance); }

bool Tonalo::LocateSilenceFile() {
  const std::string windows = m_platform.WindowsFolder();
  if (windows.empty()) {
    m_platform.ShowMessage(kMbIconInformation, kNoWindowsTitle, kNoWindowsText);
    m_platform.EndProgram();
    return false;
  }
  std::string upper = windows;
  m_platform.UpperCase(upper);
  m_SilencePath = upper + kSilenceFileName;
  if (!m_platform.OrdinaryFileExists(m_SilencePath)) {
    m_platform.ShowMessage(kMbIconExclamation, kMissingTitle,
                           std::string(kMissingTextBefore) + m_SilencePath + kMissingTextAfter);
    m_platform.EndProgram();
    return false;
  }
  return true;
}

bool Tonalo::BeforeTrayIcon() {
  if (!LocateSilenceFile()) return false;
  m_Instance = TakeCopyNumber(m_platform, Settings());
  Settings().WriteSetting(kTonaloSection, kSettingInstances, ToDecimalText(m_Instance));
  m_platform.SetCaption("Tonalo " + ToDecimalText(m_Instance));
  m_WavPath = Settings().ReadSetting(kTonaloSection, SettingOfCopy(kSettingWavPath), "");
  m_WavName = Settings().ReadSetting(kTonaloSection, SettingOfCopy(kSettingWavName), kNoSoundSelected);
  Item("mnuLoop").checked = IsNonZeroNumber(Settings().ReadSetting(kTonaloSection, SettingOfCopy(kSettingLoop), "0"));
  if (m_WavName == kNoSoundSelected) Item("mnuPlay").enabled = false;
  return true;
}

TrayPicture Tonalo::FirstPicture() { return {m_platform.IconHandle(TonaloFrame::First), m_WavName}; }

// Asynchronous play returns at once, so the end of the sound has to be found by the timer's probe.
// The Loop item is read only here, at the start of playback.
bool Tonalo::PlaySoundFile(const std::string& path) {
  uint32_t flags = kSndAsync | kSndNoDefault;
  if (Item("mnuLoop").checked) flags |= kSndLoop;
  return m_platform.SndPlaySound(path, flags) != 0;
}

void Tonalo::StopSound() { m_platform.SndPlaySound(std::nullopt, kSndAsync); }

// With kSndNoStop the call gives way to a sound in progress and returns 0, which is the answer
// wanted. If nothing plays, the silent file starts instead, unheard.
bool Tonalo::IsSoundPlaying() {
  return m_platform.SndPlaySound(m_SilencePath, kSndAsync | kSndNoDefault | kSndNoStop) == 0;
}

void Tonalo::SetTimer(bool enabled) {
  m_timerEnabled = enabled;
  m_platform.SetTimerEnabled(enabled);
}

// A toggle on m_timerEnabled, which doubles as the playing state. If the sound can't be started,
// the timer and caption stay as they were.
void Tonalo::MainAction() {
  if (m_timerEnabled) {
    StopSound();
    SetTimer(false);
    Item("mnuPlay").caption = kCaptionPlay;
  } else if (PlaySoundFile(m_WavPath)) {
    SetTimer(true);
    Item("mnuPlay").caption = kCaptionStop;
  }
}

void Tonalo::Timer1_Timer() {
  if (!m_timerEnabled || !Running()) return;  // a tick already queued when the timer stopped
  // The flag starts false, so the very first tick shows First again and the second tick brings the
  // first visible change.
  m_IconFlag = !m_IconFlag;
  Tray().ChangeIcon(m_platform.IconHandle(m_IconFlag ? TonaloFrame::First : TonaloFrame::Second));
  if (!IsSoundPlaying()) {
    SetTimer(false);
    Item("mnuPlay").caption = kCaptionPlay;
  }
}

void Tonalo::mnuLoop_Click() {
  MenuItem& loop = Item("mnuLoop");
  loop.checked = !loop.checked;
  Settings().WriteSetting(kTonaloSection, SettingOfCopy(kSettingLoop), loop.checked ? "1" : "0");
}

// A change of Loop can't reach a sound already started, so the item is disabled while one plays.
void Tonalo::PreparePopup() { Item("mnuLoop").enabled = !IsSoundPlaying(); }

void Tonalo::mnuChoose_Click() {
  FileCommonDialog dialog(m_platform);
  dialog.Parent(m_platform.TrayWindowHandle());
  dialog.Filter(kChooserFilter);
  dialog.FilterIndex(0);
  dialog.DefaultExt(kChooserDefaultExt);
  dialog.flags(kOfnHideReadOnly);
  dialog.DialogTitle(kChooserTitle);
  const std::string soundsFolder = m_platform.ProgramFolder() + "\\sounds";
  const std::string folder = Settings().ReadSetting(kTonaloSection, kSettingSoundDir, soundsFolder);
  dialog.InitDir(folder.size() > kLongestFolder ? soundsFolder : folder);
  dialog.ShowOpen();
  if (dialog.Cancel()) return;

  if (m_WavName == kNoSoundSelected) Item("mnuPlay").enabled = true;
  m_WavPath = dialog.FileName();
  const std::string title = dialog.FileTitle();
  const SoundName chosen = DisplayNameFor(title, m_platform);
  Item("mnuLoop").checked = chosen.loop;
  Settings().WriteSetting(kTonaloSection, SettingOfCopy(kSettingLoopAsChooserWrites), chosen.loop ? "1" : "0");
  m_WavName = chosen.name;
  Tray().ChangeTip(m_WavName);
  Settings().WriteSetting(kTonaloSection, SettingOfCopy(kSettingWavPath), m_WavPath);
  Settings().WriteSetting(kTonaloSection, SettingOfCopy(kSettingWavName), m_WavName);
  const size_t folderLength = m_WavPath.size() >= title.size() ? m_WavPath.size() - title.size() : 0;
  Settings().WriteSetting(kTonaloSection, kSettingSoundDir, m_WavPath.substr(0, folderLength));
}

void Tonalo::BeforeIconRemoval() {
  StopSound();
  SetTimer(false);
}

void Tonalo::SaveSettings() {
  Settings().WriteSetting(kTonaloSection, kSettingInstances, ToDecimalText(m_Instance - 1));
}

}  // namespace orv
