// ShellAbout's steps in their order, and the wait that keeps the program's messages running.
#include "frame/core/AboutFlow.h"

namespace orv {

int16_t AboutFlow::ShellAbout(std::optional<uint32_t> iconBackColor) {
  const ProgramFacts program = m_platform.ReadProgramFacts();
  const LocaleSeparators separators = m_platform.ReadLocaleSeparators();
  const std::string versionText = VersionText(program.major, program.minor, program.revision, separators.decimal);
  const std::string exePath = ProgramExePath(program.folder, program.exeName);

  m_platform.CreateBox();
  const SystemIcon icon = m_platform.GetFileIcon(exePath, kShgfiSysIconIndexLargeIcon);
  m_platform.MoveBox(CentredOnScreen(m_platform.ScreenWidthTwips(), m_platform.ScreenHeightTwips(),
                                     m_platform.BoxOuterWidthTwips(), m_platform.BoxOuterHeightTwips()));
  m_platform.SetCaption(AboutCaption(program.title));
  if (iconBackColor) m_platform.ClearIconPicture(*iconBackColor);
  const int32_t d = IconOffset(m_platform.IconPictureClientWidth());
  // No icon found: the clouds stay as they are.
  if (icon.imageList != 0) m_platform.DrawIcon(icon, d, d, kIldTransparent);
  m_platform.SetTexts({program.title, VersionCaption(versionText), program.legalCopyright, program.comments});
  m_platform.SetOkButton("OK");

  // Read anew at every opening: the available memory changes.
  const SystemFacts facts = m_platform.QuerySystem();
  GetWindowsVersionName(facts, separators.decimal);
  m_processorType = facts.processorType;
  m_totalVirtualKB = WholeKilobytes(facts.totalVirtual);
  m_availVirtualKB = WholeKilobytes(facts.availVirtual);
  m_platform.SetInfo(SystemInfoText({m_windowsName, m_windowsVersion, facts.buildNumber, m_processorType,
                                     m_totalVirtualKB, m_availVirtualKB},
                                    separators.thousands),
                     kInfoTextColor);

  // GCC 12 reports an overlapping copy (-Wrestrict) inside std::string's assignment of a short literal
  // when it inlines deeply (-O3; GCC bug 105329): the copy cannot overlap.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  m_stateText = "0";
#pragma GCC diagnostic pop
  m_platform.ShowBox();
  m_platform.SetTopmost(kTopmostFlags);

  // Only a message can end the wait, so block on the queue between the tests.
  // A box destroyed under us (its owner went away) ends the wait too, or it
  // would never end.
  for (;;) {
    m_platform.DoEvents();
    if (!Waiting() || !m_platform.BoxExists()) break;
    m_platform.WaitForMessage();
  }
  return m_stateText == "1" ? 1 : 0;
}

void AboutFlow::cmdOK_Click() {
  m_platform.HideBox();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  m_stateText = "1";  // the same false warning as in ShellAbout
#pragma GCC diagnostic pop
}

uint32_t AboutFlow::GetWindowsVersionName(const SystemFacts& facts, std::string_view decimalSeparator) {
  m_platformId = facts.platformId;
  m_windowsName = WindowsName(m_platformId);
  m_windowsVersion = WindowsVersionText(facts.majorVersion, facts.minorVersion, decimalSeparator);
  return m_platformId;
}

void mnuAbout_Click(AboutLauncher& launcher) {
  if (launcher.BoxOpen()) {
    launcher.BringOpenBoxToFront();
    return;
  }
  launcher.ShellAboutOnFreshBox();
}

}  // namespace orv
