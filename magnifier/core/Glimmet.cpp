// Glimmet's start-up, main action, tracking, zoom, shape, size limits and close, as ordered platform requests.
#include "magnifier/core/Glimmet.h"

#include "frame/core/NumberText.h"
#include "magnifier/core/GlimmetSettings.h"
#include "magnifier/core/GlimmetTexts.h"
#include "magnifier/core/ViewPlan.h"

namespace orv {
namespace {

// Turns tray, window and timer events into platform requests, with m_state carrying the cursor,
// zoom and size data between them. Start-up reads the screen size before the tray icon appears,
// then applies the settings and runs the first resize. MainAction switches between watching and
// sleeping, and the menu caption records which of the two is on. While watching, a timer tick runs
// TrackingStep and paints only when that returns true. Resizing, showing and display changes
// recentre the view before the next paint.
TrayToolSpec GlimmetSpec() {
  TrayToolSpec spec;
  spec.section = kGlimmetSection;
  spec.checks = StartChecks::ExplorerThenCopy;
  spec.noMsgRule = NoMsgRule::LowerCased;
  spec.explorerText = kGlimmetExplorerText;
  spec.runningTitle = kGlimmetRunningTitle;
  spec.runningText = kGlimmetRunningText;
  // These are the two messages that OtherMessage answers; keep the list and its branches in step.
  spec.furtherMessages = {kWmGetMinMaxInfo, kWmSysColorChange};
  spec.helpTopic = kHelpTopicGlimmet;
  spec.popupName = "mnuPopUp";
  spec.defaultItem = "mnuWatch";
  return spec;
}

}  // namespace

Glimmet::Glimmet(GlimmetPlatform& platform, SettingsStore& settings, HelpPlatform& help)
    : TrayTool(GlimmetSpec(), platform, settings, help), m_platform(platform) {
  MenuItem popup = MakeItem("mnuPopUp", "PopUp");
  // The name must match the one the caption methods look up and the default item in GlimmetSpec.
  popup.items.push_back(MakeItem("mnuWatch", kCaptionWatch, [this] { mnuWatch_Click(); }));
  AppendCommonItems(popup, "mnuSep1", "mnuSep3");
  Menu().Add(std::move(popup));
}

// The caption doubles as the on/off state: kCaptionWatch means the window is hidden, kCaptionSleep
// that it is watching. Changing it anywhere but in MainAction would put it out of step with the
// timer and the tray picture.
const std::string& Glimmet::WatchCaption() const { return Menu().Find("mnuWatch")->caption; }

void Glimmet::SetWatchCaption(const char* caption) { Menu().Find("mnuWatch")->caption = caption; }

void Glimmet::ReadScreenSize() {
  // The screen's own pixel size: whole twips per pixel would miss a band at 168, 192 or 216 dpi.
  const SizePx screen = m_platform.ScreenSizePixels();
  m_state.screenWPx = screen.width;
  m_state.screenHPx = screen.height;
}

bool Glimmet::BeforeTrayIcon() {
  ReadScreenSize();
  return true;
}

TrayPicture Glimmet::FirstPicture() { return {m_platform.IconHandle(GlimmetIcon::Sleeping), kTipSleeping}; }

void Glimmet::AfterTrayIcon() {
  // Set before the window moves, so that the first Form_Resize skips SetTopmost.
  m_state.firstResize = true;
  const SizePx screen = m_platform.ScreenSizeTwips();
  const TwipsBox loaded = m_platform.WatchWindowTwips();
  GlimmetSettings settings = ReadGlimmetSettings(Settings(), screen.width, screen.height, loaded.width, loaded.height);
  m_state.trackOnlyWhenMoving = settings.trackOnlyWhenMoving;
  m_state.useLocationScreen = settings.useLocationScreen;
  m_state.zoom = settings.zoom;
  // A window kept on a monitor since unplugged could never be reached again: back to the centre.
  if (!OnAnyMonitor(settings.window, m_platform.MonitorRects(), m_platform.ScreenTwipsPerPixel())) {
    const TwipsPoint centre = DefaultWatchPosition(screen.width, screen.height, loaded.width, loaded.height);
    settings.window.left = centre.x;
    settings.window.top = centre.y;
  }

  // One move of the hidden window; when it leaves the size as it was, no WM_SIZE
  // comes, and the first resize handling runs here instead.
  m_platform.MoveWatchWindow(settings.window);
  if (m_state.firstResize) Form_Resize();
  WriteHwnd();
}

// With the timer off, no further tick can start a paint during the close.
void Glimmet::BeforeIconRemoval() { m_platform.SetTimerEnabled(false); }

void Glimmet::SaveSettings() { WriteGlimmetSettings(Settings(), m_state.zoom, m_platform.WatchWindowTwips()); }

void Glimmet::SizeChanged() {
  if (!Running()) return;
  // Skips a WM_SIZE for a size that Form_Resize has already handled. m_lastClient starts at -1,
  // -1, which no real client area equals.
  if (m_platform.ClientSize() == m_lastClient) return;
  Form_Resize();
}

void Glimmet::DisplayChanged() {
  if (!Running()) return;
  ReadScreenSize();
  // Must come before the paint, which then rebuilds what it keeps of the screen. A sleeping window
  // is recentred but not painted.
  m_platform.ScreenChanged();
  CenterOnCursor(m_state);
  if (WatchCaption() == kCaptionSleep) PaintView();
}

void Glimmet::Form_Resize() {
  const SizePx client = m_platform.ClientSize();
  // Recorded first, so that a WM_SIZE repeating this size is dropped in SizeChanged.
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
  // Works from m_state, so the picture size has to be stored above; centring follows because it
  // needs the new source size.
  ComputeSourceSize(m_state);
  CenterOnCursor(m_state);
}

void Glimmet::BuildRoundShape() {
  // The sizes are read afresh, not taken from m_state, so ShowGlimmetWindow can call this without
  // a resize.
  const SizePx frame = m_platform.SizingFrame();
  const RoundShape shape = ComputeRoundShape(PictureLayout(m_platform.ClientSize()), m_platform.ClientSize(), frame);
  m_platform.SetPictureRegion(shape.picture);
  m_platform.SetWindowRegion(shape.window);
}

void Glimmet::ShowGlimmetWindow() {
  m_platform.SetRingColor();
  BuildRoundShape();
  // Both positions are read anew, replacing those left from before the window was hidden.
  m_platform.ReadCursorPos(m_state.lastPos);
  m_platform.ReadCursorPos(m_state.curPos);
  CenterOnCursor(m_state);
  m_platform.ShowWatchWindow();
  if (!m_displayed) {
    m_displayed = true;
    // AfterTrayIcon has already cleared firstResize, so this pass reaches SetTopmost. Later
    // displays skip it.
    Form_Resize();  // the first display raises a resize, which makes the window topmost
  }
  PaintView();
}

void Glimmet::PaintView() { m_platform.PaintView(PlanView(m_state)); }

void Glimmet::OtherMessage(uint32_t msg, uint32_t /*wParam*/, uintptr_t /*lParam*/, int32_t& /*result*/) {
  if (msg == kWmSysColorChange) m_platform.SetRingColor();
}

std::optional<SizeLimits> Glimmet::TrayWindowSizeLimits() { return kWatchSizeLimits; }

void Glimmet::MainAction() {
  if (WatchCaption() == kCaptionWatch) {
    ShowGlimmetWindow();
    // Set before the timer starts, so that the first tick already finds the count.
    m_state.forcedTicks = kForcedTicksOnShow;
    ChangeTray({m_platform.IconHandle(GlimmetIcon::Watching), kTipWatching});
    m_platform.SetTimerEnabled(true);
    SetWatchCaption(kCaptionSleep);
  } else {
    m_platform.HideWatchWindow();
    ChangeTray({m_platform.IconHandle(GlimmetIcon::Sleeping), kTipSleeping});
    SetWatchCaption(kCaptionWatch);
    m_platform.SetTimerEnabled(false);
  }
}

void Glimmet::Timer1_Timer() {
  PointPx pos;
  const bool read = m_platform.ReadCursorPos(pos);
  // A failed read is passed as nullopt, because pos would still hold 0, 0, which is also a real
  // cursor position.
  if (TrackingStep(m_state, read ? std::optional<PointPx>(pos) : std::nullopt)) PaintView();
}

void Glimmet::picScreen_MouseDown(int button) {
  // The paint follows at once and does not wait for a tick to report a change.
  ZoomClick(m_state, button);
  PaintView();
}

void Glimmet::picScreen_KeyDown(int keyCode) {
  // Takes the same path as the tray icon and the menu item, so caption, picture and timer change
  // together.
  if (keyCode == kKeyEscape) TrayIconClick();
}

void Glimmet::Form_MouseDown() {
  if (m_state.useLocationScreen) {
    m_platform.ShowLocationScreen();
  } else {
    m_platform.DragWatchWindow();
  }
}

}  // namespace orv
