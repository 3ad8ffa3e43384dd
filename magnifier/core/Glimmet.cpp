// Glimmet's start-up, main action, tracking, zoom, shape, size limits and close, as ordered platform requests.
#include "magnifier/core/Glimmet.h"

#include "frame/core/NumberText.h"
#include "magnifier/core/GlimmetSettings.h"
#include "magnifier/core/GlimmetTexts.h"
#include "magnifier/core/ViewPlan.h"

namespace orv {
namespace {

int32_t WholeTwipsPerPixel(double tpp) {
  const double whole = RoundHalfEven(tpp);
  return whole < 1 ? 1 : static_cast<int32_t>(whole);
}

}  // namespace

Glimmet::Glimmet(GlimmetPlatform& platform, SettingsStore& settings, HelpPlatform& help)
    : m_platform(platform), m_settings(settings), m_help(help), m_tray(platform) {}

bool Glimmet::Form_Load() {
  if (!ExplorerCheck(m_platform, kGlimmetExplorerText)) return false;
  if (!SingleCopyCheck(m_platform, NoMsgRule::LowerCased, kGlimmetRunningTitle, kGlimmetRunningText)) return false;
  m_platform.KeepHidden();

  const SizePx screen = m_platform.ScreenSizeTwips();
  const TwipsPerPixel tpp = m_platform.ScreenTwipsPerPixel();
  m_state.screenWPx = screen.width / WholeTwipsPerPixel(tpp.x);
  m_state.screenHPx = screen.height / WholeTwipsPerPixel(tpp.y);

  const uint32_t window = m_platform.WatchWindowHandle();
  m_tray.Add(window, m_platform.IconHandle(GlimmetIcon::Sleeping), kTipSleeping);
  m_platform.SetWatchedWindow(window);
  m_platform.WatchMessage(kTrayCallbackMessage);
  m_platform.WatchMessage(kWmGetMinMaxInfo);
  m_platform.WatchMessage(kWmSysColorChange);

  m_state.firstResize = true;
  m_loaded = true;
  const TwipsBox loaded = m_platform.WatchWindowTwips();
  const GlimmetSettings settings =
      ReadGlimmetSettings(m_settings, screen.width, screen.height, loaded.width, loaded.height);
  m_state.trackOnlyWhenMoving = settings.trackOnlyWhenMoving;
  m_state.useLocationScreen = settings.useLocationScreen;
  m_state.zoom = settings.zoom;

  // One move of the hidden window; when it leaves the size as it was, no WM_SIZE
  // comes, and the first resize handling runs here instead.
  m_platform.MoveWatchWindow(settings.window);
  if (m_state.firstResize) Form_Resize();

  m_settings.WriteSetting(kGlimmetSection, "hWnd", ToDecimalText(window));
  m_help.InitHelp(window, m_platform.ProgramFolder());
  return true;
}

void Glimmet::Form_Unload() {
  if (!m_loaded || m_unloaded) return;
  m_unloaded = true;
  m_tray.Remove();
  WriteGlimmetSettings(m_settings, m_state.zoom, m_platform.WatchWindowTwips());
  m_settings.WriteSetting(kGlimmetSection, "hWnd", "0");
  m_help.HelpQuit();
}

void Glimmet::SizeChanged() {
  if (!m_loaded || m_unloaded) return;
  if (m_platform.ClientSize() == m_lastClient) return;
  Form_Resize();
}

void Glimmet::Form_Resize() {
  const SizePx client = m_platform.ClientSize();
  m_lastClient = client;
  const RectPx picture = PictureLayout(client);
  m_platform.PlacePicture(picture);
  m_state.picture = SizePx{picture.width, picture.height};
  BuildRoundShape();
  if (m_state.firstResize) {
    m_state.firstResize = false;  // the start-up move must not show the window
  } else {
    m_platform.SetTopmost();
  }
  ComputeSourceSize(m_state);
  CenterOnCursor(m_state);
}

void Glimmet::BuildRoundShape() {
  const SizePx frame = m_platform.SizingFrame();
  const RoundShape shape = ComputeRoundShape(PictureLayout(m_platform.ClientSize()), m_platform.ClientSize(), frame);
  m_platform.SetPictureRegion(shape.picture);
  m_platform.SetWindowRegion(shape.window);
}

void Glimmet::ShowGlimmetWindow() {
  m_platform.SetRingColor();
  BuildRoundShape();
  m_platform.ReadCursorPos(m_state.lastPos);
  m_platform.ReadCursorPos(m_state.curPos);
  CenterOnCursor(m_state);
  m_platform.ShowWatchWindow();
  if (!m_displayed) {
    m_displayed = true;
    Form_Resize();  // the first display raises a resize, which makes the window topmost
  }
  PaintView();
}

void Glimmet::PaintView() { m_platform.PaintView(PlanView(m_state)); }

void Glimmet::Msghook1_Message(uint32_t msg, uint32_t /*wParam*/, uintptr_t lParam, int32_t& result) {
  if (msg == kTrayCallbackMessage) {
    switch (DispatchTrayCallback(static_cast<uint32_t>(lParam))) {
      case TrayAction::MainAction:
        MainAction();
        break;
      case TrayAction::PopupMenu:
        m_platform.SetForeground();
        m_platform.OpenPopupMenu();
        break;
      case TrayAction::None:
        break;
    }
  } else if (msg == kWmGetMinMaxInfo) {
    MinMaxInfo local;
    m_platform.ReadMinMaxInfo(lParam, local);
    ApplyWatchSizeLimits(local);
    m_platform.WriteMinMaxInfo(lParam, local);
    result = 0;
  } else if (msg == kWmSysColorChange) {
    m_platform.SetRingColor();
  }
}

void Glimmet::TrayIconClick() {
  int32_t result = 0;
  Msghook1_Message(kTrayCallbackMessage, 0, kWmLButtonUp, result);
}

void Glimmet::MainAction() {
  if (m_watchCaption == kCaptionWatch) {
    ShowGlimmetWindow();
    m_state.forcedTicks = kForcedTicksOnShow;
    m_tray.Change(m_platform.IconHandle(GlimmetIcon::Watching), kTipWatching);
    m_platform.SetTimerEnabled(true);
    SetWatchCaption(kCaptionSleep);
  } else {
    m_platform.HideWatchWindow();
    m_tray.Change(m_platform.IconHandle(GlimmetIcon::Sleeping), kTipSleeping);
    SetWatchCaption(kCaptionWatch);
    m_platform.SetTimerEnabled(false);
  }
}

void Glimmet::SetWatchCaption(const char* caption) {
  m_watchCaption = caption;
  m_platform.SetWatchCaption(caption);
}

void Glimmet::Timer1_Timer() {
  PointPx pos;
  const bool read = m_platform.ReadCursorPos(pos);
  if (TrackingStep(m_state, read ? std::optional<PointPx>(pos) : std::nullopt)) PaintView();
}

void Glimmet::picScreen_MouseDown(int button) {
  ZoomClick(m_state, button);
  PaintView();
}

void Glimmet::picScreen_KeyDown(int keyCode) {
  if (keyCode == kKeyEscape) TrayIconClick();
}

void Glimmet::Form_MouseDown() {
  if (m_state.useLocationScreen) {
    m_platform.ShowLocationScreen();
  } else {
    m_platform.DragWatchWindow();
  }
}

void Glimmet::mnuHelp_Click() { m_help.HelpContext(kHelpTopicGlimmet); }
void Glimmet::mnuAbout_Click() { m_platform.ShowAbout(); }

void Glimmet::mnuExit_Click() {
  m_platform.UnloadWatchWindow();  // runs Form_Unload
  m_platform.UnloadMenuHost();
  m_platform.EndProgram();
}

}  // namespace orv
