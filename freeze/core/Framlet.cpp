// Framlet's start-up, tray states, freeze and pick, zoom-window redraw and handlers, as ordered
// platform requests.
#include "freeze/core/Framlet.h"

#include "freeze/core/FramletSettings.h"
#include "freeze/core/FramletTexts.h"

namespace orv {
namespace {

// Freezes the screen as a picture, lets the user pick a point in it and shows that point magnified
// in a window that can be panned, zoomed and resized. The tray item's caption holds the state:
// take, then cancel while frozen, then remove once a point is picked. Handlers store a centre and
// a redraw reason, and DrawZoomView works from both. The kBusy flag turns away nested redraws, and
// is also set from LoadSettings until the first pick.
TrayToolSpec FramletSpec() {
  TrayToolSpec spec;
  spec.section = kFramletSection;
  spec.checks = StartChecks::CopyThenExplorer;
  spec.noMsgRule = NoMsgRule::LowerCased;
  spec.explorerText = kFramletExplorerText;
  spec.runningTitle = kFramletRunningTitle;
  spec.runningText = kFramletRunningText;
  spec.furtherMessages = {kWmGetMinMaxInfo};
  spec.helpOwner = HelpOwner::MenuWindow;
  spec.helpTopic = kHelpTopicFramlet;
  spec.popupName = "mnuPopup";
  spec.defaultItem = "mnuFramlet";
  return spec;
}

}  // namespace

Framlet::Framlet(FramletPlatform& platform, SettingsStore& settings, HelpPlatform& help)
    : TrayTool(FramletSpec(), platform, settings, help), m_platform(platform) {
  // The item names must match those in FramletSpec and in the Find calls below, which use the
  // found item directly.
  MenuItem popup = MakeItem("mnuPopup", "Popup");
  popup.items.push_back(MakeItem("mnuFramlet", kCaptionTake, [this] { mnuFramlet_Click(); }));
  AppendCommonItems(popup, "mnuSep1", "mnuSep3");
  Menu().Add(std::move(popup));
}

const std::string& Framlet::FramletCaption() const { return Menu().Find("mnuFramlet")->caption; }
void Framlet::SetCaption(const char* caption) { Menu().Find("mnuFramlet")->caption = caption; }

int32_t Framlet::Tpx() { return WholeTwipsPerPixel(m_platform.ScreenTwipsPerPixel().x); }
int32_t Framlet::Tpy() { return WholeTwipsPerPixel(m_platform.ScreenTwipsPerPixel().y); }

// Start-up and close.

bool Framlet::BeforeTrayIcon() {
  // The hourglass stays until AfterTrayIcon sets the default pointer again.
  m_platform.SetMousePointer(MousePointer::Hourglass);
  return true;
}

TrayPicture Framlet::FirstPicture() { return {m_platform.IconHandle(FramletIcon::Idle), kTipIdle}; }

void Framlet::AfterTrayIcon() {
  m_screenTwips = m_platform.ScreenSizeTwips();
  LoadSettings();
  m_platform.SetMousePointer(MousePointer::Default);
}

void Framlet::LoadSettings() {
  // Clears the whole word, so it has to come before the settings that are stored in it.
  m_flags.SetWord(0);
  WriteHwnd();
  m_flags.Set(kZoom, ReadZoom(Settings()));
  m_viewSize = ReadViewSize(Settings());
  // Busy stays set until the first pick: nothing is drawn before there is a frozen image.
  m_flags.Set(kBusy, 1);
  // Moving the window can raise Form_Resize, which stops at kBusy; the flag must therefore be set
  // first.
  m_platform.MoveZoomWindow({0, 0, m_viewSize, m_viewSize});
  ReadBadgeSettings(Settings(), m_flags);
}

void Framlet::SaveSettings() { WriteFramletSettings(Settings(), m_flags); }

std::optional<SizeLimits> Framlet::TrayWindowSizeLimits() { return ZoomSizeLimits(Tpx()); }

// The tray states, kept in mnuFramlet's caption.

void Framlet::MainAction() {
  // The caption is the state itself, so a text that matches none of the three constants makes the
  // action do nothing.
  const std::string caption = FramletCaption();
  if (caption == kCaptionTake) {
    ChangeTray({m_platform.IconHandle(FramletIcon::Armed), kTipArmed});
    CaptureScreen();
    SetCaption(kCaptionCancel);
  } else if (caption == kCaptionCancel) {
    ChangeTray({m_platform.IconHandle(FramletIcon::Idle), kTipIdle});
    m_platform.HideFrozenWindow();
    SetCaption(kCaptionTake);
  } else if (caption == kCaptionRemove) {
    m_platform.HideZoomWindow();
    ChangeTray({m_platform.IconHandle(FramletIcon::Idle), kTipIdle});
    SetCaption(kCaptionTake);
  }
}

// The freeze and the pick.

void Framlet::CaptureScreen() {
  // Taken while the frozen window and the zoom window are hidden: the picture holds neither.
  m_platform.PlaceFrozenWindow();
  m_platform.CopyScreenToFrozenWindow();
  m_platform.ShowFrozenWindow();
}

void Framlet::frmScreen_KeyDown(int keyCode) {
  if (keyCode == kKeyEscape) TrayIconClick();
}

void Framlet::frmScreen_MouseUp(int32_t xTwips, int32_t yTwips) {
  if (!Running()) return;
  m_platform.StopTipTimer();
  m_platform.SetFrozenCursor(true);
  m_centerX = xTwips;
  m_centerY = yTwips;
  m_flags.SetReason(RedrawReason::ShowAtPoint);
  // The resizes this raises change nothing but keep ShowAtPoint.
  m_flags.Set(kBusy, 1);
  // Width and height are set in two moves, with the box read again in between, so the second keeps
  // the width the window really got. With a view size of 3000, a 2400 by 2000 window becomes 3000
  // by 2000, then 3000 by 3000.
  const TwipsBox before = m_platform.ZoomWindowTwips();
  m_platform.MoveZoomWindow({before.left, before.top, m_viewSize, before.height});
  const TwipsBox wide = m_platform.ZoomWindowTwips();
  m_platform.MoveZoomWindow({wide.left, wide.top, wide.width, m_viewSize});
  // Must be cleared before DrawZoomView, which otherwise returns without drawing.
  m_flags.Set(kBusy, 0);
  PlayShutter();
  DrawZoomView(m_centerX, m_centerY, m_viewSize, m_viewSize);
  ChangeTray({m_platform.IconHandle(FramletIcon::Holding), kTipHolding});
  m_platform.HideFrozenWindow();
  SetCaption(kCaptionRemove);
  m_platform.SetFrozenCursor(false);
}

void Framlet::PlayShutter() {
  std::string name;
  const std::string folder = m_platform.WindowsFolder();
  if (!folder.empty()) {
    const std::string path = folder + kShutterFile;
    if (m_platform.OrdinaryFileExists(path)) name = path;
  }
  // An empty name plays nothing at all with SND_NODEFAULT: a missing file is a silent pick.
  m_platform.SndPlaySound(name, kSndAsync | kSndNoDefault);
}

// The zoom window.

void Framlet::DrawZoomView(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (m_flags.Is(kBusy)) return;
  const int32_t frame = m_platform.SizingFrameWidth();
  m_flags.Set(kBusy, 1);
  const TwipsBox window = m_platform.ZoomWindowTwips();
  const int32_t fw = window.width, fh = window.height;
  const SizePx screen = m_screenTwips;
  const RedrawReason reason = m_flags.Reason();

  int32_t srcX = x - fw / 2, srcY = y - fh / 2;
  TwipsPoint corner{};
  if (reason != RedrawReason::RedrawOnly) {
    // Every caller passes the stored point, so the source corner and the window's corner agree.
    const ClampedView v = ClampView(x, y, fw, fh, screen.width, screen.height);
    srcX = v.x;
    srcY = v.y;
    m_centerX = v.centerX;
    m_centerY = v.centerY;
    corner = {v.windowX, v.windowY};
  }

  switch (reason) {
    case RedrawReason::ShowAtPoint:
    case RedrawReason::Resized:
      m_platform.MoveZoomWindow({corner.x, corner.y, w, h});
      m_platform.ShowZoomWindow();
      m_platform.SetTopmost();
      break;
    case RedrawReason::Panned:
      m_platform.MoveZoomWindowTo(corner);
      break;
    default:
      break;
  }

  const bool showTips = m_flags.Is(kShowTips);
  m_platform.SetBadgeVisible(showTips);

  const SizePx client = m_platform.ZoomClientSize();
  // 1 to 6: the settings reader and the zoom keys keep it there.
  const int32_t zoom = m_flags.Get(kZoom);
  const PointPx src = ZoomSourceOrigin(zoom, srcX, srcY, fw, fh, Tpx(), Tpy(), frame);
  const RectPx dest{0, 0, client.width, client.height};
  const bool tip = (reason == RedrawReason::Zoomed || reason == RedrawReason::ShowAtPoint) && showTips;
  // The view and the badge in one pass over the window's DC: the badge box is not repainted on its own.
  m_platform.DrawZoomWindow([&](ZoomViewCanvas& canvas) {
    if (zoom == 1) {
      canvas.CopyView(dest, src);
    } else {
      StretchRetry(dest, {src.x, src.y, client.width / zoom, client.height / zoom},
                   [&canvas](const RectPx& d, const RectPx& s) { return canvas.StretchView(d, s); });
    }
    // With the badge the timer is started again after it, which replaces a running one: no stop first.
    if (tip) {
      DrawZoomTip(canvas, m_flags.Get(kZoom), m_flags.Get(kTipColor) == 1);
    } else {
      m_platform.StopTipTimer();
    }
  });
  if (tip) m_platform.StartTipTimer(15u * static_cast<uint32_t>(m_flags.Word() & kTipSeconds.mask));
  m_flags.Set(kBusy, 0);
}

void Framlet::DrawZoomTip(ZoomViewCanvas& canvas, int32_t zoom, bool alternate) {
  canvas.DrawBadge({alternate ? kBadgeWidth : 0, kBadgeHeight * (zoom - 1)});
}

void Framlet::Redraw() {
  const TwipsBox window = m_platform.ZoomWindowTwips();
  DrawZoomView(m_centerX, m_centerY, window.width, window.height);
}

void Framlet::Form_KeyDown(int keyCode, int shift) {
  if (!Running()) return;
  const KeyAction action = ZoomKey(keyCode);
  switch (action.kind) {
    case KeyKind::Pan: {
      const int32_t step = PanStep(shift, Tpx());  // the vertical step too
      // The new centre may lie too near a screen edge; DrawZoomView stores the corrected one.
      m_centerX += action.dx * step;
      m_centerY += action.dy * step;
      m_flags.SetReason(RedrawReason::Panned);
      Redraw();
      break;
    }
    case KeyKind::ZoomIn:
    case KeyKind::ZoomOut: {
      int32_t zoom = m_flags.Get(kZoom) + (action.kind == KeyKind::ZoomIn ? 1 : -1);
      // At the end of the range nothing is redrawn: zoom 6 plus 1 gives 7, which is set back to 6,
      // and the view and its tip stay as they are.
      const bool setBack = zoom > 6 || zoom < 1;
      if (zoom > 6) zoom = 6;
      if (zoom < 1) zoom = 1;
      m_flags.Set(kZoom, zoom);
      m_flags.SetReason(RedrawReason::Zoomed);
      if (!setBack) Redraw();
      break;
    }
    case KeyKind::Escape:
      TrayIconClick();
      break;
    case KeyKind::None:
      break;
  }
}

void Framlet::Form_MouseUp(int button) { Form_KeyDown(button == kLeftButton ? kKeyAdd : kKeySubtract, 0); }

void Framlet::Form_Paint() {
  if (!Running()) return;
  // A paint is a full ShowAtPoint redraw: it places and raises the window again and, with tips on,
  // restarts the tip.
  m_flags.SetReason(RedrawReason::ShowAtPoint);
  Redraw();
}

void Framlet::Form_Resize() {
  if (!Running()) return;
  // A pending ShowAtPoint outranks Resized. This comes before the kBusy test, so a resize during a
  // redraw is still recorded.
  if (m_flags.Reason() != RedrawReason::ShowAtPoint) m_flags.SetReason(RedrawReason::Resized);
  if (m_flags.Is(kBusy)) return;
  if (!m_flags.Is(kCenterOnResize)) {
    // The magnified point follows the window.
    const TwipsBox window = m_platform.ZoomWindowTwips();
    // A window at left 3000 and 2400 wide puts the centre at 4200. With kCenterOnResize set, the
    // old centre stays.
    m_centerX = window.left + window.width / 2;
    m_centerY = window.top + window.height / 2;
  }
  Redraw();
}

void Framlet::DisplayChanged() {
  // DrawZoomView clamps against this stored size, so a stale one would hold the view to the former
  // screen's edges.
  if (Running()) m_screenTwips = m_platform.ScreenSizeTwips();
}

void Framlet::Timer1_Timer() {
  if (!Running()) return;
  // Draws the view again without a tip and without moving the window, which wipes the badge away.
  m_flags.SetReason(RedrawReason::RedrawOnly);
  Redraw();
  // DrawZoomView stops the timer too, but Redraw returns early while kBusy is set; this covers
  // that case.
  m_platform.StopTipTimer();
}

}  // namespace orv
