// Scrivelle's start-up, main action, menu handlers, colour watch and close, as ordered platform requests.
#include "drawboard/core/Scrivelle.h"

#include "drawboard/core/ScrivelleMenu.h"
#include "drawboard/core/ScrivelleSettings.h"
#include "drawboard/core/ScrivelleTexts.h"
#include "frame/core/NumberText.h"

namespace orv {
namespace {

// Turns tray, menu and window-message events into ordered requests to the platform, with the pen
// state as the shared record. BeforeTrayIcon must run before AfterTrayIcon: it stores the two menu
// colours that the pictures are painted in and that OtherMessage later compares against.
// MainAction switches between idle and drawing on m_pen.IsDrawing, and CaptureScreen does the
// freezing on the way in. The settings AfterTrayIcon reads into the pen state are the ones
// SaveSettings writes back.
TrayToolSpec ScrivelleSpec() {
  TrayToolSpec spec;
  spec.section = kScrivelleSection;
  spec.checks = StartChecks::ExplorerThenCopy;
  spec.noMsgRule = NoMsgRule::ExactCase;
  spec.explorerText = kScrivelleExplorerText;
  spec.runningTitle = kScrivelleRunningTitle;
  spec.runningText = kScrivelleRunningText;
  spec.furtherMessages = {kWmSysColorChange};
  spec.helpTopic = kHelpTopicScrivelle;
  spec.popupName = "mnuPopup";
  spec.defaultItem = "mnuDraw";
  return spec;
}

}  // namespace

// The menu tree is built here, before any start-up step, because AfterTrayIcon and SetDrawCaption
// look items up by name and use the result without a null test. The handlers and the figure
// machine's callback capture this, so the object must stay where it was constructed.
Scrivelle::Scrivelle(ScrivellePlatform& platform, SettingsStore& settings, HelpPlatform& help)
    : TrayTool(ScrivelleSpec(), platform, settings, help),
      m_platform(platform),
      m_bitmaps(platform),
      m_figures(platform, m_pen, [this] { TrayIconClick(); }) {
  ScrivelleMenuHandlers handlers;
  handlers.mnuDraw_Click = [this] { mnuDraw_Click(); };
  handlers.mnuWIdth_Click = [this](int i) { mnuWIdth_Click(i); };
  handlers.mnuColor_Click = [this](int i) { mnuColor_Click(i); };
  handlers.mnuArrowHead_Click = [this] { mnuArrowHead_Click(); };
  handlers.mnuRightMouse_Click = [this](int i) { mnuRightMouse_Click(i); };
  MenuItem popup = BuildScrivellePopup(handlers);
  AppendCommonItems(popup, "mnuSepr", "mnuSep4");
  Menu().Add(std::move(popup));
}

// Shows the advice at most twice, counted in the stored setting: 0 shows it and stores 1, 1 shows
// it and stores 2, and 2 returns early. With auto-hide off nothing is shown or counted.
void Scrivelle::AutoHideAdvice() {
  AppBarData data;
  data.cbSize = 36;
  if (!(m_platform.AppBarMessage(kAbmGetState, data) & kAbsAutoHide)) return;
  const int shown = AutoHideCountFromSetting(Settings().ReadSetting(kGeneralSection, "AutoHide_Warn", 0));
  if (shown >= 2) return;
  m_platform.ShowMessage(kMbIconInformation, kAutoHideTitle, kAutoHideText);
  Settings().WriteSetting(kGeneralSection, "AutoHide_Warn", ToDecimalText(static_cast<int64_t>(shown) + 1));
}

bool Scrivelle::BeforeTrayIcon() {
  AutoHideAdvice();
  // InitTray: the menu colours and "hWnd" before the icon.
  m_menuBackColor = m_platform.GetSysColor(kColorMenu);
  m_menuTextColor = m_platform.GetSysColor(kColorMenuText);
  WriteHwnd();
  return true;
}

TrayPicture Scrivelle::FirstPicture() { return {m_platform.IconHandle(ScrivelleIcon::Idle), kTipIdle}; }

void Scrivelle::AfterTrayIcon() {
  MenuItem& popup = *Menu().Find("mnuPopup");
  m_bitmaps.MakeColorMenu(popup, m_menuBackColor);
  m_bitmaps.BuildWidthMenu(popup, m_menuBackColor, m_menuTextColor);

  // With both defaults, colour 9 and width 4, ToolSettings holds 9 * 0x10000 + 4 * 8 = 0x90020.
  m_pen.SetColor(ColorIndexFromSetting(Settings().ReadSetting(kScrivelleSection, "Color", kDefaultColorIndex)));
  const int width = WidthFromSetting(Settings().ReadSetting(kScrivelleSection, "Line_Width", kDefaultWidth));
  m_pen.SetWidth(width);
  // The canvas keeps a pen width of its own, so it must be told whenever the pen state's width
  // changes. Colour needs no such call, since it is passed along with each figure.
  m_platform.SetPenWidth(width);
  m_pen.SetSecondaryTool(ToolFromSetting(Settings().ReadSetting(kScrivelleSection, "Secondary_Tool", 1)));
}

void Scrivelle::AfterHelp() {
  if (!IntroFromSetting(Settings().ReadSetting(kScrivelleSection, "Give_Intro", 1))) return;
  // Stored before the help opens, so the introduction is not offered again even if opening it
  // fails.
  Settings().WriteSetting(kScrivelleSection, "Give_Intro", "0");
  Help().HelpContextWnd02(kHelpTopicScrivelleIntro);
}

void Scrivelle::SetDrawCaption(const char* caption) { Menu().Find("mnuDraw")->caption = caption; }

// One action for both directions, chosen by IsDrawing. The caption is set to what the next choice
// of the item will do, and the flag changes last, after the surface has been shown or hidden.
void Scrivelle::MainAction() {
  if (!m_pen.IsDrawing) {
    ChangeTray({m_platform.IconHandle(ScrivelleIcon::Drawing), kTipDrawing});
    CaptureScreen();
    SetDrawCaption(kCaptionEraseScreen);
    m_pen.IsDrawing = true;
  } else {
    ChangeTray({m_platform.IconHandle(ScrivelleIcon::Idle), kTipIdle});
    m_platform.HideSurface();
    SetDrawCaption(kCaptionStartDrawing);
    m_figures.ResetVars();
    m_pen.IsDrawing = false;
  }
}

void Scrivelle::CaptureScreen() {
  // Taken while the surface is hidden: the copy never holds an earlier drawing.
  m_platform.PlaceSurface();
  // Needs PlaceSurface first, which loads and sizes the window whose image receives the copy.
  m_platform.CopyScreenToSurface();
  m_platform.ShowSurface();
}

// The menu pictures have the old colours painted in, so a change to either one leaves them out of
// step with the menu; the user is told and the program closes. The message also arrives for other
// system colours, and then both comparisons match and nothing happens.
void Scrivelle::OtherMessage(uint32_t msg, uint32_t /*wParam*/, uintptr_t /*lParam*/, int32_t& /*result*/) {
  if (msg != kWmSysColorChange || m_colorWatchFired) return;
  if (m_platform.GetSysColor(kColorMenu) == m_menuBackColor &&
      m_platform.GetSysColor(kColorMenuText) == m_menuTextColor) {
    return;
  }
  // Once: the box runs a nested loop, and further colour changes may arrive while it is up.
  m_colorWatchFired = true;
  m_platform.ShowMessage(kMbSystemModal | kMbIconInformation, kColorWatchTitle, kColorWatchText);
  Close();
}

void Scrivelle::mnuDraw_Click() {
  // The screen about to be frozen still shows the menu that was chosen from.
  if (!m_pen.IsDrawing) {
    // Only the way into drawing waits, since ending a drawing copies nothing from the screen.
    // Messages run during the wait, so the state tested above may be out of date afterwards and is
    // tested again.
    m_platform.LetMenuGo();
    // A tray click served meanwhile may have started drawing already.
    if (m_pen.IsDrawing || Closing()) return;
  }
  TrayIconClick();
}

// The index is the width itself, 1 to 7, not the item's position in the submenu, which runs from 0
// to 6.
void Scrivelle::mnuWIdth_Click(int index) {
  m_pen.SetWidth(index);
  m_platform.SetPenWidth(index);
}

void Scrivelle::mnuColor_Click(int index) { m_pen.SetColor(index); }

// Here anything but 2 means Rectangle, while a stored setting other than 1 means Circle. The two
// agree because SaveSettings writes only "1" or "2".
void Scrivelle::mnuRightMouse_Click(int index) {
  m_pen.SetSecondaryTool(index == 2 ? SecondaryTool::Circle : SecondaryTool::Rectangle);
}

void Scrivelle::mnuHelp_Click() {
  m_platform.SetMousePointer(MousePointer::Hourglass);
  Help().HelpContext(kHelpTopicScrivelle);
  m_platform.SetMousePointer(MousePointer::Default);
}

// Colour and width are unpacked from ToolSettings, but the tool is read from the menu's check
// marks, so the menu must still exist when this runs. The arrow-head choice is not stored.
void Scrivelle::SaveSettings() {
  Settings().WriteSetting(kScrivelleSection, "Color", ToDecimalText(m_pen.ColorIndex()));
  Settings().WriteSetting(kScrivelleSection, "Line_Width", ToDecimalText(m_pen.Width()));
  Settings().WriteSetting(kScrivelleSection, "Secondary_Tool", m_pen.Tool() == SecondaryTool::Rectangle ? "1" : "2");
}

}  // namespace orv
