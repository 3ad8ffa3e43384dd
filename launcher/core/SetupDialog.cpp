// Setup dialog steps in their order; nothing is written except by OK.
#include "launcher/core/SetupDialog.h"

#include "frame/core/FilePath.h"
#include "launcher/core/Centring.h"
#include "launcher/core/StartupChoices.h"

namespace orv {

void SetupDialog::Form_Load() {
  const TwipsPoint origin = CentredOrigin(m_platform.ScreenWidth(), m_platform.ScreenHeight(), m_platform.DialogWidth(),
                                          m_platform.DialogHeight());
  m_platform.MoveDialog(origin.x, origin.y);
  const std::string folder = m_platform.ProgramFolder();
  // A tool with neither a stored key nor a program file here reads as "2", which gives a disabled
  // box.
  const auto boxes = ReadStartupChoices(m_settings, [&](std::size_t i) {
    return m_platform.ProgramFileExists(JoinPath(folder, kLaunchTools[i].fileName));
  });
  for (std::size_t i = 0; i < kToolCount; ++i) m_platform.SetBox(i, boxes[i]);
  m_platform.ShowDialog();
  m_help.InitHelp(m_platform.DialogHandle(), m_platform.ProgramFolder());
}

void SetupDialog::cmdButtons_Click(int index) {
  switch (index) {
    case kButtonOk:
      // Saving comes first because it reads the boxes from the dialog, which the unload destroys.
      SaveStartupChoices();
      UnloadAndEnd();
      break;
    case kButtonCancel:
      UnloadAndEnd();
      break;
    case kButtonHelp:
      m_help.HelpContext(kHelpTopicWakelySetup);
      break;
    default:
      break;
  }
}

void SetupDialog::Form_HelpKey() { m_help.HelpContext(kHelpTopicWakelySetup); }

void SetupDialog::Form_SystemClose() { UnloadAndEnd(); }

// Reached through UnloadDialog, so OK, Cancel and the system close all quit help here.
void SetupDialog::Form_Unload() { m_help.HelpQuit(); }

void SetupDialog::SaveStartupChoices() {
  std::array<ChoiceBox, kToolCount> boxes;
  for (std::size_t i = 0; i < kToolCount; ++i) boxes[i] = m_platform.GetBox(i);
  // Without "orv::" the name would find this member, which takes no arguments. Disabled boxes are
  // skipped, leaving their stored keys untouched.
  orv::SaveStartupChoices(boxes, m_settings);
}

void SetupDialog::UnloadAndEnd() {
  // The unload must come first: EndProgram ends at once, and Form_Unload still has to quit help.
  m_platform.UnloadDialog();
  m_platform.EndProgram();
}

}  // namespace orv
