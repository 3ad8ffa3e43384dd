/*
 * Drives the Framlet core through a fake platform that writes its calls as text lines, in one log
 * with the settings' reads and writes. A test usually loads the core, picks a point, empties the
 * log, sends one event and compares the lines that follow, so the order of effects is checked as
 * well as the effects. Positions are in twips, 15 to a pixel, on a screen of 19200 x 12000 twips,
 * while drawing rectangles are in pixels. A pick needs a take before it, and views are drawn only
 * after a pick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "FakeFramletPlatform.h"
#include "freeze/core/Framlet.h"
#include "freeze/core/FramletTexts.h"

namespace orv {
namespace {

using testing::FakeFramletPlatform;
using testing::Log;
using testing::RecordingSettings;

constexpr uint32_t kMenuWindow = 77;

// Members are built in the order declared: settings needs the platform's log and framlet needs
// both, so the order must stay. The callbacks hold this Rig's address, so a Rig must stay where it
// was built.
struct Rig {
  FakeFramletPlatform platform;
  RecordingSettings settings{platform.log};
  Framlet framlet{platform, settings, platform};

  Rig() {
    // Close unloads the windows in load order: the zoom window, the menu window, the frozen window.
    platform.onUnloadAll = [this] {
      // The zoom window's unload writes the settings and the menu window's quits help, so swapping
      // these calls would change the order that the close test expects.
      framlet.Form_Unload();
      framlet.frmMain_Unload();
    };
    // Carries the platform's resize event back into the core, as the window system would.
    platform.onResize = [this] { framlet.Form_Resize(); };
    // The shutter sound is named only when this file is found. The test without it clears the set.
    platform.ordinaryFiles.insert("C:\\WINDOWS\\Camera.wav");
  }
  // Main: frmFramlet, then frmMain; the log cleared, so a test sees only its own steps.
  void Load() {
    // A failed ASSERT leaves only this function, not the test that called it, so later failures in
    // the same test may follow from this one.
    ASSERT_TRUE(framlet.Form_Load());
    framlet.frmMain_Load(kMenuWindow);
    platform.log.clear();
  }
  // Idle -> Armed -> Holding with a pick at (x, y) twips.
  void Pick(int32_t x, int32_t y) {
    // The click must come first, because it puts up the frozen window that receives the mouse-up.
    // The usual point, (9600, 6000), is the middle of the screen.
    framlet.TrayIconClick();
    framlet.frmScreen_MouseUp(x, y);
  }
  // Returns the log and empties it in one step, so the next call shows only what happened since.
  Log Take() { return std::exchange(platform.log, {}); }
};

// Matches a whole line, not a part of one, so the numbers in the text must agree too.
bool Has(const Log& log, const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); }

// The hook messages 1537 and 36 are the 0x601 and 0x24 that later tests pass to Msghook1_Message.
// The zoom is read first, then the size, and the window is sized before the badge settings are
// read.
TEST(FramletStart, CopyCheckThenExplorerThenIconHookAndSettingsUnderTheHourglass) {
  Rig rig;
  ASSERT_TRUE(rig.framlet.Form_Load());
  EXPECT_EQ(rig.Take(), (Log{
                            "copy?",
                            "appbar 36",
                            "pointer hourglass",
                            "notify 0 flags 7 icon 100 Click to Take Framlet",
                            "hook window 4242",
                            "hook message 1537",
                            "hook message 36",
                            "hook message 49374",
                            "write Framlet/hWnd = 4242",
                            "read Framlet/Zoom_Factor default 3",
                            "read Framlet/Framlet_Size default 1",
                            "move (0,0,1440,1440)",
                            "read Framlet/Show_Zoom_Tips default 1",
                            "read Framlet/Zoom_Tip_Seconds default 3",
                            "read Framlet/Zoom_Tip_Color default 0",
                            "read Framlet/Center_On_Resize default 1",
                            "pointer default",
                        }));
  EXPECT_EQ(rig.framlet.FramletCaption(), "Take Framlet");
  const ViewFlags& f = rig.framlet.Flags();
  EXPECT_EQ(f.Get(kZoom), 3);
  EXPECT_EQ(f.Get(kTipSeconds), 3);
  EXPECT_EQ(f.Get(kShowTips), 1);
  EXPECT_EQ(f.Get(kTipColor), 0);
  EXPECT_EQ(f.Get(kCenterOnResize), 1);
  EXPECT_EQ(f.Get(kBusy), 1) << "nothing is drawn before the first pick";
  // The menu window owns help.
  rig.framlet.frmMain_Load(kMenuWindow);
  // The 77 in the expected line is the window handed to frmMain_Load, which shows that help is
  // tied to the menu window and not to the zoom window.
  rig.framlet.mnuHelp_Click();
  EXPECT_EQ(rig.Take(), (Log{"winhelp 77 C:\\Orvanta\\ORVKIT.HLP 1 40"}));
}

TEST(FramletStart, ASecondCopyEndsBeforeTheExplorerCheckQuietlyWithTheSwitchInAnyCase) {
  struct Case {
    const char* args;
    bool message;
  } cases[] = {{"", true}, {"/NoMsg", false}, {"/nomsg", false}, {"/NOMSG", false}, {"/NoMsg ", true}};
  // The switch is compared as a whole with case ignored: "/NOMSG" silences the message, but
  // "/NoMsg " with a trailing space does not. In both cases the load fails and the program ends.
  for (const Case& c : cases) {
    Rig rig;
    rig.platform.copyState = CopyState::OtherCopy;
    rig.platform.taskbarAnswer = 0;  // no taskbar either: the copy message still comes first
    rig.platform.args = c.args;
    EXPECT_FALSE(rig.framlet.Form_Load());
    Log expected{"copy?"};
    if (c.message) expected.push_back("message 64 Framlet already running|" + std::string(kFramletRunningText));
    expected.push_back("end");
    EXPECT_EQ(rig.Take(), expected) << c.args;
  }
}

// The exact log is the point here: no notify, hook or settings line may appear, because the check
// comes before all of them.
TEST(FramletStart, NoTaskbarShowsTheExplorerMessageAndLeavesNoTrace) {
  Rig rig;
  rig.platform.taskbarAnswer = 0;
  EXPECT_FALSE(rig.framlet.Form_Load());
  EXPECT_EQ(rig.Take(),
            (Log{"copy?", "appbar 36", "message 16 Explorer not present|" + std::string(kFramletExplorerText), "end"}));
}

// Two limits apply in turn. The stored 10 inches is first held at 7200 twips, which ViewSize
// keeps, and the window itself is then held to the platform's 4320. The zoom "9" keeps its low
// three bits and becomes 1, and "junk" falls back to the default 1.
TEST(FramletStart, StoredSettingsFillTheViewStateAndSizeTheHiddenWindow) {
  Rig rig;
  rig.settings.WriteSetting("Framlet", "Zoom_Factor", "9");
  rig.settings.WriteSetting("Framlet", "Framlet_Size", "10");
  rig.settings.WriteSetting("Framlet", "Zoom_Tip_Color", "1");
  rig.settings.WriteSetting("Framlet", "Show_Zoom_Tips", "junk");
  rig.platform.maxSide = 4320;  // the system's three inches
  rig.Load();
  EXPECT_EQ(rig.framlet.Flags().Get(kZoom), 1);
  EXPECT_EQ(rig.framlet.ViewSize(), 7200);
  EXPECT_EQ(rig.platform.zoomBox, (TwipsBox{0, 0, 4320, 4320}));
  EXPECT_EQ(rig.framlet.Flags().Get(kTipColor), 1);
  EXPECT_EQ(rig.framlet.Flags().Get(kShowTips), 1);
}

// kBusy is set from the load until a pick finishes, so these events must draw nothing and move
// nothing.
TEST(FramletStart, NothingIsDrawnBeforeTheFirstPick) {
  Rig rig;
  rig.Load();
  rig.framlet.Form_Paint();
  rig.framlet.Form_KeyDown(39, 0);
  rig.framlet.Timer1_Timer();
  rig.framlet.Form_Resize();
  const Log log = rig.Take();
  // rfind with position 0 matches only at the start of a line, so this tests for a prefix. Other
  // lines, such as a timer stop, are allowed.
  EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("blt", 0) == 0 || l.rfind("stretch", 0) == 0 || l.rfind("move", 0) == 0;
  })) << ::testing::PrintToString(log);
}

// The icon, its tip and the menu caption must change together at each step of the cycle. The flags
// are 7 when the icon is added and 6 on each change after that.
TEST(FramletTray, TakeCancelTakePickRemoveWithIconsTipsAndCaptions) {
  Rig rig;
  rig.Load();
  rig.framlet.TrayIconClick();
  EXPECT_EQ(rig.Take(), (Log{"notify 1 flags 6 icon 101 Click to Cancel Framlet", "frozen place", "frozen copy screen",
                             "frozen show"}));
  EXPECT_EQ(rig.framlet.FramletCaption(), "Cancel Framlet");
  rig.framlet.TrayIconClick();
  EXPECT_EQ(rig.Take(), (Log{"notify 1 flags 6 icon 100 Click to Take Framlet", "frozen hide"}));
  EXPECT_EQ(rig.framlet.FramletCaption(), "Take Framlet");
  rig.Pick(9600, 6000);
  EXPECT_EQ(rig.framlet.FramletCaption(), "Remove Framlet");
  EXPECT_EQ(rig.framlet.TrayRecord().Tip(), "Click to Remove Framlet");
  rig.Take();
  // In the Holding state a click hides the zoom window before the icon goes back to idle. No
  // frozen window line appears, since the pick has already hidden that window.
  rig.framlet.TrayIconClick();
  EXPECT_EQ(rig.Take(), (Log{"hide zoom", "notify 1 flags 6 icon 100 Click to Take Framlet"}));
  EXPECT_EQ(rig.framlet.FramletCaption(), "Take Framlet");
}

TEST(FramletTray, MenuHoldsTheStateAsCaptionItsItemActsAsAClickAndEscEndsEitherWindow) {
  Rig rig;
  rig.Load();
  int32_t result = 5;
  // 0x601 is the hooked message and 0x205 in its last parameter is the right button's release. The
  // window comes to the foreground before the menu opens, because otherwise Windows would not
  // close the menu on a click outside it.
  rig.framlet.Msghook1_Message(0x601, 0, 0x205, result);
  EXPECT_EQ(rig.Take(), (Log{"foreground 4242", "popup mnuPopup default mnuFramlet"}));
  std::string captions;
  for (const MenuItem& item : rig.platform.lastPopup.items) captions += item.caption + ";";
  EXPECT_EQ(captions, "Take Framlet;-;Help;About;-;Close;");
  // The fake answers the next popup with this item, which must have the same effect as a click on
  // the icon.
  rig.platform.popupChoice = "mnuFramlet";
  rig.framlet.Msghook1_Message(0x601, 0, 0x205, result);
  EXPECT_EQ(rig.framlet.FramletCaption(), "Cancel Framlet");
  rig.platform.popupChoice.clear();
  rig.framlet.frmScreen_KeyDown(13);  // other keys do nothing
  EXPECT_EQ(rig.framlet.FramletCaption(), "Cancel Framlet");
  rig.framlet.frmScreen_KeyDown(27);
  EXPECT_EQ(rig.framlet.FramletCaption(), "Take Framlet");
  rig.Pick(9600, 6000);
  rig.Take();
  rig.framlet.Form_KeyDown(27, 0);
  EXPECT_EQ(rig.Take().front(), "hide zoom");
  EXPECT_EQ(rig.framlet.FramletCaption(), "Take Framlet");
  // The tray message leaves the caller's result as it was, unlike the size limits message, which
  // sets it to 0.
  EXPECT_EQ(result, 5);
}

// The log gives the full order of a pick. The view is drawn before the tray icon changes and
// before the frozen window goes away, and the camera cursor returns last.
TEST(FramletPick, SizesUnderBusyPlaysTheShutterDrawsAtThePointThenHoldingAndTheCameraBack) {
  Rig rig;
  rig.Load();
  // Neither side is 1440, so the pick must restore both. It sets the width first and then the
  // height, which gives the two moves at (300,300). The third move centres the window: 9600 - 720
  // = 8880 and 6000 - 720 = 5280.
  rig.platform.zoomBox = {300, 300, 2000, 1000};  // resized by the user in an earlier view
  rig.framlet.TrayIconClick();
  rig.Take();
  rig.framlet.frmScreen_MouseUp(9600, 6000);
  // The window is 1440 / 15 = 96 pixels wide with a border of 4 on each side, so the client is 88.
  // The source starts at (8880 + 480) / 15 + 4 = 628 and is 88 / 3 = 29 wide. The badge row is (3
  // - 1) * 16 = 32 and the timer is 3 * 960 = 2880.
  EXPECT_EQ(rig.Take(), (Log{
                            "timer off",
                            "frozen cursor wait",
                            "move (300,300,1440,1000)",
                            "move (300,300,1440,1440)",
                            "sound C:\\WINDOWS\\Camera.wav 3",
                            "move (8880,5280,1440,1440)",
                            "show zoom",
                            "topmost",
                            "badge box shown",
                            // 88 x 88 client; zoom 3 takes 1440 / 3 twips in from the corner
                            "pass",
                            "stretch (0,0,88,88) from (628,388,29,29)",
                            "badge (0,32)",
                            "pass end",
                            "timer 2880",
                            "notify 1 flags 6 icon 102 Click to Remove Framlet",
                            "frozen hide",
                            "frozen cursor camera",
                        }));
  EXPECT_EQ(rig.framlet.Flags().Get(kBusy), 0);
  EXPECT_EQ(rig.framlet.Flags().Reason(), RedrawReason::ShowAtPoint);
}

TEST(FramletPick, WithoutCameraWavTheSoundNameIsEmptyAndNothingPlays) {
  // The first folder is valid but the file is missing, and the second is an empty folder name.
  // Both must give an empty sound name.
  for (const char* folder : {"C:\\WINDOWS", ""}) {
    Rig rig;
    rig.platform.ordinaryFiles.clear();
    rig.platform.windowsFolder = folder;
    rig.Load();
    rig.Pick(9600, 6000);
    // The two spaces are intended: the empty name stands between them. The pick must still go
    // through to Holding.
    EXPECT_TRUE(Has(rig.Take(), "sound  3")) << folder;
    EXPECT_EQ(rig.framlet.FramletCaption(), "Remove Framlet");
  }
}

// A window of 1440 centred on x = 30 would start at -690, so it is held at 0 and the point becomes
// 720. On the right the last start is 19200 - 1440 = 17760, which puts the point at 18480. Both
// axes are held separately, as the corner case shows.
TEST(FramletPick, NearEachEdgeTheWindowIsFlushAndThePointMovesToItsCentre) {
  struct Case {
    const char* name;
    int32_t x, y;
    const char* move;
    int32_t cx, cy;
  } cases[] = {
      {"left", 30, 6000, "move (0,5280,1440,1440)", 720, 6000},
      {"right", 19185, 6000, "move (17760,5280,1440,1440)", 18480, 6000},
      {"top", 9600, 15, "move (8880,0,1440,1440)", 9600, 720},
      {"bottom", 9600, 11985, "move (8880,10560,1440,1440)", 9600, 11280},
      {"bottom-right corner", 19185, 11985, "move (17760,10560,1440,1440)", 18480, 11280},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.Load();
    rig.Pick(c.x, c.y);
    EXPECT_TRUE(Has(rig.Take(), c.move)) << c.name;
    EXPECT_EQ(rig.framlet.ViewCenterX(), c.cx) << c.name;
    EXPECT_EQ(rig.framlet.ViewCenterY(), c.cy) << c.name;
  }
}

TEST(FramletView, ADisplayChangeGivesTheClampingTheNewScreen) {
  Rig rig;
  rig.Load();
  // The screen becomes 15360 x 11520 twips after the load. The last window position is then 15360
  // - 1440 = 13920 across and 11520 - 1440 = 10080 down.
  rig.platform.screenTwips = {1024 * 15, 768 * 15};
  rig.framlet.DisplayChanged();
  rig.Pick(19000, 11900);
  EXPECT_TRUE(Has(rig.Take(), "move (13920,10080,1440,1440)"));
}

// Zoom 1 uses a plain copy in place of a stretch, with the source the same size as the client
// area.
TEST(FramletView, AtZoomOneTheViewIsTheFrozenPixelsUnderTheClientArea) {
  Rig rig;
  rig.settings.WriteSetting("Framlet", "Zoom_Factor", "1");
  rig.Load();
  rig.Pick(9600, 6000);
  // Window corner 8880 / 15 = 592, client 4 pixels further in.
  EXPECT_TRUE(Has(rig.Take(), "blt (0,0,88,88) from (596,356)"));
}

TEST(FramletView, AFailingStretchIsRetriedAtHalfSizeInTheTopLeftPart) {
  Rig rig;
  rig.Load();
  int calls = 0;
  // The first try fails and the second succeeds, so exactly two calls are expected. Both sides are
  // halved, 88 to 44 and 29 to 14, while the corners stay where they are.
  rig.platform.stretchResult = [&](const RectPx&, const RectPx&) { return ++calls > 1; };
  rig.Pick(9600, 6000);
  const Log log = rig.Take();
  EXPECT_TRUE(Has(log, "stretch (0,0,88,88) from (628,388,29,29)"));
  EXPECT_TRUE(Has(log, "stretch (0,0,44,44) from (628,388,14,14)"));
  EXPECT_EQ(calls, 2);
}

TEST(FramletKeys, ArrowsPanByOnePixelOrThreeWithShiftAndMoveTheWindowWithoutBadge) {
  Rig rig;
  rig.settings.WriteSetting("Framlet", "Zoom_Factor", "1");
  rig.Load();
  rig.Pick(9600, 6000);
  rig.Take();
  rig.framlet.Form_KeyDown(39, 0);
  // One pixel is 15 twips, so the window goes from 8880 to 8895 and the source from 596 to 597. A
  // pan draws no badge and stops its timer inside the pass.
  EXPECT_EQ(rig.Take(), (Log{"move to (8895,5280)", "badge box shown", "pass", "blt (0,0,88,88) from (597,356)",
                             "timer off", "pass end"}));
  rig.framlet.Form_KeyDown(40, 1);  // Shift: three pixels, the vertical step in TPX too
  EXPECT_EQ(rig.framlet.ViewCenterY(), 6045);
  rig.framlet.Form_KeyDown(37, 2);  // Ctrl is ignored: one pixel
  // The Shift bit counts even when another bit is set with it: three pixels up is 45 twips, which
  // undoes the step down from 6045 to 6000.
  rig.framlet.Form_KeyDown(38, 4 | 1);
  EXPECT_EQ(rig.framlet.ViewCenterX(), 9600);
  EXPECT_EQ(rig.framlet.ViewCenterY(), 6000);
  EXPECT_EQ(rig.framlet.Flags().Reason(), RedrawReason::Panned);
  rig.Take();
  rig.framlet.Form_KeyDown(65, 0);   // other keys do nothing
  rig.framlet.Form_KeyDown(187, 0);  // nor the main keyboard's plus
  EXPECT_EQ(rig.Take(), Log{});
}

TEST(FramletKeys, PanningIntoAnEdgeStopsTheWindowFlushThere) {
  Rig rig;
  rig.Load();
  // At 720 the window already touches the left edge. A step left still sends a move, but to the
  // same place, and the point must not drift below 720 or later steps right would seem to be lost.
  rig.Pick(720, 6000);
  rig.Take();
  rig.framlet.Form_KeyDown(37, 0);
  EXPECT_TRUE(Has(rig.Take(), "move to (0,5280)"));
  EXPECT_EQ(rig.framlet.ViewCenterX(), 720);
}

TEST(FramletKeys, KeypadZoomRedrawsInPlaceWithTheBadgeAndStopsAtOneAndSix) {
  Rig rig;
  rig.settings.WriteSetting("Framlet", "Zoom_Factor", "5");
  rig.settings.WriteSetting("Framlet", "Zoom_Tip_Color", "1");
  rig.Load();
  rig.Pick(9600, 6000);
  rig.Take();
  // From 5 to 6 the source shrinks to 88 / 6 = 14 pixels. The badge cell is 19 across for the
  // stored colour 1 and (6 - 1) * 16 = 80 down.
  rig.framlet.Form_KeyDown(107, 0);
  // The view and the badge in one pass, then the timer started again (no stop first: it replaces it).
  EXPECT_EQ(rig.Take(), (Log{"badge box shown", "pass", "stretch (0,0,88,88) from (634,394,14,14)", "badge (19,80)",
                             "pass end", "timer 2880"}));
  rig.framlet.Form_KeyDown(107, 0);  // at 6: set back, nothing drawn, no badge
  EXPECT_EQ(rig.Take(), Log{});
  EXPECT_EQ(rig.framlet.Flags().Get(kZoom), 6);
  EXPECT_EQ(rig.framlet.Flags().Reason(), RedrawReason::Zoomed);
  // Five steps lead from 6 to 1, whose badge is in the sheet's first row. The sixth press below
  // must leave the log empty.
  for (int i = 0; i < 5; ++i) rig.framlet.Form_KeyDown(109, 0);
  EXPECT_EQ(rig.framlet.Flags().Get(kZoom), 1);
  EXPECT_TRUE(Has(rig.Take(), "badge (19,0)"));
  rig.framlet.Form_KeyDown(109, 0);
  EXPECT_EQ(rig.Take(), Log{});
}

// Starting from the default 3, button 1 leads to 4, then buttons 2 and 4 each take one off, ending
// at 2.
TEST(FramletMouse, LeftClickZoomsInAnyOtherButtonZoomsOut) {
  Rig rig;
  rig.Load();
  rig.Pick(9600, 6000);
  rig.framlet.Form_MouseUp(1);
  EXPECT_EQ(rig.framlet.Flags().Get(kZoom), 4);
  rig.framlet.Form_MouseUp(2);
  rig.framlet.Form_MouseUp(4);
  EXPECT_EQ(rig.framlet.Flags().Get(kZoom), 2);
}

TEST(FramletBadge, TheTimerRedrawsOnlyAndStopsAndWithoutTipsNoBadgeNoTimer) {
  Rig rig;
  rig.Load();
  rig.Pick(9600, 6000);
  rig.Take();
  rig.framlet.Timer1_Timer();
  // The timer is stopped twice: once in the pass, because no badge is drawn, and once after the
  // pass has ended. The window is neither moved nor shown again.
  EXPECT_EQ(rig.Take(), (Log{"badge box shown", "pass", "stretch (0,0,88,88) from (628,388,29,29)", "timer off",
                             "pass end", "timer off"}));
  EXPECT_EQ(rig.framlet.Flags().Reason(), RedrawReason::RedrawOnly);

  Rig quiet;
  quiet.settings.WriteSetting("Framlet", "Show_Zoom_Tips", "0");
  quiet.Load();
  quiet.Pick(9600, 6000);
  const Log log = quiet.Take();
  // With tips off the badge box is hidden. The check below still allows "timer off", but no timer
  // may be started with an interval.
  EXPECT_TRUE(Has(log, "badge box hidden"));
  EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("badge (", 0) == 0 || (l.rfind("timer ", 0) == 0 && l != "timer off");
  }));
}

TEST(FramletBadge, TipSecondsGiveTheIntervalAndZeroNeverFires) {
  // Each unit is 960 ms, so 7 gives 6720. The field holds three bits, so a stored 9 is cut to 1
  // and gives 960.
  for (auto [seconds, ms] : {std::pair{"0", "timer 0"}, {"1", "timer 960"}, {"7", "timer 6720"}, {"9", "timer 960"}}) {
    Rig rig;
    rig.settings.WriteSetting("Framlet", "Zoom_Tip_Seconds", seconds);
    rig.Load();
    rig.Pick(9600, 6000);
    EXPECT_TRUE(Has(rig.Take(), ms)) << seconds;
  }
}

TEST(FramletPaint, EveryPaintIsAShowAtPointRedrawWithTheBadgeAgain) {
  Rig rig;
  rig.Load();
  rig.Pick(9600, 6000);
  // Running the timer first takes the badge away and changes the reason to RedrawOnly, so the
  // paint below must bring back both the badge and the ShowAtPoint reason by itself.
  rig.framlet.Timer1_Timer();
  rig.Take();
  rig.framlet.Form_Paint();
  // This is the drawing part of a pick without its sound, icon change or frozen window steps.
  EXPECT_EQ(rig.Take(), (Log{"move (8880,5280,1440,1440)", "show zoom", "topmost", "badge box shown", "pass",
                             "stretch (0,0,88,88) from (628,388,29,29)", "badge (0,32)", "pass end", "timer 2880"}));
}

TEST(FramletResize, CenteringKeepsThePointAndMovesTheWindowBackAroundIt) {
  Rig rig;
  rig.Load();
  rig.Pick(9600, 6000);
  // The timer changes the reason from ShowAtPoint, which is why the resize below draws no badge.
  // The next test leaves this out and gets one.
  rig.framlet.Timer1_Timer();
  rig.Take();
  // The user drags the left edge: the window now stands at 8280 and is 2040 wide.
  rig.platform.zoomBox = {8280, 5280, 2040, 1440};
  rig.framlet.Form_Resize();
  // Around the kept point 9600 the new width of 2040 puts the left side at 9600 - 1020 = 8580. The
  // client is 2040 / 15 - 8 = 128 pixels wide, and its source is 128 / 3 = 42.
  EXPECT_EQ(rig.Take(), (Log{"move (8580,5280,2040,1440)", "show zoom", "topmost", "badge box shown", "pass",
                             "stretch (0,0,128,88) from (621,388,42,29)", "timer off", "pass end"}));
  EXPECT_EQ(rig.framlet.ViewCenterX(), 9600);
  EXPECT_EQ(rig.framlet.Flags().Reason(), RedrawReason::Resized);
}

TEST(FramletResize, WithoutCenteringThePointFollowsTheWindowsCentre) {
  Rig rig;
  rig.settings.WriteSetting("Framlet", "Center_On_Resize", "0");
  rig.Load();
  rig.Pick(9600, 6000);
  rig.Take();
  rig.platform.zoomBox = {8280, 5280, 2040, 1440};
  rig.framlet.Form_Resize();  // after the pick the reason is still ShowAtPoint: the badge comes again
  const Log log = rig.Take();
  // The window stays where the user left it, and the point moves from 9600 to 9300, the new
  // middle.
  EXPECT_EQ(log.front(), "move (8280,5280,2040,1440)");
  EXPECT_TRUE(Has(log, "badge (0,32)"));
  EXPECT_EQ(rig.framlet.ViewCenterX(), 8280 + 1020);
  EXPECT_EQ(rig.framlet.ViewCenterY(), 6000);
}

TEST(FramletHook, SizeLimitsAreHalfAnInchToThreeInchesAndTheResultIsZero) {
  Rig rig;
  rig.Load();
  // Values set beforehand in fields that the core must not change. They are compared again at the
  // end, so a handler that filled the whole structure afresh would fail.
  rig.platform.minMax.ptReserved = {1, 2};
  rig.platform.minMax.ptMaxPosition = {-4, -4};
  int32_t result = 9;
  rig.framlet.Msghook1_Message(0x24, 0, 0x1234, result);
  // 4660 is 0x1234, the address passed in with the message. The structure is read from there and
  // written back to the same place.
  EXPECT_EQ(rig.Take(), (Log{"minmax in 4660", "minmax out 4660"}));
  EXPECT_EQ(result, 0);
  const MinMaxInfo& m = rig.platform.minMax;
  // The limits are in pixels: 720 / 15 = 48 and 4320 / 15 = 288.
  EXPECT_EQ(m.ptMinTrackSize, (MinMaxInfo::Point{48, 48}));
  EXPECT_EQ(m.ptMaxTrackSize, (MinMaxInfo::Point{288, 288}));
  EXPECT_EQ(m.ptMaxSize, (MinMaxInfo::Point{288, 288}));
  EXPECT_EQ(m.ptReserved, (MinMaxInfo::Point{1, 2}));
  EXPECT_EQ(m.ptMaxPosition, (MinMaxInfo::Point{-4, -4}));
}

// Closing must work from each tray state, and the record removed must carry that state's icon and
// tip.
TEST(FramletClose, UnloadsInLoadOrderWritingTheFiveKeysThenHelpQuitsAndItEnds) {
  for (int state = 0; state < 3; ++state) {  // Idle, Armed, Holding
    Rig rig;
    rig.settings.WriteSetting("Framlet", "Framlet_Size", "2");
    rig.Load();
    if (state >= 1) rig.framlet.TrayIconClick();
    if (state == 2) {
      rig.framlet.frmScreen_MouseUp(9600, 6000);
      // One zoom step changes 3 to 4, so the Holding case proves that the current zoom is saved
      // and not the one loaded.
      rig.framlet.Form_KeyDown(107, 0);
    }
    rig.Take();
    rig.framlet.mnuExit_Click();
    const uint32_t icon = state == 0 ? 100 : state == 1 ? 101 : 102;
    const std::string tip = state == 0 ? kTipIdle : state == 1 ? kTipArmed : kTipHolding;
    // The icon goes first, then the settings, with hWnd set to 0 after the five keys. Help quits
    // only when the menu window unloads, and the end comes last.
    EXPECT_EQ(rig.Take(),
              (Log{
                  "unload all",
                  // the record as it stands: the add's flags until the first change
                  "notify 2 flags " + std::string(state == 0 ? "7" : "6") + " icon " + std::to_string(icon) + " " + tip,
                  "write Framlet/Zoom_Factor = " + std::string(state == 2 ? "4" : "3"),
                  "write Framlet/Show_Zoom_Tips = 1",
                  "write Framlet/Zoom_Tip_Seconds = 3",
                  "write Framlet/Zoom_Tip_Color = 0",
                  "write Framlet/Center_On_Resize = 1",
                  "write Framlet/hWnd = 0",
                  "winhelp 77 C:\\Orvanta\\ORVKIT.HLP 2 0",
                  "end",
              }))
        << state;
    // Closing does not write the size, so the user's stored 2 must survive.
    EXPECT_EQ(rig.settings.ReadSetting("Framlet", "Framlet_Size", ""), "2");
  }
}

TEST(FramletClose, TheSessionsEndSavesTheSameAndASecondUnloadChangesNothing) {
  Rig rig;
  rig.Load();
  // Called directly, without Close before it, so the unload itself must do the saving.
  rig.framlet.Form_Unload();  // the platform unloading the windows
  const Log log = rig.Take();
  EXPECT_TRUE(Has(log, "write Framlet/Zoom_Factor = 3"));
  EXPECT_TRUE(Has(log, "write Framlet/hWnd = 0"));
  // The unload can be reached more than once, so a repeat must not write the settings or remove
  // the icon again.
  rig.framlet.Form_Unload();
  EXPECT_EQ(rig.Take(), Log{});
  rig.framlet.Form_Paint();  // a paint on the way out draws nothing
  EXPECT_EQ(rig.Take(), Log{});
}

}  // namespace
}  // namespace orv
