// The About box: the fixed tool window that ShellAbout fills, shows topmost and waits on.
#pragma once
#include <windows.h>
// shellapi.h maps ShellAbout to the system's ShellAboutA; the box's own operation keeps its name.
#include <shellapi.h>
#undef ShellAbout

#include <cstdint>
#include <optional>

#include "frame/core/AboutArt.h"
#include "frame/core/AboutFlow.h"
#include "frame/win/CommandButton.h"
#include "frame/win/Form.h"
#include "frame/win/Label.h"
#include "frame/win/LineShape.h"
#include "frame/win/Pane.h"

namespace orv {

inline constexpr const char* kAboutBoxClass = "OrvAboutBox";
// The side picture's resource name, as frame/res/About.rc gives it.
inline constexpr const char* kAboutPictureResource = "ORV_ABOUT_CLOUDS";

class AboutBox : public Form, private AboutPlatform {
 public:
  // `owner` owns the box's window (the tool's menu window).
  AboutBox(HINSTANCE instance, HWND owner) : m_instance(instance), m_owner(owner) {}
  ~AboutBox() override;

  // Fills the box, shows it not modal and topmost, and returns once OK closed it (1).
  int16_t ShellAbout(std::optional<uint32_t> iconBackColor = std::nullopt) { return m_flow.ShellAbout(iconBackColor); }

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  // Alt+F4 closes the box alone, as its OK does; the tool goes on.
  void Form_QueryClose() override { Unload(); }
  void Form_Paint(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void cmdOK_Click() { m_flow.cmdOK_Click(); }

  ProgramFacts ReadProgramFacts() override;
  LocaleSeparators ReadLocaleSeparators() override;
  void CreateBox() override { Load(); }
  SystemIcon GetFileIcon(const std::string& path, uint32_t flags) override;
  int32_t ScreenWidthTwips() override;
  int32_t ScreenHeightTwips() override;
  int32_t BoxOuterWidthTwips() override { return WidthTwips(); }
  int32_t BoxOuterHeightTwips() override { return HeightTwips(); }
  void MoveBox(TwipsPoint topLeft) override { MoveTwips(topLeft.x, topLeft.y); }
  void SetCaption(const std::string& caption) override;
  void ClearIconPicture(uint32_t color) override;
  int32_t IconPictureClientWidth() override { return picIcon.ClientWidth(); }
  void DrawIcon(const SystemIcon& icon, int32_t x, int32_t y, uint32_t style) override;
  void SetTexts(const AboutTexts& texts) override;
  void SetOkButton(const std::string& caption) override;
  SystemFacts QuerySystem() override;
  void SetInfo(const std::string& text, uint32_t color) override;
  void ShowBox() override;
  void SetTopmost(uint32_t flags) override;
  void HideBox() override { Hide(); }
  void DoEvents() override;
  void WaitForMessage() override { WaitMessage(); }
  bool BoxExists() override { return Exists(); }

  HINSTANCE m_instance;
  HWND m_owner;
  // Before the controls: the GDI objects must outlive every window that uses them.
  AboutArt m_art;

  PictureBox picIcon;
  CommandButton cmdOK;
  Label lbProgram, lbVersion, lbCopyright, lbInfo, lbComment;
  LineShape Line1[2];

  AboutFlow m_flow{*this};
};

// mnuAbout_Click of every tray tool: a fresh box, ShellAbout, then unloaded and
// released; while a box is already open it is only brought to the front.
void ShowAboutBox(HINSTANCE instance, HWND owner);

}  // namespace orv
