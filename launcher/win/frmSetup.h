// frmSetup: the dialog in which the user chooses the tools that Wakely starts.
#pragma once
#include <windows.h>

#include <array>

#include "frame/core/HelpAccess.h"
#include "frame/core/SettingsStore.h"
#include "frame/win/CheckBox.h"
#include "frame/win/CommandButton.h"
#include "frame/win/Form.h"
#include "frame/win/FrameShape.h"
#include "frame/win/Handles.h"
#include "frame/win/ImageShape.h"
#include "frame/win/Label.h"
#include "frame/win/LineShape.h"
#include "launcher/core/SetupDialog.h"
#include "launcher/core/SetupPlatform.h"

namespace orv {

class frmSetup : public Form, private SetupPlatform {
 public:
  frmSetup(SettingsStore& settings, HelpAccess& help);

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  void Form_Unload() override;
  void Form_Paint(HDC dc) override;
  void Form_QueryClose() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CreateControls();
  void cmdButtons_Click(int index);

  // SetupPlatform
  double ScreenWidth() override;
  double ScreenHeight() override;
  double DialogWidth() override;
  double DialogHeight() override;
  void MoveDialog(int32_t left, int32_t top) override;
  void SetBox(std::size_t index, const ChoiceBox& box) override;
  ChoiceBox GetBox(std::size_t index) override;
  void ShowDialog() override;
  uint32_t DialogHandle() override;
  std::string ProgramFolder() override;
  bool ProgramFileExists(std::string_view path) override;
  void UnloadDialog() override;
  void EndProgram() override;

  SetupDialog m_dialog;
  UniqueIcon m_icon;
  UniqueIcon m_smallIcon;
  UniqueFont m_textFont;     // MS Sans Serif 9.75: the label and the boxes
  UniqueFont m_controlFont;  // MS Sans Serif 8.25: the frame and the buttons
  UniqueBitmap m_clouds;
  UniqueBitmap m_tools;

  // Controls, by their names; the windowless ones are drawn in Form_Paint.
  ImageShape m_imgClouds;  // imgImages(0)
  ImageShape m_imgTools;   // imgImages(2)
  Label m_lblExplain;      // lblLabels(1)
  FrameShape m_frame1;
  std::array<CheckBox, 4> m_chkWakely;
  std::array<LineShape, 2> m_line1;
  std::array<CommandButton, 4> m_cmdButtons;  // elements 1 to 3
};

}  // namespace orv
