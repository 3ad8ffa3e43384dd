// The setup dialog's behaviour: fill the boxes at load, and what each button, F1 and the system close do.
#pragma once
#include <cstdint>

#include "frame/core/HelpAccess.h"
#include "frame/core/SettingsStore.h"
#include "launcher/core/SetupPlatform.h"

namespace orv {

// cmdButtons indexes.
inline constexpr int kButtonOk = 1, kButtonCancel = 2, kButtonHelp = 3;

class SetupDialog {
 public:
  SetupDialog(SetupPlatform& platform, SettingsStore& settings, HelpAccess& help)
      : m_platform(platform), m_settings(settings), m_help(help) {}

  // Centre, fill the boxes, show, then set up help with the dialog as owner.
  void Form_Load();
  void cmdButtons_Click(int index);
  // F1 anywhere in the dialog: the dialog's own help topic.
  void Form_HelpKey();
  // Closed other than by its buttons (the system's close): as Cancel.
  void Form_SystemClose();
  void Form_Unload();

  // OK's save: the enabled boxes' states to the key "Wakely".
  void SaveStartupChoices();

 private:
  void UnloadAndEnd();

  SetupPlatform& m_platform;
  SettingsStore& m_settings;
  HelpAccess& m_help;
};

}  // namespace orv
