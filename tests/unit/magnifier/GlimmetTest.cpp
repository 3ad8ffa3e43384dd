/*
 * Drives the magnifier through its event handlers against a fake platform and checks what it asks
 * of that platform, and in which order. Platform calls and settings access go into one log, so a
 * test performs a step, takes the log and compares it line by line; state, tray record and
 * recorded paint plans are checked beside it. Form_Load has to succeed first, so tests of later
 * steps begin with a loaded rig. From there the tray click switches between sleeping and watching,
 * timer ticks and zoom clicks paint, and unloading saves the settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeGlimmetPlatform.h"
#include "magnifier/core/Glimmet.h"
#include "magnifier/core/GlimmetTexts.h"

namespace orv {
namespace {

using testing::FakeGlimmetPlatform;
using testing::Log;
using testing::RecordingSettings;

// The order of the members matters, since they are built from top to bottom: settings writes into
// platform.log, and glimmet takes both. Sharing one log is what lets a test check the order of
// settings access against platform calls.
struct Rig {
  FakeGlimmetPlatform platform;
  RecordingSettings settings{platform.log};
  Glimmet glimmet{platform, settings, platform};

  // mnuExit_Click leaves the unloading of the windows to the platform, so the fake has to call
  // back into Form_Unload or nothing would be saved. The lambda holds this, so a Rig must stay
  // where it was built.
  Rig() {
    platform.onUnloadAll = [this] { glimmet.Form_Unload(); };
  }
  // Loaded and the log cleared, so a test sees only its own steps.
  void Load() {
    // A failed ASSERT_TRUE leaves only this helper, not the calling test, and the log then stays
    // uncleared.
    ASSERT_TRUE(glimmet.Form_Load());
    platform.log.clear();
  }
  // Hands over the log and leaves an empty one behind, so successive calls split the steps between
  // them.
  Log Take() { return std::exchange(platform.log, {}); }
};

// Held as std::string so that a string literal can be joined to them with + in the expected log
// lines.
const std::string kExplorerText = kGlimmetExplorerText;
const std::string kRunningText = kGlimmetRunningText;

// The taskbar and the other copy are checked before the tray icon is added, so a refused start has
// nothing to take back. The window is moved only after all settings are read, and its handle is
// stored last, once the layout is done.
TEST(GlimmetStart, StepsInOrderOnFirstStart) {
  Rig rig;
  ASSERT_TRUE(rig.glimmet.Form_Load());
  EXPECT_EQ(rig.Take(), (Log{
                            "appbar 36",
                            "copy?",
                            "notify 0 flags 7 icon 11 Glimmet - Sleeping",
                            "hook window 4242",
                            "hook message 1537",
                            "hook message 36",
                            "hook message 21",
                            "hook message 49374",
                            "read Glimmet/TRACK_ONLY_WHEN_MOVING default 1",
                            "read Glimmet/USE_LOCATION_SCREEN default 1",
                            "read Glimmet/ZOOM_FACTOR default 2",
                            "read Glimmet/X_POS default 8500",
                            "read Glimmet/Y_POS default 4900",
                            "read Glimmet/WIDTH default 2200",
                            "read Glimmet/HEIGHT default 2200",
                            "move (8500,4900,2200,2200)",
                            // the move left the size unchanged: the first resize runs anyway, without showing
                            "picture (2,2,137,137)",
                            "picture region (2,2,137,137)",
                            "window region (2,2,147,147)",
                            "write Glimmet/hWnd = 4242",
                        }));
  const TrayIconData& tray = rig.glimmet.TrayRecord();
  EXPECT_EQ(tray.hWnd, 4242u);
  // This is the 1537 hooked above. The tray reports with the message named in the record, so hook
  // and record have to agree or clicks would not arrive.
  EXPECT_EQ(tray.uCallbackMessage, 0x601u);
  EXPECT_EQ(rig.glimmet.WatchCaption(), "Watch");
  EXPECT_EQ(rig.glimmet.State().screenWPx, 1280);
  EXPECT_EQ(rig.glimmet.State().screenHPx, 800);
  // At the default zoom of 2 the 137-pixel picture shows 137 / 2 = 68 source pixels, the fraction
  // dropped.
  EXPECT_EQ(rig.glimmet.State().srcW, 137 / 2);
  // InitHelp records the owner and the file; the first WinHelp call shows them.
  rig.glimmet.mnuHelp_Click();
  EXPECT_EQ(rig.Take(), (Log{"winhelp 4242 C:\\Orvanta\\ORVKIT.HLP 1 20"}));
}

// onMove plays the resize that a window raises from inside its own move. The client grows from 100
// to 170, which gives the picture 167. The count of exactly one shows that Form_Load does not add
// a first resize of its own when the move has already brought it.
TEST(GlimmetStart, ResizeRaisedByTheMoveIsTheFirstAndDoesNotShow) {
  Rig rig;
  rig.platform.client = {100, 100};
  rig.platform.onMove = [&] {
    rig.platform.client = {170, 170};
    rig.glimmet.SizeChanged();
  };
  rig.settings.WriteSetting("Glimmet", "WIDTH", "2700");
  rig.platform.log.clear();
  ASSERT_TRUE(rig.glimmet.Form_Load());
  const Log log = rig.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "picture (2,2,167,167)"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "topmost"), 0);
  EXPECT_FALSE(rig.glimmet.State().firstResize);
}

TEST(GlimmetStart, ScreenPixelsAtEveryScalingAreTheScreensOwn) {
  // 1920 x 1080 at each dpi: twips per pixel 15, 12, 10, 8.57..., 7.5. Whole twips per pixel would
  // give 1800 pixels at 192 dpi and leave a band at the right magnified as black.
  for (int dpi : {96, 120, 144, 168, 192}) {
    Rig rig;
    const double tpp = 1440.0 / dpi;
    rig.platform.tpp = {tpp, tpp};
    rig.platform.screenPixels = {1920, 1080};
    // Twips are whole numbers, so they cannot give the pixels back exactly: at 168 dpi 1920 pixels
    // are 16457.14 twips, stored as 16457, and dividing again gives 1919.98, which would be cut to
    // 1919. Hence the pixel size is taken from the screen itself.
    rig.platform.screenTwips = {static_cast<int32_t>(1920 * tpp + 0.5), static_cast<int32_t>(1080 * tpp + 0.5)};
    rig.Load();
    EXPECT_EQ(rig.glimmet.State().screenWPx, 1920) << dpi;
    EXPECT_EQ(rig.glimmet.State().screenHPx, 1080) << dpi;
  }
}

// The new size goes into the state whether the window sleeps or watches; only the repaint depends
// on watching. The platform hears of the change before the paint, so it can let go of what belongs
// to the old screen first.
TEST(GlimmetStart, DisplayChangeReadsTheScreenAgain) {
  Rig rig;
  rig.Load();
  rig.platform.screenPixels = {1920, 1200};
  rig.glimmet.DisplayChanged();
  EXPECT_EQ(rig.glimmet.State().screenWPx, 1920);
  EXPECT_EQ(rig.glimmet.State().screenHPx, 1200);
  EXPECT_EQ(rig.Take(), Log{"screen changed"}) << "sleeping: nothing to repaint";
  rig.glimmet.TrayIconClick();
  rig.Take();
  rig.platform.screenPixels = {1024, 768};
  rig.glimmet.DisplayChanged();
  EXPECT_EQ(rig.Take(), (Log{"screen changed", "paint"}));
  EXPECT_EQ(rig.glimmet.State().screenWPx, 1024);
}

// Monitors are given in pixels and stored boxes in twips, 15 to the pixel here. The box at -32000
// ends at -29800 twips, about -1987 pixels, which is still left of the second monitor's edge at
// -1280.
TEST(GlimmetStart, StoredBoxOffEveryMonitorComesBackToTheCentre) {
  const std::vector<RectPx> both{{0, 0, 1280, 800}, {-1280, 0, 1280, 1024}}, primary{{0, 0, 1280, 800}};
  struct Case {
    const char* name;
    const std::vector<RectPx>& monitors;
    TwipsBox stored;
    bool kept;
  } cases[] = {
      {"on the primary", both, {150, -300, 2200, 2200}, true},
      {"on the monitor left of the primary", both, {-15000, 3000, 2200, 2200}, true},
      {"one pixel onto the primary", both, {-2200 + 15, 3000, 2200, 2200}, true},
      {"just left of every monitor", both, {-32000, 3000, 2200, 2200}, false},
      {"far below", both, {3000, 200000, 2200, 2200}, false},
      // Judged on the box the size limits give the window: 333 pixels stored, 200 shown, at -200 to 0.
      {"held to 200 pixels, wholly left of the screen", primary, {-3000, 4900, 5000, 900}, false},
      {"grown to 50 pixels, onto the screen", primary, {-700, 3000, 100, 100}, true},
  };
  // The last two cases turn on the size limits. A width of 5000 twips is held to 200 pixels, so
  // from -200 the box ends at 0 and merely touches the screen, which does not count. A width of
  // 100 twips grows to 50 pixels, so from about -46.7 it reaches about 3.3 and is kept, though the
  // stored box itself would end at -600 twips.
  for (const Case& c : cases) {
    Rig rig;
    rig.platform.monitors = c.monitors;
    rig.settings.WriteSetting("Glimmet", "X_POS", std::to_string(c.stored.left));
    rig.settings.WriteSetting("Glimmet", "Y_POS", std::to_string(c.stored.top));
    rig.settings.WriteSetting("Glimmet", "WIDTH", std::to_string(c.stored.width));
    rig.settings.WriteSetting("Glimmet", "HEIGHT", std::to_string(c.stored.height));
    rig.Load();
    // Only the position is replaced, the stored size stays. 8500 and 4900 come from the loaded
    // size of 2200, so a box stored 5000 wide is not centred by its own width.
    const TwipsBox centred{8500, 4900, c.stored.width, c.stored.height};
    EXPECT_EQ(rig.platform.watchBox, c.kept ? c.stored : centred) << c.name;
  }
}

// The refusal comes before the question about another copy and before any settings access, so
// nothing is written and no icon is left behind.
TEST(GlimmetStart, NoTaskbarShowsExplorerMessageAndLeavesNoTrace) {
  Rig rig;
  rig.platform.taskbarAnswer = 0;
  EXPECT_FALSE(rig.glimmet.Form_Load());
  EXPECT_EQ(rig.Take(), (Log{"appbar 36", "message 16 Explorer not present|" + kExplorerText, "end"}));
}

// Just the last five characters count, compared in lower case. A trailing blank shifts them so
// that they no longer match, and NoMs is one character short. The argument silences the message
// only: the start is refused either way.
TEST(GlimmetStart, SecondCopyMessageUnlessLowerCasedTailIsNomsg) {
  struct Case {
    const char* args;
    bool message;
  } cases[] = {{"", true},        {"/NoMsg", false}, {"/NOMSG", false}, {"x nomsg", false},
               {"/NoMsg ", true}, {"NoMs", true},    {"/Other", true}};
  for (const Case& c : cases) {
    Rig rig;
    rig.platform.copyState = CopyState::OtherCopy;
    rig.platform.args = c.args;
    EXPECT_FALSE(rig.glimmet.Form_Load());
    Log expected{"appbar 36", "copy?"};
    if (c.message) expected.push_back("message 64 Glimmet already running|" + kRunningText);
    expected.push_back("end");
    EXPECT_EQ(rig.Take(), expected) << c.args;
  }
}

TEST(GlimmetStart, StoredSettingsFillStateAndPlaceTheWindow) {
  Rig rig;
  for (auto [key, value] : {std::pair{"ZOOM_FACTOR", "0"},
                            {"TRACK_ONLY_WHEN_MOVING", "0"},
                            {"USE_LOCATION_SCREEN", "0"},
                            {"X_POS", "150"},
                            {"Y_POS", "-300"},
                            {"WIDTH", "1500"},
                            {"HEIGHT", "2400"}})
    rig.settings.WriteSetting("Glimmet", key, value);
  rig.Load();
  EXPECT_EQ(rig.glimmet.State().zoom, 1);
  EXPECT_FALSE(rig.glimmet.State().trackOnlyWhenMoving);
  EXPECT_FALSE(rig.glimmet.State().useLocationScreen);
  // The top of -300 twips lies 20 pixels above the screen, but the rest of the box overlaps it, so
  // the position is used as stored.
  EXPECT_EQ(rig.platform.watchBox, (TwipsBox{150, -300, 1500, 2400}));
}

// The regions are set before the window is shown, so it is round when it appears. Showing it runs
// the first display's resize, which sets them again; that is why those lines come twice. The timer
// starts last, when the first picture has been painted.
TEST(GlimmetMainAction, WatchShowsRoundTopmostWindowPaintsThenTrayTimerCaption) {
  Rig rig;
  rig.Load();
  rig.platform.cursor = {10, 400};
  rig.glimmet.TrayIconClick();
  EXPECT_EQ(rig.Take(), (Log{
                            "ring colour",
                            "picture region (2,2,137,137)",
                            "window region (2,2,147,147)",
                            "show",
                            // the first display's resize makes the window topmost
                            "picture (2,2,137,137)",
                            "picture region (2,2,137,137)",
                            "window region (2,2,147,147)",
                            "topmost",
                            "paint",
                            "notify 1 flags 6 icon 22 Glimmet - Watching",
                            "timer on",
                        }));
  EXPECT_EQ(rig.glimmet.WatchCaption(), "Sleep");
  EXPECT_EQ(rig.glimmet.State().lastPos, (PointPx{10, 400}));
  EXPECT_EQ(rig.glimmet.State().forcedTicks, 3);
  // Centred on the pointer: 68 x 68 source, so 24 columns lie left of the screen.
  ASSERT_EQ(rig.platform.paints.size(), 1u);
  // A single paint in all shows that loading painted nothing, because Load clears the log but not
  // the paints. The source starts at 10 - 34 = -24, and 24 missing columns at zoom 2 make a black
  // band 24 * 2 = 48 pixels wide.
  EXPECT_EQ(rig.platform.paints[0][0], (DrawRequest{DrawKind::Black, {0, 0, 48, 137}, {}}));
}

TEST(GlimmetMainAction, SleepHidesThenTrayCaptionTimer) {
  Rig rig;
  rig.Load();
  rig.glimmet.TrayIconClick();
  rig.Take();
  rig.glimmet.TrayIconClick();
  EXPECT_EQ(rig.Take(), (Log{"hide", "notify 1 flags 6 icon 11 Glimmet - Sleeping", "timer off"}));
  // The caption change leaves no line in the log, so it is checked separately.
  EXPECT_EQ(rig.glimmet.WatchCaption(), "Watch");
  EXPECT_EQ(rig.glimmet.TrayRecord().Tip(), "Glimmet - Sleeping");
  // Shown again later: no second first-display resize, so topmost is not set again.
  rig.glimmet.TrayIconClick();
  const Log log = rig.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "topmost"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "paint"), 1);
}

// The mouse event arrives in the third argument. Of those tried here, 0x202 switches between
// watching and sleeping and 0x205 opens the menu; the others must leave no trace, or one click
// would act more than once.
TEST(GlimmetTray, CallbackDispatchAndMenu) {
  Rig rig;
  rig.Load();
  int32_t result = 77;
  for (uint32_t ignored : {0x200u, 0x201u, 0x204u, 0x203u, 0x206u, 0x207u})
    rig.glimmet.Msghook1_Message(0x601, 0, ignored, result);
  EXPECT_EQ(rig.Take(), Log{});
  rig.glimmet.Msghook1_Message(0x601, 0, 0x205, result);
  // The window has to come to the foreground before the menu opens, because Windows otherwise
  // leaves a tray menu standing when the user clicks elsewhere.
  EXPECT_EQ(rig.Take(), (Log{"foreground 4242", "popup mnuPopUp default mnuWatch"}));
  std::string captions;
  for (const MenuItem& item : rig.platform.lastPopup.items) captions += item.caption + ";";
  EXPECT_EQ(captions, "Watch;-;Help;About;-;Close;");
  rig.glimmet.Msghook1_Message(0x601, 0, 0x202, result);
  EXPECT_EQ(rig.glimmet.WatchCaption(), "Sleep");
  rig.glimmet.mnuWatch_Click();
  EXPECT_EQ(rig.glimmet.WatchCaption(), "Watch");
  // Tray messages do not set the result, so the caller's 77 survives both the menu and the switch.
  EXPECT_EQ(result, 77);
  rig.Take();
  rig.glimmet.mnuAbout_Click();
  EXPECT_EQ(rig.Take(), Log{"about"});
  rig.glimmet.Msghook1_Message(0x500, 0, 0x202, result);  // not a reported message
  EXPECT_EQ(rig.Take(), Log{});
}

// After the forced ticks a resting pointer costs no painting, and a move of two pixels starts it
// again. A failed pointer read counts as no movement, not as a new position.
TEST(GlimmetTracking, StillPointerPaintsOnlyOnTheTwoForcedTicks) {
  Rig rig;
  rig.Load();
  rig.glimmet.TrayIconClick();
  rig.Take();
  rig.glimmet.Timer1_Timer();
  rig.glimmet.Timer1_Timer();
  EXPECT_EQ(rig.Take(), (Log{"paint", "paint"}));
  for (int i = 0; i < 5; ++i) rig.glimmet.Timer1_Timer();
  EXPECT_EQ(rig.Take(), Log{});
  rig.platform.cursor.x += 2;
  rig.glimmet.Timer1_Timer();
  EXPECT_EQ(rig.Take(), Log{"paint"});
  rig.platform.cursorReadFails = true;
  rig.glimmet.Timer1_Timer();
  EXPECT_EQ(rig.Take(), Log{});
}

TEST(GlimmetZoom, ClickRepaintsAtOnceWithoutReadingThePointer) {
  Rig rig;
  rig.Load();
  rig.glimmet.TrayIconClick();
  rig.platform.cursor = {900, 500};  // moved since the last poll, not read by the click
  rig.Take();
  rig.glimmet.picScreen_MouseDown(1);
  EXPECT_EQ(rig.Take(), Log{"paint"});
  EXPECT_EQ(rig.glimmet.State().zoom, 3);
  // The picture now shows 137 / 3 = 45 source pixels, and 45 / 2 = 22, so the origin is (618, 378)
  // around the last polled pointer. Centred on the unread (900, 500) it would be (878, 478).
  EXPECT_EQ(rig.glimmet.State().srcOrigin, (PointPx{640 - 45 / 2, 400 - 45 / 2}));
  const ViewPlan& plan = rig.platform.paints.back();
  // The source square lies wholly on the screen, so the picture is the first request; near the
  // left edge the black band comes first.
  EXPECT_EQ(plan[0].src, (RectPx{618, 378, 45, 45}));
}

TEST(GlimmetKeys, EscapeSleepsOtherKeysDoNothing) {
  Rig rig;
  rig.Load();
  rig.glimmet.TrayIconClick();
  rig.Take();
  rig.glimmet.picScreen_KeyDown(13);
  rig.glimmet.picScreen_KeyDown(32);
  EXPECT_EQ(rig.Take(), Log{});
  rig.glimmet.picScreen_KeyDown(27);
  EXPECT_EQ(rig.glimmet.WatchCaption(), "Watch");
  EXPECT_EQ(rig.Take().front(), "hide");
}

TEST(GlimmetRing, ClickOpensLocationScreenOrDrags) {
  Rig rig;
  rig.Load();
  rig.glimmet.Form_MouseDown();
  EXPECT_EQ(rig.Take(), Log{"location screen"});
  Rig dragRig;
  // The choice is read in Form_Load and kept in the state, so it has to be stored before Load; the
  // click itself reads no setting.
  dragRig.settings.WriteSetting("Glimmet", "USE_LOCATION_SCREEN", "0");
  dragRig.Load();
  dragRig.glimmet.Form_MouseDown();
  EXPECT_EQ(dragRig.Take(), Log{"drag"});
}

// For a client of 190 by 180 the picture's last two numbers are 3 less, 187 and 177, and the
// window region's are 7 more, 197 and 187. Loading has used up the silent first resize, so this
// one sets topmost.
TEST(GlimmetResize, LaterResizeLaysOutAndSetsTopmostWithoutPainting) {
  Rig rig;
  rig.Load();
  rig.platform.client = {190, 180};
  rig.glimmet.SizeChanged();
  EXPECT_EQ(rig.Take(),
            (Log{"picture (2,2,187,177)", "picture region (2,2,187,177)", "window region (2,2,197,187)", "topmost"}));
  rig.glimmet.SizeChanged();  // same size: nothing
  EXPECT_EQ(rig.Take(), Log{});
  EXPECT_EQ(rig.glimmet.State().srcW, 93);
}

TEST(GlimmetHook, SizeLimitsRewriteRecordAndResultSysColourRefreshesRing) {
  Rig rig;
  rig.Load();
  rig.platform.minMax.ptReserved = {1, 2};
  rig.platform.minMax.ptMaxPosition = {-4, -4};
  rig.platform.minMax.ptMaxSize = {1288, 808};
  int32_t result = 5;
  // The record is read through the address in the message, here 0x1234 or 4660 in decimal, then
  // changed and written back. Fields without a limit therefore keep the values they came with.
  rig.glimmet.Msghook1_Message(0x24, 0, 0x1234, result);
  EXPECT_EQ(rig.Take(), (Log{"minmax in 4660", "minmax out 4660"}));
  EXPECT_EQ(result, 0);
  const MinMaxInfo& m = rig.platform.minMax;
  EXPECT_EQ(m.ptReserved, (MinMaxInfo::Point{1, 2}));
  EXPECT_EQ(m.ptMaxPosition, (MinMaxInfo::Point{-4, -4}));
  EXPECT_EQ(m.ptMaxSize, (MinMaxInfo::Point{200, 200}));
  EXPECT_EQ(m.ptMaxTrackSize, (MinMaxInfo::Point{200, 200}));
  EXPECT_EQ(m.ptMinTrackSize, (MinMaxInfo::Point{50, 50}));
  result = 5;
  // Unlike the size limits, which are answered with 0, this message is only observed and its
  // result stays as it was.
  rig.glimmet.Msghook1_Message(0x15, 0, 0, result);
  EXPECT_EQ(rig.Take(), Log{"ring colour"});
  EXPECT_EQ(result, 5);
}

// Form_Unload runs inside the unload-all step. The timer stops and the icon goes before anything
// is saved, and the tray record still carries its watching icon and tip. The zoom comes from the
// state, but the box is the window's current one, not the one read at start. Writing 0 to hWnd
// takes back the handle stored by Form_Load.
TEST(GlimmetClose, UnloadsTheWindowsSavingInOrderThenEnds) {
  Rig rig;
  rig.settings.WriteSetting("Glimmet", "ZOOM_FACTOR", "5");
  rig.Load();
  rig.glimmet.TrayIconClick();  // Close while watching saves the same way
  rig.platform.watchBox = {3000, 1500, 2700, 2100};
  rig.Take();
  rig.glimmet.mnuExit_Click();
  EXPECT_EQ(rig.Take(), (Log{
                            "unload all",
                            "timer off",
                            "notify 2 flags 6 icon 22 Glimmet - Watching",
                            "write Glimmet/ZOOM_FACTOR = 5",
                            "write Glimmet/X_POS = 3000",
                            "write Glimmet/Y_POS = 1500",
                            "write Glimmet/WIDTH = 2700",
                            "write Glimmet/HEIGHT = 2100",
                            "write Glimmet/hWnd = 0",
                            "winhelp 4242 C:\\Orvanta\\ORVKIT.HLP 2 0",
                            "end",
                        }));
  rig.glimmet.Form_Unload();  // a second unload (session end after Close) changes nothing
  EXPECT_EQ(rig.Take(), Log{});
}

// The start was refused before the settings were read, so saving here would put unread values over
// the user's stored ones.
TEST(GlimmetClose, UnloadBeforeAFinishedStartDoesNothing) {
  Rig rig;
  rig.platform.taskbarAnswer = 0;
  rig.glimmet.Form_Load();
  rig.Take();
  rig.glimmet.Form_Unload();
  EXPECT_EQ(rig.Take(), Log{});
}

}  // namespace
}  // namespace orv
