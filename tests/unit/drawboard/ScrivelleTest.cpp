/*
 * Drives Scrivelle through its menu, tray, mouse, key and window events, with a fake platform and
 * recorded settings in place of Windows. Platform calls and setting accesses go into one log, so
 * tests can compare the order of steps as well as the resulting state. A typical test builds a
 * rig, loads, fires events and takes the log, while the invariant check confirms that menu ticks,
 * pen, tray icon and captions still agree. Stored settings and the platform's answers to the
 * start-up checks must be set before the load, which reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FakeScrivellePlatform.h"
#include "drawboard/core/Scrivelle.h"
#include "drawboard/core/ScrivelleTexts.h"

namespace orv {
namespace {

using testing::FakeScrivellePlatform;
using testing::Log;
using testing::RecordingSettings;

struct Rig {
  FakeScrivellePlatform platform;
  // Sharing the platform's log puts reads and writes of settings in sequence with the platform's
  // own lines.
  RecordingSettings settings{platform.log};
  Scrivelle scrivelle{platform, settings, platform};

  // Passing false leaves Give_Intro missing, which is the state of a first start. The log is
  // cleared last because the setting written here would otherwise show up in it.
  explicit Rig(bool introSeen = true) {
    // When the platform is told to unload everything, the call comes back to Scrivelle as
    // Form_Unload, so a close runs through to its saving steps.
    platform.onUnloadAll = [this] { scrivelle.Form_Unload(); };
    if (introSeen) settings.WriteSetting("Scrivelle", "Give_Intro", "0");
    platform.log.clear();
  }
  // A failed ASSERT leaves only this helper, not the test that called it. Tests that look at the
  // start-up lines call Form_Load themselves, because this clears them.
  void Load() {
    ASSERT_TRUE(scrivelle.Form_Load());
    platform.log.clear();
  }
  // Each call hands over the lines since the last one, which is why successive comparisons in a
  // test can list whole logs.
  Log Take() { return platform.Take(); }
  // The default index of -1 is for items such as mnuDraw that do not belong to a numbered group.
  MenuItem* Item(const char* name, int index = -1) { return scrivelle.Menu().Find(name, index); }
  // Counts ticks from the first to the last index inclusive. A result of 1 shows that a group
  // behaves as a set of radio items, with neither two ticks nor none.
  int Checked(const char* name, int from, int to) {
    int n = 0;
    for (int i = from; i <= to; ++i) n += Item(name, i)->checked ? 1 : 0;
    return n;
  }
  // The pen state's invariants, after every event.
  void ExpectInvariants(const std::string& after) {
    const PenState& pen = scrivelle.Pen();
    EXPECT_EQ(Checked("mnuColor", 1, 9), 1) << after;
    EXPECT_TRUE(Item("mnuColor", pen.ColorIndex())->checked) << after;
    // The pen's colour must be the one in the table row of its index, so index and colour cannot
    // drift apart.
    EXPECT_EQ(pen.PenColor, ColorRowOf(pen.ColorIndex())->color) << after;
    EXPECT_EQ(Checked("mnuWIdth", 1, 7), 1) << after;
    EXPECT_TRUE(Item("mnuWIdth", pen.Width())->checked) << after;
    // The platform keeps its own copy of the width and draws with it, so a change that reached
    // only the pen state would fail here.
    EXPECT_EQ(platform.penWidth, pen.Width()) << after;
    EXPECT_EQ(Checked("mnuRightMouse", 1, 2), 1) << after;
    // Colour 1 is in the menu but hidden, so it must not carry the tick; the colours a user can
    // choose are 2 to 9.
    EXPECT_FALSE(Item("mnuColor", 1)->visible) << after;
    EXPECT_FALSE(Item("mnuColor", 1)->checked) << after;
    // Width and colour are packed into one value, and a bit outside the two masks would mean that
    // a change had spilled over.
    EXPECT_EQ(pen.ToolSettings & ~(kWidthMask | kColorMask), 0) << after;
    // Caption, icon and tip all follow this one flag: icon 22 while drawing, 11 while idle.
    const bool drawing = pen.IsDrawing;
    EXPECT_EQ(Item("mnuDraw")->caption, drawing ? "Erase Screen" : "Start Drawing") << after;
    EXPECT_EQ(scrivelle.TrayRecord().hIcon, drawing ? 22u : 11u) << after;
    EXPECT_EQ(std::string(scrivelle.TrayRecord().Tip()), drawing ? kTipDrawing : kTipIdle) << after;
  }
};

TEST(ScrivelleStart, StepsInOrderOnFirstStart) {
  Rig rig(false);
  ASSERT_TRUE(rig.scrivelle.Form_Load());
  // Lines are dropped by how they begin: rfind with position 0 matches only at the start, so "bar"
  // removes the bar pictures but keeps "appbar 36".
  Log log = rig.Take();
  // The pictures' own lines are the menu pictures test's business.
  log.erase(
      std::remove_if(log.begin(), log.end(),
                     [](const std::string& l) { return l.rfind("text picture", 0) == 0 || l.rfind("bar", 0) == 0; }),
      log.end());
  // Hooked message 1537 is 0x601, the number the tray tests send. Give_Intro is set to 0 before
  // the help opens, so the intro is marked as seen even while its window is still coming up.
  EXPECT_EQ(log, (Log{
                     "appbar 36",
                     "copy?",
                     "appbar state 36",
                     "write Scrivelle/hWnd = 4242",
                     "notify 0 flags 7 icon 11 Scrivelle - Idle",
                     "hook window 4242",
                     "hook message 1537",
                     "hook message 21",
                     "hook message 49374",
                     "read MenuFont",
                     "read Scrivelle/Color default 9",
                     "read Scrivelle/Line_Width default 4",
                     "pen width 4",
                     "read Scrivelle/Secondary_Tool default 1",
                     "read Scrivelle/Give_Intro default 1",
                     "write Scrivelle/Give_Intro = 0",
                     "winhelp 4242 C:\\Orvanta\\ORVKIT.HLP>HlpWnd02 1 920",
                 }));
  EXPECT_EQ(rig.scrivelle.Pen().ColorIndex(), 9);
  EXPECT_TRUE(rig.Item("mnuColor", 9)->checked);
  EXPECT_TRUE(rig.Item("mnuWIdth", 4)->checked);
  EXPECT_TRUE(rig.Item("mnuRightMouse", 1)->checked);
  EXPECT_TRUE(rig.Item("mnuArrowHead")->checked);
  // The same fifteen bitmaps have to be deleted again at the close, which ExpectClosed counts.
  EXPECT_EQ(rig.scrivelle.Bitmaps().BitmapCount(), 15);
  rig.ExpectInvariants("start");
}

TEST(ScrivelleStart, StoredChoicesAndTheirFallbacks) {
  struct Case {
    const char *color, *width, *tool;
    int colorIndex, widthValue;
    SecondaryTool secondary;
  };
  // Colours outside 2 to 9 fall back to 9, and widths outside 1 to 7 to 4; text that is no number
  // does the same. The tool differs: a missing setting reads as 1, the rectangle, but a stored
  // value such as 0 or 5 gives the circle.
  const Case cases[] = {
      {"2", "7", "1", 2, 7, SecondaryTool::Rectangle},
      {"1", "0", "2", 9, 4, SecondaryTool::Circle},
      {"10", "8", "0", 9, 4, SecondaryTool::Circle},
      {"x", "", "5", 9, 4, SecondaryTool::Circle},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.settings.WriteSetting("Scrivelle", "Color", c.color);
    rig.settings.WriteSetting("Scrivelle", "Line_Width", c.width);
    rig.settings.WriteSetting("Scrivelle", "Secondary_Tool", c.tool);
    rig.Load();
    EXPECT_EQ(rig.scrivelle.Pen().ColorIndex(), c.colorIndex) << c.color;
    EXPECT_EQ(rig.scrivelle.Pen().Width(), c.widthValue) << c.width;
    EXPECT_EQ(rig.scrivelle.Pen().Tool(), c.secondary) << c.tool;
    rig.ExpectInvariants(c.color);
  }
}

TEST(ScrivelleStart, IntroOpensOnlyWhileGiveIntroIsOne) {
  for (const char* stored : {"0", "2", "yes"}) {
    Rig rig;
    rig.settings.WriteSetting("Scrivelle", "Give_Intro", stored);
    rig.Load();
    rig.scrivelle.mnuExit_Click();
    for (const std::string& line : rig.Take()) EXPECT_EQ(line.find("920"), std::string::npos) << stored;
    // Opening the intro writes 0, so finding "2" or "yes" untouched shows that it did not open for
    // them.
    EXPECT_EQ(rig.settings.ReadSetting("Scrivelle", "Give_Intro", ""), stored);
  }
}

TEST(ScrivelleStart, AutoHideAdviceShowsTwiceThenNever) {
  struct Case {
    const char* stored;  // nullptr: missing
    bool shown;
    const char* after;
  };
  // The stored count is read as a number, the box shows while it is below 2, and one more is
  // written back. Missing and "junk" both read as 0 and leave "1". "-99999999999" is held at
  // -2147483648, so the box shows and -2147483647 is stored. "2147483648" is held at 2147483647,
  // which is past the limit, so nothing is written.
  const Case cases[] = {
      {nullptr, true, "1"},
      {"1", true, "2"},
      {"2", false, "2"},
      {"7", false, "7"},
      {"junk", true, "1"},
      // A number however long: beyond 32 bits it reads as the nearest end, and the user's text stays.
      {"2147483648", false, "2147483648"},
      {"99999999999", false, "99999999999"},
      {"-99999999999", true, "-2147483647"},
  };
  const std::string message = std::string("message 64 ") + kAutoHideTitle + "|" + kAutoHideText;
  for (const Case& c : cases) {
    Rig rig;
    rig.platform.appBarState = 3;  // auto-hide and always on top, as Wine's taskbar answers
    if (c.stored) rig.settings.WriteSetting("General", "AutoHide_Warn", c.stored);
    // Storing the case's count was logged too, and must not be mistaken for the write that follows
    // the box.
    rig.platform.log.clear();
    ASSERT_TRUE(rig.scrivelle.Form_Load());
    const Log log = rig.Take();
    const auto box = std::find(log.begin(), log.end(), message);
    EXPECT_EQ(box != log.end(), c.shown) << (c.stored ? c.stored : "missing");
    // The neighbours of the box may be read only when it was found, since otherwise box is the end
    // of the log.
    if (c.shown) {
      // After the checks, before the icon; the count written after the box was closed.
      EXPECT_EQ(*(box - 1), "read General/AutoHide_Warn default 0");
      EXPECT_EQ(*(box + 1), std::string("write General/AutoHide_Warn = ") + c.after);
    }
    EXPECT_EQ(rig.settings.ReadSetting("General", "AutoHide_Warn", ""), c.after);
  }
  EXPECT_EQ(std::string(kAutoHideTitle), "Taskbar is set to \"Autohide\"");
}

TEST(ScrivelleStart, WithoutAutoHideTheAdviceKeyIsNeitherReadNorWritten) {
  Rig rig;
  // State 2 is always on top without auto-hide, where the value 3 of the test before has both.
  rig.platform.appBarState = 2;
  ASSERT_TRUE(rig.scrivelle.Form_Load());
  for (const std::string& line : rig.Take()) EXPECT_EQ(line.find("AutoHide_Warn"), std::string::npos) << line;
}

TEST(ScrivelleStart, ChecksEndTheProgramBeforeAnyTrace) {
  {
    Rig rig;
    // Without a taskbar the start stops at its first check, so the question about another copy is
    // never asked.
    rig.platform.taskbarAnswer = 0;
    EXPECT_FALSE(rig.scrivelle.Form_Load());
    EXPECT_EQ(rig.Take(),
              (Log{"appbar 36", std::string("message 16 Explorer not present|") + kScrivelleExplorerText, "end"}));
  }
  // The switch silences the box only as exactly "/NoMsg": another case or a trailing blank counts
  // as different text. The program ends either way.
  const std::pair<const char*, bool> lines[] = {{"/NoMsg", false}, {"/nomsg", true}, {"/NoMsg ", true}, {"", true}};
  for (auto [args, message] : lines) {
    Rig rig;
    rig.platform.copyState = CopyState::OtherCopy;
    rig.platform.args = args;
    EXPECT_FALSE(rig.scrivelle.Form_Load());
    const Log log = rig.Take();
    const std::string box = std::string("message 64 Scrivelle already running|") + kScrivelleRunningText;
    EXPECT_EQ(log, message ? (Log{"appbar 36", "copy?", box, "end"}) : (Log{"appbar 36", "copy?", "end"})) << args;
  }
}

TEST(ScrivelleTray, MainActionSwitchesBetweenIdleAndDrawing) {
  Rig rig;
  rig.Load();
  rig.scrivelle.TrayIconClick();
  // The icon changes before the capture, so the frozen picture shows the tray already drawing.
  EXPECT_EQ(rig.Take(), (Log{"notify 1 flags 6 icon 22 Scrivelle - Drawing", "surface place", "surface copy screen",
                             "surface show"}));
  EXPECT_TRUE(rig.scrivelle.Pen().IsDrawing);
  rig.ExpectInvariants("drawing");
  // A rubber band up when drawing ends: cleared, and the next start draws in copy mode.
  rig.scrivelle.Figures().Form_MouseDown(kRightButton, 0, 5, 5);
  // Throws away the lines of the button press, so the next comparison holds only what ending the
  // drawing does.
  rig.Take();
  rig.scrivelle.mnuDraw_Click();
  EXPECT_EQ(rig.Take(), (Log{"notify 1 flags 6 icon 11 Scrivelle - Idle", "hide surface"}));
  EXPECT_FALSE(rig.scrivelle.Figures().RectMode);
  EXPECT_EQ(rig.scrivelle.Figures().Mode(), PenMode::Copy);
  rig.ExpectInvariants("idle");
}

TEST(ScrivelleTray, StartDrawingFromTheMenuLetsTheMenuGoBeforeTheCapture) {
  Rig rig;
  rig.Load();
  // The fake popup answers with this item, so one tray message runs the whole way from opening the
  // menu to carrying out the command.
  rig.platform.popupChoice = "mnuDraw";
  int32_t result = 0;
  rig.scrivelle.Msghook1_Message(0x601, 0, kWmRButtonUp, result);
  EXPECT_EQ(rig.Take(), (Log{"foreground 4242", "popup mnuPopup default mnuDraw", "let the menu go",
                             "notify 1 flags 6 icon 22 Scrivelle - Drawing", "surface place", "surface copy screen",
                             "surface show"}));
  rig.scrivelle.Msghook1_Message(0x601, 0, kWmRButtonUp, result);  // Erase Screen: nothing to wait for
  EXPECT_EQ(rig.Take(), (Log{"foreground 4242", "popup mnuPopup default mnuDraw",
                             "notify 1 flags 6 icon 11 Scrivelle - Idle", "hide surface"}));
  // A tray click while the menu goes starts drawing; the menu's choice then does not end it again.
  rig.platform.onLetMenuGo = [&] { rig.scrivelle.TrayIconClick(); };
  // The command was chosen while idle, but the nested tray click has already started the drawing
  // when the wait returns. A plain toggle after the wait would switch it off again.
  rig.scrivelle.mnuDraw_Click();
  EXPECT_TRUE(rig.scrivelle.Pen().IsDrawing);
  rig.ExpectInvariants("a tray click while the menu goes");
}

TEST(ScrivelleTray, RightClickOpensThePopupWithStartDrawingAsDefault) {
  Rig rig;
  rig.Load();
  int32_t result = 0;
  rig.scrivelle.Msghook1_Message(0x601, 0, kWmRButtonUp, result);
  // The window is brought to the front before the popup opens; Windows otherwise leaves a tray
  // menu standing when the user clicks elsewhere.
  EXPECT_EQ(rig.Take(), (Log{"foreground 4242", "popup mnuPopup default mnuDraw"}));
  std::vector<std::string> captions;
  for (const MenuItem& item : rig.platform.lastPopup.items) captions.push_back(item.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Start Drawing", "-", "Line Width", "Line Color", "Secondary Tool", "-",
                                                "Help", "About", "-", "Close"}));
}

TEST(ScrivelleTray, InvariantsHoldAfterEveryMenuAndKeyEvent) {
  Rig rig;
  rig.Load();
  FigureMachine& s = rig.scrivelle.Figures();
  rig.ExpectInvariants("load");
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  // Choosing the same width or colour twice checks that a second click does not remove the tick.
  // Keys and menu clicks are mixed, also while a figure is being dragged, because both have to
  // lead to the same state.
  const Step steps[] = {
      {"width 2", [&] { rig.scrivelle.mnuWIdth_Click(2); }},
      {"width 2 again", [&] { rig.scrivelle.mnuWIdth_Click(2); }},
      {"colour 3", [&] { rig.scrivelle.mnuColor_Click(3); }},
      {"colour 3 again", [&] { rig.scrivelle.mnuColor_Click(3); }},
      {"circle", [&] { rig.scrivelle.mnuRightMouse_Click(2); }},
      {"rectangle", [&] { rig.scrivelle.mnuRightMouse_Click(1); }},
      {"arrow heads", [&] { rig.scrivelle.mnuArrowHead_Click(); }},
      {"start drawing", [&] { rig.scrivelle.TrayIconClick(); }},
      {"key G", [&] { s.Form_KeyDown('G', 0); }},
      {"key 6", [&] { s.Form_KeyDown('6', 0); }},
      {"key C", [&] { s.Form_KeyDown('C', 0); }},
      {"right press", [&] { s.Form_MouseDown(kRightButton, 0, 5, 5); }},
      {"key 2 during the circle", [&] { s.Form_KeyDown('2', 0); }},
      {"key W during the circle", [&] { s.Form_KeyDown('W', 0); }},
      {"right release", [&] { s.Form_MouseUp(kRightButton, 0, 9, 9); }},
      {"width 7 from the menu while drawing", [&] { rig.scrivelle.mnuWIdth_Click(7); }},
      {"key Enter", [&] { s.Form_KeyDown(kKeyReturn, 0); }},
      {"start drawing again", [&] { rig.scrivelle.TrayIconClick(); }},
      {"key E", [&] { s.Form_KeyDown('E', 0); }},
  };
  for (const Step& step : steps) {
    step.run();
    rig.ExpectInvariants(step.what);
  }
  // Width 7 is the menu's last choice. The last tool chosen from the menu was the rectangle, so
  // the circle here was set by a key. Arrow heads start on and were clicked once, so they end off.
  EXPECT_EQ(rig.scrivelle.Pen().ColorIndex(), 7);
  EXPECT_EQ(rig.scrivelle.Pen().Width(), 7);
  EXPECT_EQ(rig.scrivelle.Pen().Tool(), SecondaryTool::Circle);
  EXPECT_FALSE(rig.scrivelle.Pen().ArrowHeads());
  EXPECT_FALSE(rig.scrivelle.Pen().IsDrawing);
}

TEST(ScrivelleTray, HelpShowsTheHourglassWhileTopic10Opens) {
  Rig rig;
  rig.Load();
  rig.scrivelle.mnuHelp_Click();
  // The pointer is set back after the help call, so the hourglass covers just the time the help
  // takes to open.
  EXPECT_EQ(rig.Take(), (Log{"pointer hourglass", "winhelp 4242 C:\\Orvanta\\ORVKIT.HLP 1 10", "pointer default"}));
}

// What the close writes, and that each bitmap goes exactly once, however the close starts.
void ExpectClosed(Rig& rig, const Log& log, const std::string& how) {
  // Gives a line's position, or the log's size when it is absent. In a comparison such as color <
  // width, a missing left side therefore fails, since no position is greater than the size; only
  // the last line of a chain needs its own check against the size.
  const auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  const long removal =
      std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("notify 2 ", 0) == 0; }) -
      log.begin();
  EXPECT_LT(at("delete bitmap 500"), removal) << how << ": the bitmaps go first";
  EXPECT_LT(removal, static_cast<long>(log.size())) << how;
  // The values 3, 6 and 2 are those the caller picked from the menus, so ExpectClosed works only
  // after these three choices.
  const long color = at("write Scrivelle/Color = 3"), width = at("write Scrivelle/Line_Width = 6"),
             tool = at("write Scrivelle/Secondary_Tool = 2"), hwnd = at("write Scrivelle/hWnd = 0"),
             quit = at("winhelp 4242 C:\\Orvanta\\ORVKIT.HLP 2 0"), end = at("end");
  EXPECT_LT(color, width) << how;
  EXPECT_LT(width, tool) << how;
  EXPECT_LT(tool, hwnd) << how;
  EXPECT_LT(hwnd, quit) << how;
  EXPECT_LT(quit, static_cast<long>(log.size())) << how;
  // At the session's end the platform does the unloading itself and Form_Unload is called
  // directly, so no "end" line is expected.
  if (how != "session end") {
    EXPECT_LT(quit, end) << how;
  }
  ASSERT_EQ(rig.platform.deletions.size(), 15u) << how;
  for (auto [bitmap, count] : rig.platform.deletions) EXPECT_EQ(count, 1) << how << " bitmap " << bitmap;
}

TEST(ScrivelleClose, EveryWaySavesTheChoicesAndDeletesEachBitmapOnce) {
  const char* ways[] = {"close item", "close while drawing", "alt f4", "menu colour change", "session end"};
  // Making each entry a std::string lets the comparisons below look at the text; with const char*
  // they would compare addresses.
  for (const std::string way : ways) {
    Rig rig;
    rig.Load();
    rig.scrivelle.mnuColor_Click(3);
    rig.scrivelle.mnuWIdth_Click(6);
    rig.scrivelle.mnuRightMouse_Click(2);
    rig.Take();
    if (way == "close item") {
      rig.scrivelle.mnuExit_Click();
    } else if (way == "close while drawing") {
      rig.scrivelle.TrayIconClick();
      rig.scrivelle.mnuExit_Click();
    } else if (way == "alt f4") {
      rig.scrivelle.Close();  // the window layer's close request on either window
    } else if (way == "menu colour change") {
      // The changed menu colour has to be in place before the message, because the message alone
      // does not cause a close.
      rig.platform.sysColors[kColorMenu] = 0xC0C0C0;
      int32_t result = 0;
      rig.scrivelle.Msghook1_Message(kWmSysColorChange, 0, 0, result);
    } else {
      rig.scrivelle.Form_Unload();  // the platform unloads the windows at the session's end
    }
    const Log log = rig.Take();
    ExpectClosed(rig, log, way);
    // Whatever comes after, nothing is deleted or saved again.
    rig.scrivelle.Form_Unload();
    rig.scrivelle.Close();
    for (auto [bitmap, count] : rig.platform.deletions) EXPECT_EQ(count, 1) << way;
  }
}

TEST(ScrivelleColourWatch, OneMessageThenCloseOnlyWhenAMenuColourChanged) {
  Rig rig;
  rig.Load();
  // Starts at 7 so that a handler writing to the result, even a 0, would be noticed.
  int32_t result = 7;
  rig.platform.sysColors[kColorMenu + 1] = 0x123456;  // another colour of the scheme
  rig.scrivelle.Msghook1_Message(kWmSysColorChange, 0, 0, result);
  EXPECT_TRUE(rig.Take().empty());
  EXPECT_EQ(result, 7);
  rig.platform.sysColors[kColorMenuText] = 0x0000FF;
  // A scheme change sends one message per colour: the next arrives while the box is up.
  rig.platform.whileMessageUp = [&] {
    rig.platform.sysColors[kColorMenu] = 0xC0C0C0;
    rig.scrivelle.Msghook1_Message(kWmSysColorChange, 0, 0, result);
  };
  rig.scrivelle.Msghook1_Message(kWmSysColorChange, 0, 0, result);
  rig.scrivelle.Msghook1_Message(kWmSysColorChange, 0, 0, result);  // one more after the close
  const Log log = rig.Take();
  const std::string box = std::string("message 4160 Scrivelle|") + kColorWatchText;
  ASSERT_FALSE(log.empty());
  // Three messages arrive after the text colour changed: the outer one, the nested one and the one
  // after the close. Together they may leave one box, at the front, and one "end", at the back.
  EXPECT_EQ(log.front(), box);
  EXPECT_EQ(std::count(log.begin(), log.end(), box), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 1);
  EXPECT_EQ(log.back(), "end");
  EXPECT_TRUE(rig.platform.ended);
}

}  // namespace
}  // namespace orv
